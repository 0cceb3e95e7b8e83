// SPDX-License-Identifier: MIT
// Reading the numbers the player types.
#pragma once

#include <cstdint>
#include <istream>

// Formatted extraction of an unsigned 32-bit number: leading white space
// skipped, an optional plus sign, then digits. A minus sign, no digits, or a
// value above 4294967295 fail the stream. Unlike the standard unsigned
// extraction it never wraps "-7" into a huge number.
std::istream& czytajBezZnaku(std::istream& we, std::uint32_t& liczba);

// After a read that failed on text that is no number: the failure cleared
// and the rest of the line dropped. False, with nothing done, when the read
// failed because the input has ended.
bool odrzucWiersz();

// Read from standard input until a number comes: every failed read drops the
// rest of its line and asks again with the decimal-system lines. False only
// when the input has ended.
bool wczytajLiczbe(std::uint32_t& liczba);
bool wczytajLiczbe(std::int32_t& liczba);

// True once a read has failed at the end of input: the game then winds down
// without another word. Every other failure is cleared where it happens.
bool koniecWejscia();

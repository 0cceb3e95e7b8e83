// SPDX-License-Identifier: MIT
// The POSIX terminal's key decoder, apart from the terminal so that the
// tests and the fuzzer reach it.
#pragma once

#include <cstddef>

// How many of the bytes make up the first key, or 0 while its bytes are not
// all there: ESC [ ... final byte (CSI), ESC O and one byte (SS3), ESC and a
// key (Alt), and otherwise one character of the locale's character set (its
// LC_CTYPE): one byte in a single-byte set, a whole sequence in UTF-8, and
// in ASCII (the C locale) a whole UTF-8 sequence too, as a terminal sends
// it. A byte that starts no character is a key of its own.
std::size_t dlugoscKlawisza(const unsigned char* bajty, std::size_t ile);

// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>

// The menu's ranges, 1 up to these; a good round on one of them earns the
// bonus, which tells of the hidden mode.
constexpr std::uint32_t maksimumProste = 100;
constexpr std::uint32_t maksimumSrednie = 1000;
constexpr std::uint32_t maksimumZaawansowane = 10000;

// One round: draws a number from minimum to maksimum and reads guesses until
// it is hit. With tryb 1 every hint is wiped after czas milliseconds.
void Losuj(std::uint32_t maksimum, int tryb, std::uint32_t minimum, int czas);

// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>

// The menu's ranges, 1 up to these; a good round on one of them earns the
// bonus, which tells of the hidden mode.
constexpr std::uint32_t maksimumProste = 100;
constexpr std::uint32_t maksimumSrednie = 1000;
constexpr std::uint32_t maksimumZaawansowane = 10000;
// The hidden mode's range, 1 up to this.
constexpr std::uint32_t maksimumUkryte = 3000000;
// Every menu range starts at 1.
constexpr std::uint32_t minimumMenu = 1;

// Losuj's tryb: hints stay, or are wiped after the hint time.
constexpr int wskazowkiZostaja = 0;
constexpr int wskazowkiZnikaja = 1;
// The hint times, in milliseconds, of the memory-training mode and of the
// hidden one; 0 where hints stay.
constexpr int czasPamieciowy = 2000;
constexpr int czasUkryty = 1000;
constexpr int bezCzasu = 0;

// One round: draws a number from minimum to maksimum and reads guesses until
// it is hit. With tryb 1 every hint is wiped after czas milliseconds.
void Losuj(std::uint32_t maksimum, int tryb, std::uint32_t minimum, int czas);

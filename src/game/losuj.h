#pragma once

#include <cstdint>

// One round: draws a number from minimum to maksimum and reads guesses until
// it is hit. With tryb 1 every hint is wiped after czas milliseconds.
void Losuj(std::uint32_t maksimum, int tryb, std::uint32_t minimum, int czas);

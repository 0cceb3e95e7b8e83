// SPDX-License-Identifier: MIT
// The custom mode: four questions, each on a fresh screen, then a round over
// the player's own range.
#pragma once

#include <cstdint>

// 1 when hints are to vanish, else 0.
int miedzyczas();
// The hint time in milliseconds, 0 to 10000; asked only when znika is 1.
int miedzyczas2(int znika);
// The lower bound, at least 1.
int wmin();
// The upper bound: from minimum to minimum + 32766.
std::uint32_t wmax(std::uint32_t minimum);

// Menu choice 5: the four questions, then the round.
void WlasnyTryb();

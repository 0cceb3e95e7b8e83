// SPDX-License-Identifier: MIT
// The game's generator, the same on every platform: values from 0 to 32767,
// depending only on the seed.
#pragma once

#include <cstdint>

void zasiej(std::uint32_t ziarno);
int liczbaLosowa();

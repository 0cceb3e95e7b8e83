// SPDX-License-Identifier: MIT
#include "konsola.h"

#include <ctime>

// Wall-clock time in whole seconds, cut to 32 bits.
std::uint32_t sekundyTeraz()
{
    return static_cast<std::uint32_t>(std::time(nullptr));
}

// SPDX-License-Identifier: MIT
#include "losowe.h"

// The linear congruential generator of the Windows C runtime, so that a seed
// draws the same numbers in every build and on the game's home platform.
namespace {
std::uint32_t stan = 1;
}

void zasiej(std::uint32_t ziarno)
{
    stan = ziarno;
}

int liczbaLosowa()
{
    stan = stan * 214013u + 2531011u;
    return static_cast<int>((stan >> 16) & 0x7FFFu);
}

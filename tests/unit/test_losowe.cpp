// SPDX-License-Identifier: MIT
#include "frontend/losowe.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <vector>

namespace {

// Pins the random numbers to the sequence of the Windows C runtime's rand, and to its range.
// zasiej sets a state that liczbaLosowa moves on, so each check seeds first and then draws in
// order.
TEST(Losowanie, ZiarnoDajeTenSamCiagCoRuntimeWindows)
{
    struct Ciag {
        std::uint32_t ziarno;
        std::vector<int> liczby;
    };
    const Ciag ciagi[] = {
        {1, {41, 18467, 6334, 26500}},
        {12345, {7584, 19164, 25795, 22125}},
    };
    for (const Ciag& ciag : ciagi) {
        SCOPED_TRACE(ciag.ziarno);
        // Twice: a seed starts its sequence afresh whatever came before.
        for (int raz = 0; raz < 2; ++raz) {
            zasiej(ciag.ziarno);
            std::vector<int> liczby;
            for (std::size_t i = 0; i < ciag.liczby.size(); ++i)
                liczby.push_back(liczbaLosowa());
            EXPECT_EQ(liczby, ciag.liczby);
        }
    }
}

TEST(Losowanie, LiczbyNieWychodzaPozaZeroDo32767)
{
    // The largest 32-bit seed; the sequence is fixed by it, so the 200000 draws are the same on
    // each run and can be required to reach 32767 itself.
    zasiej(0xFFFFFFFFu);
    int najwieksza = 0;
    for (int i = 0; i < 200000; ++i) {
        const int liczba = liczbaLosowa();
        ASSERT_GE(liczba, 0);
        ASSERT_LE(liczba, 32767);
        najwieksza = std::max(najwieksza, liczba);
    }
    EXPECT_EQ(najwieksza, 32767);
}

} // namespace

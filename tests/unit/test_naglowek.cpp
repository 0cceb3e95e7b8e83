// SPDX-License-Identifier: MIT
#include "konsola_testowa.h"
#include "oczekiwane.h"

#include "frontend/naglowek.h"

#include <gtest/gtest.h>

namespace {

// Checks that naglowek writes the banner alone for 0, and the cleared screen with its banner for
// 1.
TEST(Naglowek, BezCzyszczeniaZostawiaEkranIKonczySieNowaLinia)
{
    EXPECT_EQ(testowa::uruchom("", [] { naglowek(0); }), oczekiwane::baner);
}

TEST(Naglowek, ZCzyszczeniemNajpierwCzysciEkran)
{
    EXPECT_EQ(testowa::uruchom("", [] { naglowek(1); }), oczekiwane::ekran);
}

} // namespace

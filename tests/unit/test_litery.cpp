// SPDX-License-Identifier: MIT
#include "konsola_testowa.h"
#include "oczekiwane.h"

#include "frontend/litery.h"
#include "frontend/losowe.h"
#include "frontend/naglowek.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <iostream>
#include <vector>

namespace {

struct Litera {
    int stala;
    unsigned char bajt;
    const char* utf8;
    char bezOgonka;
};

TEST(Litery, KazdaStalaToJedenBajtKodowejStrony852IGolaLiteraZaNia)
{
    const Litera litery[] = {
        {z, 0xBE, "ż", 'z'}, {e, 0xA9, "ę", 'e'}, {l, 0x88, "ł", 'l'}, {a, 0xA5, "ą", 'a'},
        {s, 0x98, "ś", 's'}, {c, 0x86, "ć", 'c'}, {n, 0xE4, "ń", 'n'}, {x, 0xAB, "ź", 'z'},
        {S, 0x97, "Ś", 'S'}, {o, 0xA2, "ó", 'o'}, {L, 0x9D, "Ł", 'L'},
    };
    for (const Litera& litera : litery) {
        SCOPED_TRACE(litera.utf8);
        const std::string napisane(1, char(litera.stala));
        EXPECT_EQ(napisane, std::string(1, static_cast<char>(litera.bajt)));
        EXPECT_EQ(napisane, testowa::cp852(litera.utf8));
        EXPECT_EQ(bezOgonka(litera.bajt), litera.bezOgonka);
    }
    EXPECT_EQ(bezOgonka(0x80), '?');
}

TEST(Naglowek, BezCzyszczeniaZostawiaEkranIKonczySieNowaLinia)
{
    EXPECT_EQ(testowa::uruchom("", [] { naglowek(0); }), oczekiwane::baner);
}

TEST(Naglowek, ZCzyszczeniemNajpierwCzysciEkran)
{
    EXPECT_EQ(testowa::uruchom("", [] { naglowek(1); }), oczekiwane::ekran);
}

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

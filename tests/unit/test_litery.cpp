// SPDX-License-Identifier: MIT
#include "konsola_testowa.h"

#include "frontend/litery.h"

#include <gtest/gtest.h>

#include <string>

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

} // namespace

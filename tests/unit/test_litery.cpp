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
        {pl::z, 0xBE, "ż", 'z'},
        {pl::e, 0xA9, "ę", 'e'},
        {pl::l, 0x88, "ł", 'l'},
        {pl::a, 0xA5, "ą", 'a'},
        {pl::s, 0x98, "ś", 's'},
        {pl::c, 0x86, "ć", 'c'},
        {pl::n, 0xE4, "ń", 'n'},
        {pl::x, 0xAB, "ź", 'z'},
        {pl::S, 0x97, "Ś", 'S'},
        {pl::o, 0xA2, "ó", 'o'},
        {pl::L, 0x9D, "Ł", 'L'},
    };
    for (const Litera& litera : litery) {
        SCOPED_TRACE(litera.utf8);
        const std::string napisane(1, char(litera.stala));
        EXPECT_EQ(napisane, std::string(1, static_cast<char>(litera.bajt)));
        EXPECT_EQ(napisane, testowa::cp852(litera.utf8));
        EXPECT_EQ(bezOgonka(litera.bajt), litera.bezOgonka);
    }
    // 0x80 is a letter in code page 852 but not in this table, so it becomes a question mark.
    EXPECT_EQ(bezOgonka(0x80), '?');
}

} // namespace

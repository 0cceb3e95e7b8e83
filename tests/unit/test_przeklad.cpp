// SPDX-License-Identifier: MIT
#include "frontend/konsola/przeklad.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// A code page 852 text in the character set the table was made for.
std::string przeloz(const Przeklad& przeklad, const std::string& cp852)
{
    std::string wynik;
    przeklad.przeloz(cp852.data(), cp852.size(), wynik);
    return wynik;
}

// The eleven letters of the game, in the order of its letter table, and
// a shade block, which Latin-2 and ASCII lack.
const std::string litery = "\xBE\xA9\x88\xA5\x98\x86\xE4\xAB\x97\xA2\x9D\xB0";

TEST(Przeklad, LiteryWZestawieZnakowTerminala)
{
    struct Zestaw {
        const char* nazwa;
        std::string oczekiwane;
    };
    const Zestaw zestawy[] = {
        {"UTF-8", "żęłąśćńźŚóŁ░"},
        {"ISO-8859-2", "\xBF\xEA\xB3\xB1\xB6\xE6\xF1\xBC\xA6\xF3\xA3?"},
        {"ANSI_X3.4-1968", "zelascnzSoL?"},
    };
    for (const Zestaw& zestaw : zestawy) {
        SCOPED_TRACE(zestaw.nazwa);
        Przeklad przeklad;
        przeklad.zbuduj(zestaw.nazwa);
        EXPECT_EQ(przeloz(przeklad, "Wyj" + litery + "!\n"), "Wyj" + zestaw.oczekiwane + "!\n");
    }
}

TEST(Przeklad, NieznanyZestawDajeGoleLitery)
{
    Przeklad przeklad;
    przeklad.zbuduj("no-such-charset");
    EXPECT_EQ(przeloz(przeklad, litery), "zelascnzSoL?");
}

} // namespace

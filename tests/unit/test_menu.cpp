// SPDX-License-Identifier: MIT
#include "konsola_testowa.h"
#include "oczekiwane.h"

#include "frontend/menu.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using testowa::cp852;

// The leading :: is needed: this helper hides the game's own function of the same name. The helper
// feeds the whole input to one game and returns all it wrote, from the first banner to the last
// cleared screen.
std::string gra(const std::string& wejscie)
{
    return testowa::uruchom(wejscie, [] { ::gra(); });
}

const std::string start = oczekiwane::baner + oczekiwane::menu;
const std::string wyjscie = oczekiwane::ekran;
const std::string zlyWybor = "Zły wybór!\n";

TEST(Menu, ZeroKonczyGreNaCzystymEkranieZBanerem)
{
    EXPECT_EQ(gra("0\n"), cp852(start + wyjscie));
    // Leaving asks for neither a pause nor a key.
    EXPECT_TRUE(testowa::zdarzenia.empty());
}

TEST(Menu, ZlyWyborPokazujeKomunikatNaSekundeIMenuOdNowa)
{
    // What is no number, or too big for one, goes with the rest of its line.
    const std::vector<std::string> zle = {
        "9",
        "18",
        "20",
        "-1",
        "-2147483648",
        "abc 0",
        "2147483648 0",
        "99999999999999999999",
        "+ 0",
    };
    for (const std::string& wybor : zle) {
        SCOPED_TRACE(wybor);
        EXPECT_EQ(gra(wybor + "\n0\n"), cp852(start + zlyWybor + oczekiwane::ekran + oczekiwane::menu + wyjscie));
        EXPECT_EQ(testowa::zdarzenia, std::vector<std::string>{"pauza 1000"});
    }
}

TEST(Menu, WyborPoSpacjachIPustychLiniachCzytanyZwyczajnie)
{
    EXPECT_EQ(gra("\n\n   \t 0\n"), cp852(start + wyjscie));
}

TEST(Menu, KoniecWejsciaKonczyGreJakZero)
{
    // No input, blank input, and a 0 without its line end.
    for (const std::string wejscie : {"", "\n  \n", "0"}) {
        SCOPED_TRACE(wejscie);
        EXPECT_EQ(gra(wejscie), cp852(start + wyjscie));
    }
}

TEST(Menu, ZlyWyborTuzPrzedKoncemWejsciaDostajeOdpowiedzAPotemGraSieKonczy)
{
    // The reply is followed by a fresh menu, and the end of input is met there.
    EXPECT_EQ(gra("abc"), cp852(start + zlyWybor + oczekiwane::ekran + oczekiwane::menu + wyjscie));
    EXPECT_EQ(gra("9"), cp852(start + zlyWybor + oczekiwane::ekran + oczekiwane::menu + wyjscie));
}

} // namespace

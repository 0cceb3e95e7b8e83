// SPDX-License-Identifier: MIT
#include "konsola_testowa.h"
#include "oczekiwane.h"

#include "frontend/menu.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <string>
#include <vector>

namespace {

using testowa::cp852;

// Shares its name with the game's own function, so the call inside needs the leading :: to reach
// that one.
std::string gra(const std::string& wejscie)
{
    return testowa::uruchom(wejscie, [] { ::gra(); });
}

// Built at start-up from the header's inline strings, which are initialised first because their
// definitions come earlier in this file through the include.
const std::string start = oczekiwane::baner + oczekiwane::menu;

// The choices the menu's text lists ("     6. ...").
std::vector<int> wymienione()
{
    std::vector<int> wybory;
    std::istringstream tekst(oczekiwane::menu);
    for (std::string wiersz; std::getline(tekst, wiersz);) {
        // For "     6. ..." cyfry is 5 and kropka 6, which gives 6. The title line starts with a
        // letter, so both positions are equal and it is passed over, even though it holds "0.3".
        const auto cyfry = wiersz.find_first_not_of(' ');
        const auto kropka = wiersz.find_first_not_of("0123456789", cyfry);
        if (kropka != cyfry && kropka != std::string::npos && wiersz.compare(kropka, 2, ". ") == 0)
            wybory.push_back(std::stoi(wiersz.substr(cyfry, kropka - cyfry)));
    }
    return wybory;
}

// Numbers the menu does not take: the first past those it lists, the one
// just below the first hidden choice, and the first past every choice.
std::vector<std::string> nieWybierane()
{
    const std::vector<int> wymienioneWybory = wymienione();
    std::vector<int> wszystkie = wymienioneWybory;
    wszystkie.insert(wszystkie.end(), oczekiwane::ukryteWybory.begin(), oczekiwane::ukryteWybory.end());
    const auto bierze = [&wszystkie](int n) { return std::count(wszystkie.begin(), wszystkie.end(), n) > 0; };
    // With 0 to 8 listed and 19 hidden, the candidates are 9, 18 and 20.
    const int pierwszy = *std::max_element(wymienioneWybory.begin(), wymienioneWybory.end()) + 1;
    std::vector<int> zle;
    for (int n : {pierwszy,
                  *std::min_element(oczekiwane::ukryteWybory.begin(), oczekiwane::ukryteWybory.end()) - 1,
                  *std::max_element(wszystkie.begin(), wszystkie.end()) + 1}) {
        // Were 9 the hidden choice, the first candidate would be a valid one; were it 10, the
        // first two would both be 9. The last candidate is above every choice, so the result is
        // never empty, and front() below relies on that.
        if (!bierze(n) && std::count(zle.begin(), zle.end(), n) == 0)
            zle.push_back(n);
    }
    std::vector<std::string> tekst;
    for (int n : zle)
        tekst.push_back(std::to_string(n));
    return tekst;
}

const std::string wyjscie = oczekiwane::ekran;
const std::string zlyWybor = "Zły wybór!\n";

TEST(Menu, ZeroKonczyGreNaCzystymEkranieZBanerem)
{
    EXPECT_EQ(gra("0\n"), cp852(start + wyjscie));
    EXPECT_TRUE(testowa::zdarzenia.empty());
}

// The menu gives the same answer to a number it does not list and to text that is no number; the
// round's decimal-system message does not appear. The 0 on its own line then ends the game from
// the redrawn menu.
TEST(Menu, ZlyWyborPokazujeKomunikatNaSekundeIMenuOdNowa)
{
    // What is no number, or too big for one, goes with the rest of its line.
    std::vector<std::string> zle = nieWybierane();
    zle.insert(zle.end(), {
                              "-1",
                              "-2147483648",
                              "abc 0",
                              "2147483648 0",
                              "99999999999999999999",
                              "+ 0",
                          });
    for (const std::string& wybor : zle) {
        SCOPED_TRACE(wybor);
        EXPECT_EQ(gra(wybor + "\n0\n"), cp852(start + zlyWybor + oczekiwane::ekran + oczekiwane::menu + wyjscie));
        EXPECT_EQ(testowa::zdarzenia, std::vector<std::string>{"pauza " + std::to_string(KOLBRAT_PAUZA_ZLY_WYBOR)});
    }
}

TEST(Menu, WyborPoSpacjachIPustychLiniachCzytanyZwyczajnie)
{
    EXPECT_EQ(gra("\n\n   \t 0\n"), cp852(start + wyjscie));
}

// The last "0" has no newline and still counts as a choice. The other two inputs hold no choice at
// all, and they end the game without the wrong-choice message or a second menu.
TEST(Menu, KoniecWejsciaKonczyGreJakZero)
{
    for (const std::string wejscie : {"", "\n  \n", "0"}) {
        SCOPED_TRACE(wejscie);
        EXPECT_EQ(gra(wejscie), cp852(start + wyjscie));
    }
}

// The input is already used up when the wrong choice is answered, yet the message and a fresh menu
// still come; the game closes at the read after them. This holds for text and for a number cut off
// by the end, here 9.
TEST(Menu, ZlyWyborTuzPrzedKoncemWejsciaDostajeOdpowiedzAPotemGraSieKonczy)
{
    EXPECT_EQ(gra("abc"), cp852(start + zlyWybor + oczekiwane::ekran + oczekiwane::menu + wyjscie));
    EXPECT_EQ(gra(nieWybierane().front()), cp852(start + zlyWybor + oczekiwane::ekran + oczekiwane::menu + wyjscie));
}

} // namespace

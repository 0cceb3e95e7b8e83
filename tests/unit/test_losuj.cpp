// SPDX-License-Identifier: MIT
#include "konsola_testowa.h"
#include "oczekiwane.h"

#include "frontend/menu.h"
#include "game/losuj.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using testowa::cp852;

// The console double's clock stands at 12345, whose seed draws 7584 first,
// so every round's number is known: 85 over 1..100, 585 over 1..1000, 7585
// over 1..10000 and over the hidden mode's 1..3000000.

std::string runda(const std::string& wejscie, std::uint32_t maksimum, int tryb = 0,
                  std::uint32_t minimum = 1, int czas = 0)
{
    // Returns what the round wrote; its key waits and pauses stay in testowa::zdarzenia until the
    // next run. The defaults give a round from 1 whose hints stay on the screen.
    return testowa::uruchom(wejscie, [=] { Losuj(maksimum, tryb, minimum, czas); });
}

// In UTF-8, like the other expected texts here, so a test joins them first and passes the whole
// through cp852(). A round clears the screen before it speaks, hence ekran with its form feed at
// the front.
std::string otwarcie(const std::string& zakres)
{
    return oczekiwane::ekran + "Wylosowano liczbę z zakresu " + zakres + "!\n Spróbuj odgadnać: \n";
}

// Hint and prompt in one piece suit only rounds whose hints stay. Where hints vanish, a cleared
// screen comes between the two lines, so that test spells them out.
const std::string zaDuza = "Niestety, podana liczba jest za duża.\nSpróbuj jescze raz: \n";
const std::string zaMala = "Niestety, podana liczba jest za mała.\nSpróbuj jescze raz: \n";
const std::string bonus =
    "BONUS: Masz bonus! Jak napiszesz w \"MENU\" liczbe 19, wlaczy sie super trudny\n"
    " tryb!  1-300000, jedna sekunda na zobaczenie wskazowki!\n";

std::string brawo(int proby)
{
    return "Brawo! Oto liczba twoich prób : " + std::to_string(proby) + "!!!\n";
}

// The hit itself is counted, so a first-guess win reports 1, not 0. The key wait follows a won
// round, and no pause is recorded.
TEST(Runda, TrafienieZaPierwszymRazemToJednaProbaIBonus)
{
    EXPECT_EQ(runda("85\n", 100), cp852(otwarcie("od 1 do 100") + brawo(1) + bonus));
    EXPECT_EQ(testowa::zdarzenia, std::vector<std::string>{"klawisz"});
}

// 5000 is below 7585 and 8000 above it; the two misses and the hit make 3 tries, still few enough
// for the bonus. No ekran stands between the hints, so a stray clear would fail the comparison.
TEST(Runda, WskazowkiZostajaNaEkranieJednaPodDruga)
{
    EXPECT_EQ(runda("5000\n8000\n7585\n", 10000),
              cp852(otwarcie("od 1 do 10000") + zaMala + zaDuza + brawo(3) + bonus));
}

// The bonus needs both a menu maximum and at most four tries: over 1..1000 the fourth guess still
// earns it and the fifth does not. With a maximum of 7585 the draw is 1 + 7584 mod 7585 = 7585,
// hit at once, yet that range is not the menu's.
TEST(Runda, BonusTylkoDoCzterechProbNaZakresachMenu)
{
    struct Przypadek {
        std::uint32_t maksimum;
        std::string wejscie;
        int proby;
        bool zBonusem;
    };
    const std::vector<Przypadek> przypadki = {
        {1000, "1 2 3 585\n", 4, true},
        {1000, "1 2 3 4 585\n", 5, false},
        {10000, "1 2 3 4 5 6 7585\n", 7, false},
        {3000000, "7585\n", 1, false},
        {7585, "7585\n", 1, false},
    };
    for (const Przypadek& p : przypadki) {
        SCOPED_TRACE(p.wejscie + " up to " + std::to_string(p.maksimum));
        const std::string wyjscie = runda(p.wejscie, p.maksimum);
        const std::string koniec = brawo(p.proby) + (p.zBonusem ? bonus : "");
        // The UTF-8 text is at least as long as its code page 852 form, so this also keeps the
        // subtraction below from wrapping round. An unexpected bonus would be the last thing
        // written, so comparing the tail catches it too.
        ASSERT_GE(wyjscie.size(), koniec.size());
        EXPECT_EQ(wyjscie.substr(wyjscie.size() - cp852(koniec).size()), cp852(koniec));
    }
}

TEST(Runda, TrybWskazowekCzekaCzysciEkranIPytaZnowu)
{
    // With 0 ms the hint is wiped at once, but wiped all the same.
    for (const int czas : {1000, 0}) {
        SCOPED_TRACE(czas);
        // 9999999 lies above the range but is answered as an ordinary miss and counted. Three
        // tries bring no bonus here, since 3000000 is not a menu maximum.
        EXPECT_EQ(runda("1\n9999999\n7585\n", 3000000, 1, 1, czas),
                  cp852(otwarcie("od 1 do 3000000")
                        + "Niestety, podana liczba jest za mała.\n" + oczekiwane::ekran + "Spróbuj jescze raz: \n"
                        + "Niestety, podana liczba jest za duża.\n" + oczekiwane::ekran + "Spróbuj jescze raz: \n"
                        + brawo(3)));
        // One pause for each of the two misses and none after the hit. With czas 0 a "pauza 0" is
        // still expected, so the round may not skip the pause.
        const std::string pauza = "pauza " + std::to_string(czas);
        EXPECT_EQ(testowa::zdarzenia, (std::vector<std::string>{pauza, pauza, "klawisz"}));
    }
}

// With a single value in the range the draw is 42 + 7584 mod 1 = 42.
TEST(Runda, RownaGranicaLosujeTeGranice)
{
    EXPECT_EQ(runda("42\n", 42, 0, 42), cp852(otwarcie("od 42 do 42") + brawo(1)));
}

TEST(Runda, WlasnyZakresLosujeOdDolnejGranicy)
{
    // 10 + 7584 mod 11 = 10 + 5
    EXPECT_EQ(runda("15\n", 20, 0, 10), cp852(otwarcie("od 10 do 20") + brawo(1)));
}

// Input that is refused costs no try: "-85" and then 85 still count as one. A number that can be
// read does cost one, even 4294967295, the largest that fits, while 4294967296 is refused.
TEST(Runda, OdczytOdpowiedzi)
{
    struct Przypadek {
        std::string wejscie;
        // What comes between the opening and the bonus; the bonus is added for every case, as none
        // takes more than three tries.
        std::string poOtwarciu;
    };
    const std::string blad = oczekiwane::dziesietny;
    // In "12abc" the digits are taken as a guess and the next read fails on "abc", so a hint comes
    // before the message. In "abc 85" the 85 is dropped with its line, and the one on the next
    // line wins.
    const std::vector<Przypadek> przypadki = {
        {"+85\n", brawo(1)},
        {"-85\n85\n", blad + brawo(1)},
        {"-0\n85\n", blad + brawo(1)},
        {"4294967296\n85\n", blad + brawo(1)},
        {"99999999999999999999999999\n85\n", blad + brawo(1)},
        {"4294967295\n85\n", zaDuza + brawo(2)},
        {"12abc\n85\n", zaMala + blad + brawo(2)},
        {"abc\n85\n", blad + brawo(1)},
        {"abc 85\n85\n", blad + brawo(1)},
        {"+\n85\n", blad + brawo(1)},
        {"10 90 85\n", zaMala + zaDuza + brawo(3)},
        {"\n \t\n   85\n", brawo(1)},
        {"0085\n", brawo(1)},
    };
    for (const Przypadek& p : przypadki) {
        SCOPED_TRACE(p.wejscie);
        EXPECT_EQ(runda(p.wejscie, 100), cp852(otwarcie("od 1 do 100") + p.poOtwarciu + bonus));
    }
}

// "50" ending without a newline is still a whole guess and gets its hint; only the following read
// fails. "abc" is explained and asked for again once, because the end is met only at the read
// after it.
TEST(Runda, KoniecWejsciaPrzerywaRundeBezKlawisza)
{
    const std::vector<std::pair<std::string, std::string>> przypadki = {
        {"", ""},
        {"50", zaMala},
        {"50\n", zaMala},
        {"abc", oczekiwane::dziesietny},
    };
    for (const auto& [wejscie, poOtwarciu] : przypadki) {
        SCOPED_TRACE(wejscie);
        EXPECT_EQ(runda(wejscie, 100), cp852(otwarcie("od 1 do 100") + poOtwarciu));
        EXPECT_TRUE(testowa::zdarzenia.empty());
    }
}

// The 1 picks the mode and 50 is a miss. When the input then ends, the menu is not drawn again:
// only the closing screen follows the hint.
TEST(Runda, KoniecWejsciaWRundzieKonczyGreBanerem)
{
    const std::string wyjscie = testowa::uruchom("1\n50\n", [] { gra(); });
    EXPECT_EQ(wyjscie, cp852(oczekiwane::baner + oczekiwane::menu + otwarcie("od 1 do 100") + zaMala + oczekiwane::ekran));
}

// The 0 is still waiting in the input, but the key wait after the win finds no keyboard, so the
// game closes without showing the menu again.
TEST(Runda, KlawiaturaZnikaPrzyOstatnimKlawiszuIGraSieKonczy)
{
    testowa::Konsola bezKlawiatury;
    bezKlawiatury.bezKlawiatury = true;
    const std::string wyjscie = testowa::uruchom("1\n85\n0\n", gra, bezKlawiatury);
    EXPECT_EQ(wyjscie, cp852(oczekiwane::baner + oczekiwane::menu + otwarcie("od 1 do 100") + brawo(1) + bonus + oczekiwane::ekran));
}

// Guess 1 is too low in each of these ranges, so it brings out the hint pause in modes 4 and 19
// and shows that the other three have none. The opening gives away the range, the events the hint
// time.
TEST(Runda, MenuPodajeArgumentyTrybow)
{
    struct Przypadek {
        std::string wybor;
        std::string zakres;
        std::string liczba;
        std::vector<std::string> zdarzenia;
    };
    const std::vector<Przypadek> przypadki = {
        {"1", "od 1 do 100", "85", {"klawisz"}},
        {"2", "od 1 do 1000", "585", {"klawisz"}},
        {"3", "od 1 do 10000", "7585", {"klawisz"}},
        {"4", "od 1 do 10000", "7585", {"pauza " + std::to_string(KOLBRAT_PAUZA_PAMIEC), "klawisz"}},
        {"19", "od 1 do 3000000", "7585", {"pauza " + std::to_string(KOLBRAT_PAUZA_UKRYTY), "klawisz"}},
    };
    for (const Przypadek& p : przypadki) {
        SCOPED_TRACE(p.wybor);
        const std::string wyjscie
            = testowa::uruchom(p.wybor + "\n1\n" + p.liczba + "\n0\n", [] { gra(); });
        const std::string poczatek = cp852(oczekiwane::baner + oczekiwane::menu + otwarcie(p.zakres));
        EXPECT_EQ(wyjscie.substr(0, poczatek.size()), poczatek);
        EXPECT_NE(wyjscie.find(cp852(brawo(2))), std::string::npos);
        EXPECT_EQ(testowa::zdarzenia, p.zdarzenia);
    }
}

} // namespace

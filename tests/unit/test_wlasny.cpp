// SPDX-License-Identifier: MIT
#include "konsola_testowa.h"
#include "oczekiwane.h"

#include "frontend/menu.h"
#include "game/wlasny.h"

#include <gtest/gtest.h>

#include <iostream>
#include <vector>

namespace {

using testowa::cp852;

// Checks the questions that set up a game on the player's own range, first one by one and then
// through the menu. A table row gives the input, the text written, the value returned and the
// input left over, and sprawdz runs it against one question. The later tests play whole games,
// where the answers pass from question to question and into the round. There the order of the
// input lines matters, since each question takes the next one.
struct Pytanie {
    std::string wejscie;
    std::string napisane; // after the cleared screen and banner
    long long wynik;
    std::string pozostalo; // what the next read finds
};

// Runs one question and checks all it wrote, what it returned and what it
// left pending.
template <typename Funkcja>
void sprawdz(const std::vector<Pytanie>& pytania, Funkcja pytanie)
{
    for (const Pytanie& p : pytania) {
        SCOPED_TRACE(p.wejscie);
        // No row expects -99, so a question that was never run can't pass.
        long long wynik = -99;
        std::string pozostalo;
        const std::string wyjscie = testowa::uruchom(p.wejscie, [&] {
            wynik = pytanie();
            // Reads up to a NUL, not a line end, so line ends and later lines are all gathered. It
            // has to run inside the call, while std::cin still gives this row's input.
            std::getline(std::cin, pozostalo, '\0');
        });
        // Each question clears the screen before it writes, so the rows leave that part out.
        EXPECT_EQ(wyjscie, cp852(oczekiwane::ekran + p.napisane));
        EXPECT_EQ(wynik, p.wynik);
        EXPECT_EQ(pozostalo, p.pozostalo);
    }
}

const std::string czyZnika = "Czy chcesz, żeby po jakimś czasie wskazówka znikała? t/n : ";
const std::string ileSekund = "Podaj liczbę sekund wstrzymania: ";
const std::string zaDuzo = "No co ty? Tak dużo?\n";
const std::string zaMalo = "No co ty? Tak mało?\n";
const std::string pozaZakresem = "Liczba jest z poza zakresu!!!\n";

// The argument is the number the prompt shows as the lower end: 0 at first, then the last number
// read, even a refused one such as -5.
std::string dolna(const std::string& wpis)
{
    return "Wprowadź liczbę minimalną(Max 4294934528!, Min 0!)(\"x\" w \"Losowanie od " + wpis + " do x\")\n";
}

// The stated maximum is the minimum plus 32767: 10 gives 32777 and 3 gives 32770.
std::string gorna(const std::string& maks, const std::string& minimum)
{
    return "Wprowadź liczbę maksymalną(Max " + maks + ")(\"x\" w \"Losowanie od " + minimum + " do x\")\n";
}

TEST(WlasnyTryb, PytanieCzyWskazowkaZnika)
{
    // One character is read, after any blanks: t or T means yes and anything else no. The rest
    // stays for the next read, so "tak" leaves "ak" and the line end.
    sprawdz({
                {"t\n", czyZnika, 1, "\n"},
                {"T\n", czyZnika, 1, "\n"},
                {"  n\n", czyZnika, 0, "\n"},
                {"x\n", czyZnika, 0, "\n"},
                {"tak\n", czyZnika, 1, "ak\n"},
            },
            [] { return miedzyczas(); });
}

TEST(WlasnyTryb, PytanieOSekundy)
{
    const std::string dziesietny = oczekiwane::dziesietny;
    // Whole seconds from 0 to 10 come back as milliseconds. The limits must hold for the seconds
    // as typed: 3000000 times 1000 is past a 32-bit int and could wrap to a negative, turning too
    // many into too few. A number out of range brings the question again, while an entry that
    // can't be read brings its message alone.
    sprawdz({
                {"0\n", ileSekund, 0, "\n"},
                {"10\n", ileSekund, 10000, "\n"},
                {"11\n2\n", ileSekund + zaDuzo + ileSekund, 2000, "\n"},
                {"-1\n2\n", ileSekund + zaMalo + ileSekund, 2000, "\n"},
                {"3000000\n1\n", ileSekund + zaDuzo + ileSekund, 1000, "\n"},
                {"-3000000\n1\n", ileSekund + zaMalo + ileSekund, 1000, "\n"},
                {"2147483648\n1\n", ileSekund + dziesietny, 1000, "\n"},
                {"abc 5\n1\n", ileSekund + dziesietny, 1000, "\n"},
            },
            [] { return miedzyczas2(1); });
    // With 0 nothing is asked and the input stays untouched; the screen is cleared all the same.
    sprawdz({{"5\n", "", 0, "5\n"}}, [] { return miedzyczas2(0); });
}

TEST(WlasnyTryb, PytanieODolnaGranice)
{
    // The lowest number taken is 1. A negative one is read and then refused as out of range, so
    // the next prompt shows it; 4294967295 is refused as no number at all.
    sprawdz({
                {"1\n", dolna("0"), 1, "\n"},
                {"0\n7\n", dolna("0") + pozaZakresem + dolna("0"), 7, "\n"},
                {"-5\n0\n7\n", dolna("0") + pozaZakresem + dolna("-5") + pozaZakresem + dolna("0"), 7, "\n"},
                {"2147483647\n", dolna("0"), 2147483647, "\n"},
                {"4294967295\n7\n", dolna("0") + oczekiwane::dziesietny, 7, "\n"},
                {"abc\n7\n", dolna("0") + oczekiwane::dziesietny, 7, "\n"},
            },
            [] { return wmin(); });
}

TEST(WlasnyTryb, PytanieOGornaGranice)
{
    const std::string pytanie = gorna("32777", "10");
    // The minimum itself is taken, but the stated maximum is not: 32776 passes and 32777 is
    // refused. Unlike at the lower limit, a negative entry here counts as no number.
    sprawdz({
                {"10\n", pytanie, 10, "\n"},
                {"32776\n", pytanie, 32776, "\n"},
                {"32777\n20\n", pytanie + pozaZakresem + pytanie, 20, "\n"},
                {"9\n20\n", pytanie + pozaZakresem + pytanie, 20, "\n"},
                {"-3\n20\n", pytanie + oczekiwane::dziesietny, 20, "\n"},
                {"abc\n20\n", pytanie + oczekiwane::dziesietny, 20, "\n"},
            },
            [] { return wmax(10); });
    // Near the top of 32 unsigned bits the sum still fits: 4294934527 + 32767 = 4294967294, so
    // 4294967293 is the largest answer taken. The long long result keeps it from turning negative.
    sprawdz({{"4294967293\n", gorna("4294967294", "4294934527"), 4294967293, "\n"}},
            [] { return wmax(4294934527u); });
}

std::string gra(const std::string& wejscie)
{
    return testowa::uruchom(wejscie, [] { ::gra(); });
}

TEST(WlasnyTryb, PytaniaWKolejnosciIRundaNaWlasnymZakresie)
{
    // 10 + 7584 mod 11 = 15
    const std::string wyjscie = gra("5\nt\n1\n10\n20\n13\n15\n0\n");
    // The input is choice 5, yes, 1 second, the limits 10 and 20, the guesses 13 and 15, and 0 to
    // leave. Each question starts on a cleared screen, and the second that was asked for becomes
    // the pause of 1000 ms after the wrong guess.
    EXPECT_EQ(wyjscie,
              cp852(oczekiwane::baner + oczekiwane::menu + oczekiwane::ekran + czyZnika + oczekiwane::ekran
                    + ileSekund + oczekiwane::ekran + dolna("0") + oczekiwane::ekran + gorna("32777", "10")
                    + oczekiwane::ekran + "Wylosowano liczbę z zakresu od 10 do 20!\n Spróbuj odgadnać: \n"
                    + "Niestety, podana liczba jest za mała.\n" + oczekiwane::ekran + "Spróbuj jescze raz: \n"
                    + "Brawo! Oto liczba twoich prób : 2!!!\n" + oczekiwane::ekran + oczekiwane::menu
                    + oczekiwane::ekran));
    EXPECT_EQ(testowa::zdarzenia, (std::vector<std::string>{"pauza 1000", "klawisz"}));
}

TEST(WlasnyTryb, BezZnikaniaPytanieOSekundyTylkoCzysciEkran)
{
    const std::string wyjscie = gra("5\nn\n10\n20\n15\n0\n");
    // Two cleared screens in a row: one from the question about seconds, which asks nothing after
    // a no, and one from the lower limit. The 10 in the input therefore goes to the lower limit.
    const std::string poczatek = cp852(oczekiwane::baner + oczekiwane::menu + oczekiwane::ekran + czyZnika
                                       + oczekiwane::ekran + oczekiwane::ekran + dolna("0"));
    EXPECT_EQ(wyjscie.substr(0, poczatek.size()), poczatek);
    EXPECT_EQ(testowa::zdarzenia, std::vector<std::string>{"klawisz"});
}

TEST(WlasnyTryb, KoniecWejsciaPrzyKazdymPytaniuKonczyGre)
{
    const std::string start = oczekiwane::baner + oczekiwane::menu + oczekiwane::ekran;
    // A refused 99 is asked about again before the input is found to be over, while "abc" gets its
    // message and no new question.
    const std::vector<std::pair<std::string, std::string>> przypadki = {
        {"5\n", czyZnika},
        {"5\nt\n", czyZnika + oczekiwane::ekran + ileSekund},
        {"5\nt\n99\n", czyZnika + oczekiwane::ekran + ileSekund + zaDuzo + ileSekund},
        {"5\nt\n1\n", czyZnika + oczekiwane::ekran + ileSekund + oczekiwane::ekran + dolna("0")},
        {"5\nn\n3\n", czyZnika + oczekiwane::ekran + oczekiwane::ekran + dolna("0") + oczekiwane::ekran + gorna("32770", "3")},
        {"5\nn\n3\nabc", czyZnika + oczekiwane::ekran + oczekiwane::ekran + dolna("0") + oczekiwane::ekran + gorna("32770", "3") + oczekiwane::dziesietny},
    };
    for (const auto& [wejscie, pytania] : przypadki) {
        SCOPED_TRACE(wejscie);
        // Once the input ends, no further question and no round follow, just one cleared screen.
        EXPECT_EQ(gra(wejscie), cp852(start + pytania + oczekiwane::ekran));
        EXPECT_TRUE(testowa::zdarzenia.empty());
    }
}

} // namespace

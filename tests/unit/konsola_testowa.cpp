// SPDX-License-Identifier: MIT
#include "konsola_testowa.h"

#include "frontend/konsola/konsola.h"

#include <iostream>
#include <sstream>
#include <utility>

namespace testowa {

// Replaces the console with strings and records, so that game code runs without a terminal.
// uruchom points std::cin and std::cout at string streams, runs the given action and returns what
// it wrote, while the console functions below log their calls or read the settings in konsola.
// This state is global, so runs must follow one another, not overlap. A run empties zdarzenia but
// not wyjscie and bledy, which keep growing until the caller clears them.
std::vector<std::string> zdarzenia;
std::string wyjscie;
std::string bledy;

namespace {
Konsola konsola;
}

std::string uruchom(const std::string& wejscie, const std::function<void()>& dzialanie, Konsola ustawienia)
{
    konsola = ustawienia;
    std::istringstream we(wejscie);
    std::ostringstream wy;
    std::streambuf* staryWe = std::cin.rdbuf(we.rdbuf());
    std::streambuf* staryWy = std::cout.rdbuf(wy.rdbuf());
    std::cin.clear();
    std::cout.clear();
    zdarzenia.clear();
    dzialanie();
    // The old buffers go back before we and wy are destroyed at the return; otherwise the global
    // streams would point at dead buffers.
    std::cin.rdbuf(staryWe);
    std::cout.rdbuf(staryWy);
    std::cin.clear();
    return wy.str();
}

// Walks the text and replaces the letters of the table, two bytes each in UTF-8, by one byte:
// "być" goes in as four bytes and comes out as three.
std::string cp852(const std::string& utf8)
{
    static const std::pair<const char*, char> litery[] = {
        {"ż", '\xBE'},
        {"ę", '\xA9'},
        {"ł", '\x88'},
        {"ą", '\xA5'},
        {"ś", '\x98'},
        {"ć", '\x86'},
        {"ń", '\xE4'},
        {"ź", '\xAB'},
        {"Ś", '\x97'},
        {"ó", '\xA2'},
        {"Ł", '\x9D'},
    };
    std::string wynik;
    for (std::size_t i = 0; i < utf8.size();) {
        bool litera = false;
        for (const auto& [znak, bajt] : litery) {
            const std::string wzor = znak;
            if (utf8.compare(i, wzor.size(), wzor) == 0) {
                wynik += bajt;
                i += wzor.size();
                litera = true;
                break;
            }
        }
        // ASCII passes through unchanged, and so do the bytes of a letter that the table lacks.
        if (!litera)
            wynik += utf8[i++];
    }
    return wynik;
}

} // namespace testowa

void przygotujKonsole() {}
int zamknijKonsole()
{
    return 0;
}

void wyczyscEkran()
{
    // The form feed marks where a screen begins; oczekiwane::ekran starts with it.
    std::cout << '\f';
}

void czekajNaKlawisz()
{
    testowa::zdarzenia.push_back("klawisz");
    // Both flags are needed: fail makes koniecWejscia true, and eof makes odrzucWiersz give up
    // instead of clearing the failure. Otherwise the wait takes nothing from the input.
    if (testowa::konsola.bezKlawiatury)
        std::cin.setstate(std::ios::eofbit | std::ios::failbit);
}

void pauza(int milisekundy)
{
    testowa::zdarzenia.push_back("pauza " + std::to_string(milisekundy));
}

void ustawTytul(const char*) {}

bool napiszKomunikat(const std::string& cp852, bool naBledy)
{
    (naBledy ? testowa::bledy : testowa::wyjscie) += cp852;
    // Success is the only result, so odpowiedzNaPolecenie gives 0 here after the usage or the
    // version.
    return true;
}

// Null makes odpowiedzNaPolecenie skip the platform's own options and keeps them out of the usage
// text.
const char* const pomocPlatformy = nullptr;

std::uint32_t sekundyTeraz()
{
    // The time does not move during a run, so its rounds are all seeded alike.
    return testowa::konsola.zegar;
}

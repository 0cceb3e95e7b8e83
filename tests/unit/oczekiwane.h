// SPDX-License-Identifier: MIT
// Screens as the player reads them, in UTF-8; cp852() turns them into the
// bytes the game writes.
#pragma once

#include <string>
#include <vector>

namespace oczekiwane {

inline const std::string baner =
    "                            \n"
    "-------------------------------------------------------------------------------\n"
    "-------------------------------------------------------------------------------\n"
    "                       Kolbrat 0.3\n";

// Also in tests/e2e/ekrany.py, for the end-to-end tests.
inline const std::string menu =
    " Witamy w Kolbrat 0.3 RadarOzovero! Co chcesz zrobić? \n"
    "     1. Zagrać w tryb prosty(1 - 100)\n"
    "     2. Zagrać w tryb średni(1-1000)\n"
    "     3. Zagrać w tryb średnio zaawansowany(1-10000)\n"
    "     4. Zagrać w tryb ekstremalny(1-10000)(ćwiczy pamięć)\n"
    "     5. Zagrać w swój własny tryb!\n"
    "     6. Zobaczyć instrukcję grania w ta super gierkę\n"
    "     7. Zobaczyć, jaki super gościu zrobił tę exstra gierkę\n"
    "     8. Zobaczyć wersje poprzednie \n"
    "     0. Wyjść\n";

// The choices the menu takes without listing them: the hidden mode's. Also
// in tests/e2e/ekrany.py.
inline const std::vector<int> ukryteWybory = {19};

// A screen cleared and headed by the banner.
inline const std::string ekran = "\f" + baner;

inline const std::string dziesietny =
    "Czy wiesz, ze ta liczba ma być w systemie dziesiątkowym?\n"
    " Wprowadź jeszcze raz: ";

} // namespace oczekiwane

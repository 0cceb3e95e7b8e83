// SPDX-License-Identifier: MIT
#include "menu.h"

#include "konsola/konsola.h"
#include "litery.h"
#include "naglowek.h"
#include "game/losuj.h"
#include "game/wejscie.h"
#include "game/wlasny.h"
#include "screens/ekrany.h"

#include <iostream>

namespace {

// Runs the menu loop: gra sets the title, then calls menu until it returns nonzero. Each pass
// prints the choices, reads a number and calls the chosen mode or screen, after which control
// comes back to the loop. The end of input counts as leaving, just like choice 0, so a script that
// runs out of lines cannot keep the loop spinning.
void wypiszMenu()
{
    std::cout << " Witamy w Kolbrat 0.3 RadarOzovero! Co chcesz zrobi" << char(pl::c) << "? " << std::endl;
    std::cout << "     1. Zagra" << char(pl::c) << " w tryb prosty(1 - 100)" << std::endl;
    std::cout << "     2. Zagra" << char(pl::c) << " w tryb " << char(pl::s) << "redni(1-1000)" << std::endl;
    std::cout << "     3. Zagra" << char(pl::c) << " w tryb " << char(pl::s) << "rednio zaawansowany(1-10000)" << std::endl;
    std::cout << "     4. Zagra" << char(pl::c) << " w tryb ekstremalny(1-10000)(" << char(pl::c) << "wiczy pami" << char(pl::e) << char(pl::c) << ")" << std::endl;
    std::cout << "     5. Zagra" << char(pl::c) << " w sw" << char(pl::o) << "j w" << char(pl::l) << "asny tryb!" << std::endl;
    std::cout << "     6. Zobaczy" << char(pl::c) << " instrukcj" << char(pl::e) << " grania w ta super gierk" << char(pl::e) << std::endl;
    std::cout << "     7. Zobaczy" << char(pl::c) << ", jaki super go" << char(pl::s) << "ciu zrobi" << char(pl::l) << " t" << char(pl::e) << " exstra gierk" << char(pl::e) << std::endl;
    std::cout << "     8. Zobaczy" << char(pl::c) << " wersje poprzednie " << std::endl;
    std::cout << "     0. Wyj" << char(pl::s) << char(pl::c) << std::endl;
}

// The choice typed at the menu; text that is no number, or a number beyond
// the signed 32-bit range, counts as an invalid choice (-1). False once the
// input has ended.
bool wczytajWybor(int& wybor)
{
    if (std::cin >> wybor)
        return true;
    // The read fails both on bad text and at the end of input; odrzucWiersz tells the two apart.
    if (!odrzucWiersz())
        return false;
    // For text such as "abc" the failed read stores 0, which would leave the game; -1 falls to the
    // default branch instead.
    wybor = -1;
    return true;
}

} // namespace

int menu()
{
    wypiszMenu();
    int wybor = 0;
    if (!wczytajWybor(wybor))
        return 1;
    switch (wybor) {
    case 0: break;
    case 1: Losuj(maksimumProste, wskazowkiZostaja, minimumMenu, bezCzasu); break;
    case 2: Losuj(maksimumSrednie, wskazowkiZostaja, minimumMenu, bezCzasu); break;
    case 3: Losuj(maksimumZaawansowane, wskazowkiZostaja, minimumMenu, bezCzasu); break;
    case 4: Losuj(maksimumZaawansowane, wskazowkiZnikaja, minimumMenu, czasPamieciowy); break;
    case 5: WlasnyTryb(); break;
    case 6: JakGrac(); break;
    case 7: ONas(); break;
    case 8: WersjePoprzednie(); break;
    // Works though the printed menu does not list it.
    case 19: Losuj(maksimumUkryte, wskazowkiZnikaja, minimumMenu, czasUkryty); break;
    default:
        std::cout << "Z" << char(pl::l) << "y wyb" << char(pl::o) << "r!" << std::endl;
        // Keeps the message up for a second before gra goes on to naglowek(1).
        pauza(1000);
        break;
    }
    // Input can also end inside a mode or screen, so it is checked again here, before another menu
    // is printed.
    return (wybor == 0 || koniecWejscia()) ? 1 : 0;
}

void gra()
{
    ustawTytul("Kolbrat 0.3 Radar Ozovero");
    naglowek(0);
    int koniec = 0;
    do {
        koniec = menu();
        naglowek(1);
    } while (koniec == 0);
}

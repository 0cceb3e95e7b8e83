// SPDX-License-Identifier: MIT
// Console services in a web page: the page (web/konsola.js) shows what the
// game writes as its own text, edits the lines, takes the keys and shows the
// letters. The game waits on it through Asyncify, so its code runs as it
// does on a console while the page stays responsive.
#include "konsola.h"

#include "bufor_wejscia.h"
#include "bufor_wyjscia.h"

#include <iostream>

#include <emscripten.h>

namespace {

EM_JS(void, wypiszNaStronie, (const char* dane, int ile), {
    Module.konsola.pisz(HEAPU8.subarray(dane, dane + ile));
});

EM_JS(void, wyczyscStrone, (), {
    Module.konsola.wyczysc();
});

// The next line the player ends with Enter, its code page 852 bytes copied
// into cel; how many.
EM_ASYNC_JS(int, czekajNaWiersz, (char* cel, int miejsce), {
    const czesc = await Module.konsola.wiersz(miejsce);
    HEAPU8.set(czesc, cel);
    return czesc.length;
});

EM_ASYNC_JS(void, czekajNaNacisniecie, (), {
    await Module.konsola.klawisz();
});

EM_ASYNC_JS(void, czekajPrzez, (int milisekundy), {
    await Module.konsola.pauza(milisekundy);
});

EM_JS(void, ustawTytulStrony, (const char* tytul), {
    Module.konsola.tytul(UTF8ToString(tytul));
});

EM_JS(void, zakonczNaStronie, (), {
    Module.konsola.koniec();
});

class Wyjscie : public BuforWyjscia {
protected:
    bool wypisz(const char* dane, std::size_t ile) override
    {
        wypiszNaStronie(dane, static_cast<int>(ile));
        return true;
    }
};

class Wejscie : public BuforWejscia<4096> {
protected:
    std::size_t wczytaj(char* cel, std::size_t miejsce) override
    {
        return static_cast<std::size_t>(czekajNaWiersz(cel, static_cast<int>(miejsce)));
    }
};

Wyjscie wyjscie;
Wejscie wejscie;

} // namespace

void przygotujKonsole()
{
    std::ios::sync_with_stdio(false);
    std::cout.rdbuf(&wyjscie);
    std::cin.rdbuf(&wejscie);
}

int zamknijKonsole()
{
    std::cout.flush();
    zakonczNaStronie();
    return 0;
}

// The page passes the game no arguments, so it never has a message to say.
bool napiszKomunikat(const std::string& cp852, bool naBledy)
{
    (naBledy ? std::cerr : std::cout) << cp852 << std::flush;
    return true;
}

const char* const pomocPlatformy = nullptr;

// The page empties its view, scrolled-back lines and all, or scrolling back
// would beat the memory-training mode.
void wyczyscEkran()
{
    std::cout.flush();
    wyczyscStrone();
}

void czekajNaKlawisz()
{
    std::cout.flush();
    czekajNaNacisniecie();
}

void pauza(int milisekundy)
{
    std::cout.flush();
    if (milisekundy > 0)
        czekajPrzez(milisekundy);
}

void ustawTytul(const char* tytul)
{
    ustawTytulStrony(tytul);
}

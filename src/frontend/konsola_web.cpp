// SPDX-License-Identifier: MIT
// Console services in a web page: the terminal is the page's xterm.js
// (web/terminal.js), which edits the lines, takes the keys and shows the
// letters. The game waits on it through Asyncify, so its code runs as it
// does on a console while the page stays responsive.
#include "konsola.h"

#include "bufor_wejscia.h"
#include "bufor_wyjscia.h"

#include <iostream>

#include <emscripten.h>

namespace {

EM_JS(void, wypiszNaTerminal, (const char* dane, int ile), {
    Module.konsola.pisz(HEAPU8.subarray(dane, dane + ile));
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

EM_JS(void, ustawTytulStrony, (const char* tytul), {
    Module.konsola.tytul(UTF8ToString(tytul));
});

EM_JS(void, zakonczNaTerminalu, (), {
    Module.konsola.koniec();
});

class Wyjscie : public BuforWyjscia {
protected:
    bool wypisz(const char* dane, std::size_t ile) override
    {
        wypiszNaTerminal(dane, static_cast<int>(ile));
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
    zakonczNaTerminalu();
    return 0;
}

// The page passes the game no arguments, so it never has a message to say.
bool napiszKomunikat(const std::string& cp852, bool naBledy)
{
    (naBledy ? std::cerr : std::cout) << cp852 << std::flush;
    return true;
}

const char* const pomocPlatformy = nullptr;

void wyczyscEkran()
{
    // The terminal's screen and its scrollback, or scrolling back would beat
    // the memory-training mode.
    std::cout << "\033[H\033[2J\033[3J";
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
        emscripten_sleep(static_cast<unsigned int>(milisekundy));
}

void ustawTytul(const char* tytul)
{
    ustawTytulStrony(tytul);
}

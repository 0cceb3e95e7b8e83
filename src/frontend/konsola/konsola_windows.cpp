// SPDX-License-Identifier: MIT
// Console services on the Windows console, or on the pipes and files that
// stand in for one when the game is scripted.
// Sections: the state; writes; the title and messages; the standard
// streams; console events; the console functions.
#include "konsola.h"

#include "bufor_wejscia.h"
#include "bufor_wyjscia.h"
#include "komunikaty.h"

#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <string>

#include <conio.h>
#include <windows.h>

namespace {

// ---- The state ------------------------------------------------------------

bool konsolaWyjscia = false;
bool konsolaWejscia = false;
wchar_t zastanyTytul[1024] = L"";
bool tytulZapamietany = false;
// Why standard input failed, said at exit; 0 while it has not.
DWORD bladOdczytu = 0;

// ---- Writes ---------------------------------------------------------------

bool jestKonsola(DWORD uchwyt)
{
    DWORD tryb = 0;
    return GetConsoleMode(GetStdHandle(uchwyt), &tryb) != 0;
}

// Code page 852 bytes on a console, as the letters themselves in UTF-16, so
// that they show right whatever code page it is set to; nothing of its
// settings is changed.
bool naKonsole(HANDLE konsola, const char* dane, std::size_t ile)
{
    // One byte a letter: as many UTF-16 units as bytes.
    wchar_t znaki[BuforWyjscia::rozmiar];
    while (ile > 0) {
        const int kawalek = static_cast<int>(ile < BuforWyjscia::rozmiar ? ile : BuforWyjscia::rozmiar);
        const int przelozone = MultiByteToWideChar(852, 0, dane, kawalek, znaki, kawalek);
        if (przelozone <= 0)
            return false;
        for (const wchar_t* p = znaki; p != znaki + przelozone;) {
            DWORD zapisane = 0;
            if (!WriteConsoleW(konsola, p, static_cast<DWORD>(znaki + przelozone - p), &zapisane, nullptr)
                || zapisane == 0)
                return false;
            p += zapisane;
        }
        dane += kawalek;
        ile -= static_cast<std::size_t>(kawalek);
    }
    return true;
}

// Standard output on a console. The C runtime's text-mode writes are passed
// by, since they convert bytes on their own.
class Wyjscie : public BuforWyjscia {
protected:
    bool wypisz(const char* dane, std::size_t ile) override
    {
        return naKonsole(GetStdHandle(STD_OUTPUT_HANDLE), dane, ile);
    }
};

// ---- The title and messages -----------------------------------------------

void przywrocTytul()
{
    if (tytulZapamietany)
        SetConsoleTitleW(zastanyTytul);
}

// One line on standard error: the program, what failed and Windows' own
// reason, in the language Windows speaks.
void powiedzOBledzie(const std::string& cp852, DWORD blad)
{
    wchar_t* powod = nullptr;
    FormatMessageW(FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS,
                   nullptr, blad, 0, reinterpret_cast<wchar_t*>(&powod), 0, nullptr);
    std::string linia = "kolbrat: " + cp852 + ": ";
    if (powod != nullptr) {
        char bajty[512];
        const int ile = WideCharToMultiByte(852, 0, powod, -1, bajty, sizeof bajty, "?", nullptr);
        LocalFree(powod);
        linia.append(bajty, ile > 0 ? static_cast<std::size_t>(ile - 1) : 0);
    }
    while (!linia.empty() && (linia.back() == '\n' || linia.back() == '\r' || linia.back() == ' '))
        linia.pop_back();
    napiszKomunikat(linia + '\n', true);
}

// Output that cannot be written is a game played blind: it ends here, with
// the title given back, as on POSIX.
[[noreturn]] void zakonczPoBledzieZapisu(DWORD blad)
{
    przywrocTytul();
    powiedzOBledzie(nieMoznaPisac(), blad);
    std::_Exit(1);
}

// ---- The standard streams -------------------------------------------------

// Standard output into a pipe or a file: the game's bytes as they are, with
// Windows' CR LF line ends.
class WyjscieDoPliku : public BuforWyjscia {
protected:
    bool wypisz(const char* dane, std::size_t ile) override
    {
        char wiersze[2 * rozmiar];
        std::size_t dlugosc = 0;
        for (const char* p = dane; p != dane + ile; ++p) {
            if (*p == '\n')
                wiersze[dlugosc++] = '\r';
            wiersze[dlugosc++] = *p;
        }
        const HANDLE wyjscie = GetStdHandle(STD_OUTPUT_HANDLE);
        for (const char* p = wiersze; p != wiersze + dlugosc;) {
            DWORD zapisane = 0;
            if (!WriteFile(wyjscie, p, static_cast<DWORD>(wiersze + dlugosc - p), &zapisane, nullptr))
                zakonczPoBledzieZapisu(GetLastError());
            p += zapisane;
        }
        return true;
    }
};

// Standard input from a pipe or a file. A read that fails ends the input as
// its end does, and is said at exit.
class WejscieZPliku : public BuforWejscia<65536> {
protected:
    std::size_t wczytaj(char* cel, std::size_t miejsce) override
    {
        if (bladOdczytu != 0)
            return 0;
        DWORD przeczytane = 0;
        if (ReadFile(GetStdHandle(STD_INPUT_HANDLE), cel, static_cast<DWORD>(miejsce), &przeczytane, nullptr))
            return przeczytane;
        const DWORD blad = GetLastError();
        // The writer of a pipe closing it is its end. The tests, under
        // wine, cannot tell this from a read of nothing: only Windows shows it.
        if (blad != ERROR_BROKEN_PIPE && blad != ERROR_HANDLE_EOF)
            bladOdczytu = blad;
        return 0;
    }
};

Wyjscie wyjscie;
WyjscieDoPliku wyjscieDoPliku;
WejscieZPliku wejscieZPliku;
std::streambuf* wyjscieStandardowe = nullptr;
std::streambuf* wejscieStandardowe = nullptr;

// ---- Console events -------------------------------------------------------

// Ctrl-C, Ctrl-Break or the window closing: the console gets its title back,
// then Windows ends the game as usual. The status it ends with then is
// Windows' own, which the tests, under wine's console, cannot see.
BOOL WINAPI poZdarzeniu(DWORD)
{
    przywrocTytul();
    return FALSE;
}

} // namespace

// ---- The console functions ------------------------------------------------

void przygotujKonsole()
{
    std::ios::sync_with_stdio(false);
    konsolaWyjscia = jestKonsola(STD_OUTPUT_HANDLE);
    konsolaWejscia = jestKonsola(STD_INPUT_HANDLE);
    wyjscieStandardowe = std::cout.rdbuf(konsolaWyjscia ? static_cast<std::streambuf*>(&wyjscie) : &wyjscieDoPliku);
    // A console's input is the C runtime's, which edits and echoes the
    // line as the console does.
    if (!konsolaWejscia)
        wejscieStandardowe = std::cin.rdbuf(&wejscieZPliku);
    // The title is the window's even when the output goes to a file. An
    // empty one reads as 0 characters and is still a title to give back;
    // without a console there is none.
    SetLastError(ERROR_SUCCESS);
    tytulZapamietany = GetConsoleTitleW(zastanyTytul, sizeof zastanyTytul / sizeof zastanyTytul[0]) != 0
        || GetLastError() == ERROR_SUCCESS;
    SetConsoleCtrlHandler(poZdarzeniu, TRUE);
}

int zamknijKonsole()
{
    std::cout.flush();
    przywrocTytul();
    tytulZapamietany = false;
    std::cout.rdbuf(wyjscieStandardowe);
    if (wejscieStandardowe != nullptr)
        std::cin.rdbuf(wejscieStandardowe);
    if (bladOdczytu == 0)
        return 0;
    powiedzOBledzie(nieMoznaCzytac(), bladOdczytu);
    return 1;
}

// Into a pipe or file the bytes go as the game's own output does, with the
// C runtime's CR LF line ends.
bool napiszKomunikat(const std::string& cp852, bool naBledy)
{
    const DWORD strumien = naBledy ? STD_ERROR_HANDLE : STD_OUTPUT_HANDLE;
    std::FILE* plik = naBledy ? stderr : stdout;
    const bool napisany = jestKonsola(strumien)
        ? naKonsole(GetStdHandle(strumien), cp852.data(), cp852.size())
        : std::fwrite(cp852.data(), 1, cp852.size(), plik) == cp852.size() && std::fflush(plik) == 0;
    // As on POSIX: standard output that takes nothing is said on standard
    // error; standard error itself has nowhere left to say it.
    if (!napisany && !naBledy)
        powiedzOBledzie(nieMoznaPisac(), GetLastError());
    return napisany;
}

const char* const pomocPlatformy = "/?";

void wyczyscEkran()
{
    if (!konsolaWyjscia) {
        std::cout << '\f';
        return;
    }
    // Through the console itself: a shelled-out "cls" would let the
    // environment choose what runs.
    std::cout.flush();
    const HANDLE wyjscie = GetStdHandle(STD_OUTPUT_HANDLE);
    CONSOLE_SCREEN_BUFFER_INFO ekran;
    if (!GetConsoleScreenBufferInfo(wyjscie, &ekran))
        return;
    const DWORD komorki = static_cast<DWORD>(ekran.dwSize.X) * static_cast<DWORD>(ekran.dwSize.Y);
    const COORD rog = {0, 0};
    DWORD zapisane = 0;
    FillConsoleOutputCharacterW(wyjscie, L' ', komorki, rog, &zapisane);
    FillConsoleOutputAttribute(wyjscie, ekran.wAttributes, komorki, rog, &zapisane);
    SetConsoleCursorPosition(wyjscie, rog);
}

void czekajNaKlawisz()
{
    std::cout.flush();
    if (!konsolaWejscia)
        return;
    // Arrows and function keys come as a prefix and a code: take both.
    // The tests, under wine's console, cannot press such a key: only
    // Windows shows the prefix.
    const int klawisz = _getch();
    if (klawisz == 0 || klawisz == 0xE0)
        _getch();
}

void pauza(int milisekundy)
{
    std::cout.flush();
    if (milisekundy > 0)
        Sleep(static_cast<DWORD>(milisekundy));
}

void ustawTytul(const char* tytul)
{
    SetConsoleTitleA(tytul);
}

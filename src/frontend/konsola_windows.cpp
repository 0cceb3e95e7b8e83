// SPDX-License-Identifier: MIT
// Console services on the Windows console, or on the pipes and files that
// stand in for one when the game is scripted.
#include "konsola.h"

#include "bufor_wyjscia.h"

#include <cstdio>
#include <iostream>

#include <conio.h>
#include <windows.h>

namespace {

bool konsolaWyjscia = false;
bool konsolaWejscia = false;
wchar_t zastanyTytul[1024] = L"";
bool tytulZapamietany = false;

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

Wyjscie wyjscie;
std::streambuf* wyjscieStandardowe = nullptr;

void przywrocTytul()
{
    if (tytulZapamietany)
        SetConsoleTitleW(zastanyTytul);
}

// Ctrl-C, Ctrl-Break or the window closing: the console gets its title back,
// then Windows ends the game as usual.
BOOL WINAPI poZdarzeniu(DWORD)
{
    przywrocTytul();
    return FALSE;
}

} // namespace

void przygotujKonsole()
{
    std::ios::sync_with_stdio(false);
    konsolaWyjscia = jestKonsola(STD_OUTPUT_HANDLE);
    konsolaWejscia = jestKonsola(STD_INPUT_HANDLE);
    if (konsolaWyjscia)
        wyjscieStandardowe = std::cout.rdbuf(&wyjscie);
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
    if (wyjscieStandardowe != nullptr)
        std::cout.rdbuf(wyjscieStandardowe);
    return 0;
}

// Into a pipe or file the bytes go as the game's own output does, with the
// C runtime's CR LF line ends.
bool napiszKomunikat(const std::string& cp852, bool naBledy)
{
    const DWORD strumien = naBledy ? STD_ERROR_HANDLE : STD_OUTPUT_HANDLE;
    if (jestKonsola(strumien))
        return naKonsole(GetStdHandle(strumien), cp852.data(), cp852.size());
    std::FILE* plik = naBledy ? stderr : stdout;
    return std::fwrite(cp852.data(), 1, cp852.size(), plik) == cp852.size() && std::fflush(plik) == 0;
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

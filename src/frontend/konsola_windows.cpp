// Console services on the Windows console, or on the pipes and files that
// stand in for one when the game is scripted.
#include "konsola.h"

#include <ctime>
#include <iostream>

#include <conio.h>
#include <windows.h>

namespace {

bool konsolaWyjscia = false;
bool konsolaWejscia = false;
UINT zastanaStronaKodowa = 0;

bool jestKonsola(DWORD uchwyt)
{
    DWORD tryb = 0;
    return GetConsoleMode(GetStdHandle(uchwyt), &tryb) != 0;
}

void przywrocStroneKodowa()
{
    if (zastanaStronaKodowa != 0)
        SetConsoleOutputCP(zastanaStronaKodowa);
}

// Ctrl-C, Ctrl-Break or the window closing: the console gets its code page
// back, then Windows ends the game as usual.
BOOL WINAPI poZdarzeniu(DWORD)
{
    przywrocStroneKodowa();
    return FALSE;
}

} // namespace

void przygotujKonsole()
{
    std::ios::sync_with_stdio(false);
    konsolaWyjscia = jestKonsola(STD_OUTPUT_HANDLE);
    konsolaWejscia = jestKonsola(STD_INPUT_HANDLE);
    if (!konsolaWyjscia)
        return;
    // The letters are code page 852 bytes, whatever the system's default.
    zastanaStronaKodowa = GetConsoleOutputCP();
    SetConsoleCtrlHandler(poZdarzeniu, TRUE);
    SetConsoleOutputCP(852);
}

void zamknijKonsole()
{
    std::cout.flush();
    przywrocStroneKodowa();
}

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
    FillConsoleOutputCharacterA(wyjscie, ' ', komorki, rog, &zapisane);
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

std::uint32_t sekundyTeraz()
{
    return static_cast<std::uint32_t>(std::time(nullptr));
}

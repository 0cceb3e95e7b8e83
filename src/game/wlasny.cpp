// SPDX-License-Identifier: MIT
#include "wlasny.h"

#include "losuj.h"
#include "wejscie.h"
#include "frontend/litery.h"
#include "frontend/naglowek.h"

#include <iostream>

// Asks the four questions of the custom mode and hands the answers to Losuj. WlasnyTryb runs them
// in a fixed order, because the hint time depends on the first answer and the upper bound on the
// lower one. The question functions return 0 when the input ends, which the first two also return
// as a real answer, so WlasnyTryb asks koniecWejscia after each one instead of judging by the
// value.
int miedzyczas()
{
    naglowek(1);
    std::cout << "Czy chcesz, " << char(pl::z) << "eby po jakim" << char(pl::s) << " czasie wskaz" << char(pl::o) << "wka znika" << char(pl::l) << "a? t/n : " << std::flush;
    char odpowiedz = 0;
    // Takes one non-blank character and leaves the rest of the line for the next question: "t 3"
    // also answers the seconds. At the end of input odpowiedz keeps its 0, which counts as no.
    std::cin >> odpowiedz;
    return (odpowiedz == 't' || odpowiedz == 'T') ? 1 : 0;
}

int miedzyczas2(int znika)
{
    naglowek(1);
    // Without vanishing hints nothing is read, though the screen has been cleared.
    if (znika != 1)
        return 0;
    for (;;) {
        std::cout << "Podaj liczb" << char(pl::e) << " sekund wstrzymania: " << std::flush;
        std::int32_t sekundy = 0;
        if (!wczytajLiczbe(sekundy))
            return 0;
        // In 64 bits, so that a huge number of seconds is too many rather
        // than a wrapped product.
        const long long milisekundy = sekundy * 1000LL;
        // Both limits are accepted: 0 gives no delay, 10 seconds gives 10000, and 11 is refused as
        // 11000.
        if (milisekundy > 10000)
            std::cout << "No co ty? Tak du" << char(pl::z) << "o?" << std::endl;
        else if (milisekundy < 0)
            std::cout << "No co ty? Tak ma" << char(pl::l) << "o?" << std::endl;
        else
            return static_cast<int>(milisekundy);
    }
}

int wmin()
{
    naglowek(1);
    // Declared outside the loop because the prompt shows it: 0 at first, then the entry just
    // refused, such as -5.
    std::int32_t wpis = 0;
    for (;;) {
        std::cout << "Wprowad" << char(pl::x) << " liczb" << char(pl::e) << " minimaln" << char(pl::a) << "(Max 4294934528!, Min 0!)(\"x\" w \"Losowanie od " << wpis << " do x\")" << std::endl;
        if (!wczytajLiczbe(wpis))
            return 0;
        // The prompt's "Max 4294934528" is beyond any signed 32-bit entry, so
        // only the lower limit can reject one.
        if (wpis > 0)
            return wpis;
        std::cout << "Liczba jest z poza zakresu!!!" << std::endl;
    }
}

// A minimum from wmin is at most 2147483647, so adding 32767 for the prompt cannot wrap in 32
// unsigned bits. The result 0 means the input has ended, as accepted bounds start at 1.
std::uint32_t wmax(std::uint32_t minimum)
{
    naglowek(1);
    for (;;) {
        std::cout << "Wprowad" << char(pl::x) << " liczb" << char(pl::e) << " maksymaln" << char(pl::a) << "(Max " << minimum + 32767u << ")(\"x\" w \"Losowanie od " << minimum << " do x\")" << std::endl;
        std::uint32_t wpis = 0;
        if (!wczytajLiczbe(wpis))
            return 0;
        // With minimum 100 this takes 100 to 32866. Equal bounds are allowed and leave Losuj a
        // single number to draw.
        if (wpis >= minimum && wpis - minimum <= 32766u)
            return wpis;
        std::cout << "Liczba jest z poza zakresu!!!" << std::endl;
    }
}

void WlasnyTryb()
{
    const int tryb = miedzyczas();
    if (koniecWejscia())
        return;
    const int czas = miedzyczas2(tryb);
    if (koniecWejscia())
        return;
    const int minimum = wmin();
    if (koniecWejscia())
        return;
    const std::uint32_t maksimum = wmax(static_cast<std::uint32_t>(minimum));
    if (koniecWejscia())
        return;
    // wmin has returned at least 1 by now, so the cast keeps the value.
    Losuj(maksimum, tryb, static_cast<std::uint32_t>(minimum), czas);
}

// SPDX-License-Identifier: MIT
#include "losuj.h"

#include "wejscie.h"
#include "frontend/konsola/konsola.h"
#include "frontend/litery.h"
#include "frontend/losowe.h"
#include "frontend/naglowek.h"

#include <iostream>

namespace {

// Plays one guessing round: wylosuj seeds from the clock and draws the number, Losuj compares
// guesses with it and writes hints, and bonus may add a message after the hit. The seed is in
// whole seconds, so two rounds begun in the same second over the same range get the same number.
// The remainder folds the draw into the range: for 5 to 10 a draw of 20 gives 20 % 6 = 2, so 7.
// The minimum must not exceed the maximum, and the range must not span all 32-bit values, as its
// size would wrap to 0.
std::uint32_t wylosuj(std::uint32_t minimum, std::uint32_t maksimum)
{
    zasiej(sekundyTeraz());
    const auto r = static_cast<std::uint32_t>(liczbaLosowa());
    return minimum + r % (maksimum - minimum + 1);
}

// The how-to-play screen promises a bonus for good play.
void bonus(int proby, std::uint32_t maksimum)
{
    // The hidden mode's maximum is left out, so a round there does not advertise itself.
    const bool zakresMenu
        = maksimum == maksimumProste || maksimum == maksimumSrednie || maksimum == maksimumZaawansowane;
    if (proby > 4 || !zakresMenu)
        return;
    std::cout << "BONUS: Masz bonus! Jak napiszesz w \"MENU\" liczbe 19, wlaczy sie super trudny" << std::endl;
    std::cout << " tryb!  1-300000, jedna sekunda na zobaczenie wskazowki!" << std::endl;
}

} // namespace

void Losuj(std::uint32_t maksimum, int tryb, std::uint32_t minimum, int czas)
{
    naglowek(1);
    const std::uint32_t wylosowana = wylosuj(minimum, maksimum);
    std::cout << "Wylosowano liczb" << char(pl::e) << " z zakresu od " << minimum << " do " << maksimum << "!" << std::endl;
    std::cout << " Spr" << char(pl::o) << "buj odgadna" << char(pl::c) << ": " << std::endl;
    std::uint32_t odpowiedz = 0;
    int proby = 0;
    for (;;) {
        // Counted before the read, so a hit on the first guess reports 1. Text that is no number
        // is asked for again inside wczytajLiczbe and costs no try.
        ++proby;
        if (!wczytajLiczbe(odpowiedz))
            return;
        if (odpowiedz == wylosowana)
            break;
        if (odpowiedz > wylosowana)
            std::cout << "Niestety, podana liczba jest za du" << char(pl::z) << "a." << std::endl;
        else
            std::cout << "Niestety, podana liczba jest za ma" << char(pl::l) << "a." << std::endl;
        // The hint stays up for czas milliseconds, then the clear wipes it; the next prompt is
        // written afterwards so that it survives.
        if (tryb == 1) {
            pauza(czas);
            naglowek(1);
        }
        std::cout << "Spr" << char(pl::o) << "buj jescze raz: " << std::endl;
    }
    std::cout << "Brawo! Oto liczba twoich pr" << char(pl::o) << "b : " << proby << "!!!" << std::endl;
    bonus(proby, maksimum);
    czekajNaKlawisz();
}

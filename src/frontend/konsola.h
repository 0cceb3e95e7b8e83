// Console services: everything the game asks of the console beside the
// standard streams. Each platform has one implementation file, chosen by the
// build; the game's own files never ask which platform they are on.
#pragma once

#include <cstdint>

// Takes over the standard streams and the terminal before the first text.
void przygotujKonsole();
// Gives the terminal back as it was found: mode, title, pending output.
void zamknijKonsole();

// Blank screen, cursor top left.
void wyczyscEkran();
// Waits for one key, neither echoed nor followed by Enter. When the keyboard
// is gone it marks standard input as ended, so the game winds down.
void czekajNaKlawisz();
void pauza(int milisekundy);
void ustawTytul(const char* tytul);

// Calendar time in whole seconds: the seed of every round.
std::uint32_t sekundyTeraz();

// The game's generator, the same on every platform: values from 0 to 32767,
// depending only on the seed.
void zasiej(std::uint32_t ziarno);
int liczbaLosowa();

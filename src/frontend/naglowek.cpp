// SPDX-License-Identifier: MIT
#include "naglowek.h"

#include "konsola/konsola.h"

#include <iostream>

// Writes the four-line banner to standard output; exactly 1 in czysc clears the screen first, and
// other values put the banner below the text already there.
void naglowek(int czysc)
{
    if (czysc == 1)
        wyczyscEkran();
    // These lines must stay byte for byte the same as oczekiwane::baner, or the fuzz run of the
    // whole game aborts.
    std::cout << "                            " << std::endl;
    std::cout << "-------------------------------------------------------------------------------" << std::endl;
    std::cout << "-------------------------------------------------------------------------------" << std::endl;
    std::cout << "                       Kolbrat 0.3" << std::endl;
}

// The whole game in one process on an arbitrary byte stream as its input,
// with the console double: pauses not slept, key waits as on a pipe. Every
// input must end with the game's loop returning 0.
#include "../unit/konsola_testowa.h"

#include "frontend/menu.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* dane, std::size_t ile)
{
    // A clock that stands still lets the fuzzer learn the drawn numbers and
    // reach the end of a round.
    testowa::zegar = 12345;
    testowa::bezKlawiatury = false;
    testowa::uruchom(std::string(reinterpret_cast<const char*>(dane), ile), [] {
        if (gra() != 0)
            std::abort();
    });
    return 0;
}

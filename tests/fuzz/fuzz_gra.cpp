// SPDX-License-Identifier: MIT
// The whole game in one process on an arbitrary byte stream as its input,
// with the console double: pauses not slept, key waits as on a pipe. Whatever
// the input, the game must come to its end, and the end is always the same:
// a cleared screen with the banner alone.
#include "../unit/konsola_testowa.h"
#include "../unit/oczekiwane.h"

#include "frontend/menu.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* dane, std::size_t ile)
{
    // The double's clock stands still, which lets the fuzzer learn the drawn
    // numbers and reach the end of a round.
    const std::string wyjscie
        = testowa::uruchom(std::string(reinterpret_cast<const char*>(dane), ile), [] { gra(); });
    const std::string& koniec = oczekiwane::ekran;
    if (wyjscie.size() < koniec.size() || wyjscie.compare(wyjscie.size() - koniec.size(), koniec.size(), koniec) != 0)
        std::abort();
    return 0;
}

// SPDX-License-Identifier: MIT
// The POSIX terminal's key decoder on arbitrary bytes, without a terminal.
// The first byte picks the locale (a single-byte one or UTF-8); the key
// wait's read is the next 64 bytes at most, given to the decoder one byte
// more at a time, as a key cut short over a slow line comes. The decoder
// never claims more bytes than it has, and a key it knows does not change
// as more bytes come.
#include "frontend/konsola/klawisz.h"

#include <clocale>
#include <cstddef>
#include <cstdint>
#include <cstdlib>

namespace {

// A terminal's read gives 64 bytes at most to the key wait.
constexpr std::size_t wiersz = 64;

void sprawdz(bool warunek)
{
    if (!warunek)
        std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* dane, std::size_t ile)
{
    if (ile < 2)
        return 0;
    std::setlocale(LC_CTYPE, (dane[0] & 1) ? "C.UTF-8" : "C");
    const unsigned char* klawisz = dane + 1;
    const std::size_t odczyt = ile - 1 < wiersz ? ile - 1 : wiersz;
    const std::size_t dlugosc = dlugoscKlawisza(klawisz, odczyt);
    for (std::size_t doszlo = 1; doszlo <= odczyt; ++doszlo) {
        const std::size_t znana = dlugoscKlawisza(klawisz, doszlo);
        sprawdz(znana <= doszlo);
        sprawdz(znana == 0 || znana == dlugosc);
    }
    return 0;
}

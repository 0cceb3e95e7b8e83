// SPDX-License-Identifier: MIT
// The POSIX terminal's key decoder and the input buffer's hand-back, on
// arbitrary bytes, without a terminal. The first byte picks the locale (a
// single-byte one or UTF-8) and how much of the rest the terminal sent as
// a line before the key wait; the key wait's read is the next 64 bytes at
// most, and the rest comes after it.
// The decoder never claims more bytes than it has, and a key it knows does
// not change as more bytes come; what the key wait hands back
// is read after what was already waiting and before what comes next, every
// byte once and in order.
#include "frontend/konsola/bufor_wejscia.h"
#include "frontend/konsola/klawisz.h"

#include <algorithm>
#include <clocale>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <istream>
#include <string>
#include <utility>

namespace {

// A terminal's reads give a line at a time, 64 bytes at most here: first
// the line that came before the key wait, then what came after its key.
constexpr std::size_t wiersz = 64;

class Terminal : public BuforWejscia<2 * wiersz> {
public:
    Terminal(std::string przed, std::string potem) : przed(std::move(przed)), potem(std::move(potem)) {}

protected:
    std::size_t wczytaj(char* cel, std::size_t miejsce) override
    {
        std::string& skad = przed.empty() ? potem : przed;
        const std::size_t ile = skad.copy(cel, std::min(miejsce, wiersz));
        skad.erase(0, ile);
        return ile;
    }

private:
    std::string przed;
    std::string potem;
};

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
    const std::string bajty(reinterpret_cast<const char*>(dane + 1), ile - 1);
    const std::size_t podzial = std::min<std::size_t>((dane[0] >> 1) % (wiersz + 1), bajty.size());
    const std::string przed = bajty.substr(0, podzial);
    const std::string odczyt = bajty.substr(podzial, wiersz);
    const std::string potem = bajty.substr(podzial + odczyt.size());

    // However the key's bytes come, a key once known is the one that all
    // of them make.
    const auto* klawisz = reinterpret_cast<const unsigned char*>(odczyt.data());
    std::size_t dlugosc = dlugoscKlawisza(klawisz, odczyt.size());
    for (std::size_t doszlo = 1; doszlo <= odczyt.size(); ++doszlo) {
        const std::size_t znana = dlugoscKlawisza(klawisz, doszlo);
        sprawdz(znana <= doszlo);
        sprawdz(znana == 0 || znana == dlugosc);
    }
    // A key cut short is as much of it as came, as the key wait takes it.
    if (dlugosc == 0)
        dlugosc = odczyt.size();

    // A line read has taken the first byte of its line; the rest of it waits.
    Terminal terminal(przed, potem);
    std::istream strumien(&terminal);
    std::string oczekiwane = przed;
    if (!przed.empty()) {
        sprawdz(strumien.get() == static_cast<unsigned char>(przed[0]));
        oczekiwane.erase(0, 1);
    }
    terminal.oddaj(klawisz + dlugosc, odczyt.size() - dlugosc);
    oczekiwane += odczyt.substr(dlugosc) + potem;
    std::string odczytane;
    for (char znak; strumien.get(znak);)
        odczytane += znak;
    sprawdz(odczytane == oczekiwane);
    return 0;
}

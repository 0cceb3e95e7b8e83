// SPDX-License-Identifier: MIT
#include "wejscie.h"

#include "frontend/litery.h"

#include <iostream>
#include <limits>

std::istream& czytajBezZnaku(std::istream& we, std::uint32_t& liczba)
{
    const std::istream::sentry wartownik(we);
    if (!wartownik)
        return we;
    using Cechy = std::istream::traits_type;
    std::streambuf& bufor = *we.rdbuf();
    auto znak = bufor.sgetc();
    if (znak == '+')
        znak = bufor.snextc();
    bool cyfry = false;
    bool zaDuza = false;
    std::uint64_t wartosc = 0;
    // All the digits are taken even past the limit, as the standard
    // extraction does, so the failure covers the whole number.
    while (znak >= '0' && znak <= '9') {
        cyfry = true;
        wartosc = wartosc * 10 + static_cast<std::uint64_t>(znak - '0');
        if (wartosc > std::numeric_limits<std::uint32_t>::max()) {
            zaDuza = true;
            wartosc = std::numeric_limits<std::uint32_t>::max();
        }
        znak = bufor.snextc();
    }
    std::ios::iostate stan = std::ios::goodbit;
    if (Cechy::eq_int_type(znak, Cechy::eof()))
        stan |= std::ios::eofbit;
    if (cyfry && !zaDuza)
        liczba = static_cast<std::uint32_t>(wartosc);
    else
        stan |= std::ios::failbit;
    we.setstate(stan);
    return we;
}

bool odrzucWiersz()
{
    if (std::cin.eof())
        return false;
    std::cin.clear();
    std::cin.ignore(std::numeric_limits<std::streamsize>::max(), '\n');
    return true;
}

namespace {

// After a failed read: drop what is left of the line and tell the player so.
// False when the read failed because the input has ended.
bool wyjasnijBlad()
{
    if (!odrzucWiersz())
        return false;
    std::cout << "Czy wiesz, ze ta liczba ma by" << char(pl::c) << " w systemie dziesi" << char(pl::a) << "tkowym?" << std::endl;
    std::cout << " Wprowad" << char(pl::x) << " jeszcze raz: " << std::flush;
    return true;
}

} // namespace

bool wczytajLiczbe(std::uint32_t& liczba)
{
    while (!czytajBezZnaku(std::cin, liczba))
        if (!wyjasnijBlad())
            return false;
    return true;
}

bool wczytajLiczbe(std::int32_t& liczba)
{
    while (!(std::cin >> liczba))
        if (!wyjasnijBlad())
            return false;
    return true;
}

bool koniecWejscia()
{
    return std::cin.fail();
}

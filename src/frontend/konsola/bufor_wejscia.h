// SPDX-License-Identifier: MIT
// Standard input's buffer: the platform's reader fills it when the game has
// read all it held.
#pragma once

#include <cstddef>
#include <streambuf>

template <std::size_t rozmiar>
class BuforWejscia : public std::streambuf {
public:
    BuforWejscia() { setg(bufor, bufor, bufor); }

protected:
    // Reads at most miejsce bytes into cel; 0 when the input has ended.
    virtual std::size_t wczytaj(char* cel, std::size_t miejsce) = 0;

    int_type underflow() override
    {
        if (gptr() < egptr())
            return traits_type::to_int_type(*gptr());
        const std::size_t ile = wczytaj(bufor, rozmiar);
        setg(bufor, bufor, bufor + ile);
        return ile > 0 ? traits_type::to_int_type(*gptr()) : traits_type::eof();
    }

private:
    char bufor[rozmiar];
};

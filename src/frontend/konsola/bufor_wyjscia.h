// SPDX-License-Identifier: MIT
// Standard output's buffer on a terminal or console: the game's bytes are
// gathered and handed whole to the platform's writer at every flush.
#pragma once

#include <cstddef>
#include <streambuf>

class BuforWyjscia : public std::streambuf {
public:
    static constexpr std::size_t rozmiar = 4096;

    BuforWyjscia() { setp(bufor, bufor + rozmiar); }

protected:
    // Writes at most rozmiar bytes; false when they could not all be written.
    virtual bool wypisz(const char* dane, std::size_t ile) = 0;

    int_type overflow(int_type znak) override
    {
        if (!oproznij())
            return traits_type::eof();
        if (!traits_type::eq_int_type(znak, traits_type::eof()))
            sputc(traits_type::to_char_type(znak));
        return traits_type::not_eof(znak);
    }

    int sync() override { return oproznij() ? 0 : -1; }

private:
    bool oproznij()
    {
        const bool udane = wypisz(pbase(), static_cast<std::size_t>(pptr() - pbase()));
        setp(bufor, bufor + rozmiar);
        return udane;
    }

    char bufor[rozmiar];
};

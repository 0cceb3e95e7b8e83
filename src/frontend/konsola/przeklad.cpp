// SPDX-License-Identifier: MIT
// POSIX only: the terminal's letters through iconv. A Windows console takes
// code page 852 through its own table, and the web page through its own.
#include "przeklad.h"

#include "frontend/litery.h"

#include <cstring>

#include <iconv.h>

namespace {

// False where the character set lacks the letter.
bool przelozZnak(iconv_t konwersja, unsigned char kod, char* cel, unsigned char& dlugosc)
{
    char wejscie = static_cast<char>(kod);
    char* we = &wejscie;
    std::size_t zostalo = 1;
    char* wy = cel;
    std::size_t miejsce = Przeklad::najdluzszy;
    const bool udane = iconv(konwersja, &we, &zostalo, &wy, &miejsce) != static_cast<std::size_t>(-1) && wy != cel;
    // Back to the initial shift state, so that every letter stands alone.
    iconv(konwersja, nullptr, nullptr, nullptr, nullptr);
    dlugosc = static_cast<unsigned char>(wy - cel);
    return udane;
}

} // namespace

void Przeklad::zbuduj(const char* zestawZnakow)
{
    const iconv_t konwersja = iconv_open(zestawZnakow, "CP852");
    const bool jestKonwersja = konwersja != reinterpret_cast<iconv_t>(-1);
    for (int kod = 0x80; kod < 0x100; ++kod) {
        const auto bajt = static_cast<unsigned char>(kod);
        Znak& znak = wysokie[kod - 0x80];
        if (!jestKonwersja || !przelozZnak(konwersja, bajt, znak.bajty, znak.dlugosc)) {
            znak.bajty[0] = bezOgonka(bajt);
            znak.dlugosc = 1;
        }
    }
    if (jestKonwersja)
        iconv_close(konwersja);
}

void Przeklad::przeloz(const char* cp852, std::size_t dlugosc, std::string& cel) const
{
    for (const char* znak = cp852; znak != cp852 + dlugosc; ++znak) {
        char bajty[najdluzszy];
        cel.append(bajty, przeloz(static_cast<unsigned char>(*znak), bajty));
    }
}

std::size_t Przeklad::przeloz(unsigned char kod, char* cel) const
{
    if (kod < 0x80) {
        *cel = static_cast<char>(kod);
        return 1;
    }
    const Znak& znak = wysokie[kod - 0x80];
    std::memcpy(cel, znak.bajty, znak.dlugosc);
    return znak.dlugosc;
}

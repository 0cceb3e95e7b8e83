// SPDX-License-Identifier: MIT
// POSIX only: a terminal's key, in the locale's character set. A Windows
// console and the web page hand the game whole keys of their own.
#include "klawisz.h"

#include <cstdlib>
#include <cstring>
#include <cwchar>

#include <langinfo.h>

namespace {

// The C locale's character set is ASCII, which says nothing of the bytes
// above 127 that a terminal sends; a terminal today sends UTF-8.
bool zestawAscii()
{
    const char* zestaw = nl_langinfo(CODESET);
    return std::strcmp(zestaw, "ANSI_X3.4-1968") == 0 || std::strcmp(zestaw, "ASCII") == 0
        || std::strcmp(zestaw, "US-ASCII") == 0;
}

// The length of a UTF-8 character, whatever the locale: 0 while a valid
// start is cut short, 1 for a byte that starts none or an invalid run.
std::size_t dlugoscUtf8(const unsigned char* bajty, std::size_t ile)
{
    const unsigned char pierwszy = bajty[0];
    std::size_t dlugosc = 1;
    // The second byte's range, narrower after E0, ED, F0 and F4, which
    // would otherwise start an overlong form, a surrogate or too large a
    // code point.
    unsigned char od = 0x80;
    unsigned char doBajtu = 0xBF;
    if (pierwszy >= 0xC2 && pierwszy <= 0xDF) {
        dlugosc = 2;
    } else if (pierwszy >= 0xE0 && pierwszy <= 0xEF) {
        dlugosc = 3;
        od = pierwszy == 0xE0 ? 0xA0 : 0x80;
        doBajtu = pierwszy == 0xED ? 0x9F : 0xBF;
    } else if (pierwszy >= 0xF0 && pierwszy <= 0xF4) {
        dlugosc = 4;
        od = pierwszy == 0xF0 ? 0x90 : 0x80;
        doBajtu = pierwszy == 0xF4 ? 0x8F : 0xBF;
    }
    for (std::size_t i = 1; i < dlugosc; ++i) {
        if (i >= ile)
            return 0;
        if (bajty[i] < (i == 1 ? od : 0x80) || bajty[i] > (i == 1 ? doBajtu : 0xBF))
            return 1;
    }
    return dlugosc;
}

std::size_t dlugoscZnaku(const unsigned char* bajty, std::size_t ile)
{
    if (MB_CUR_MAX == 1)
        return zestawAscii() ? dlugoscUtf8(bajty, ile) : 1;
    std::mbstate_t stan{};
    const std::size_t dlugosc = std::mbrlen(reinterpret_cast<const char*>(bajty), ile, &stan);
    if (dlugosc == static_cast<std::size_t>(-2))
        return 0;
    if (dlugosc == static_cast<std::size_t>(-1) || dlugosc == 0)
        return 1;
    return dlugosc;
}

} // namespace

std::size_t dlugoscKlawisza(const unsigned char* bajty, std::size_t ile)
{
    if (ile == 0)
        return 0;
    if (bajty[0] != 0x1B)
        return dlugoscZnaku(bajty, ile);
    if (ile < 2)
        return 0;
    if (bajty[1] == 'O')
        return ile < 3 ? 0 : 3;
    if (bajty[1] != '[') {
        const std::size_t reszta = dlugoscKlawisza(bajty + 1, ile - 1);
        return reszta == 0 ? 0 : 1 + reszta;
    }
    for (std::size_t i = 2; i < ile; ++i)
        if (bajty[i] >= 0x40 && bajty[i] <= 0x7E)
            return i + 1;
    return 0;
}

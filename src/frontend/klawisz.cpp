// SPDX-License-Identifier: MIT
#include "klawisz.h"

#include <cstdlib>
#include <cwchar>

namespace {

std::size_t dlugoscZnaku(const unsigned char* bajty, std::size_t ile)
{
    if (MB_CUR_MAX == 1)
        return 1;
    // A fresh state, since a retry passes the same bytes again from the first.
    std::mbstate_t stan{};
    const std::size_t dlugosc = std::mbrlen(reinterpret_cast<const char*>(bajty), ile, &stan);
    if (dlugosc == static_cast<std::size_t>(-2))
        return 0;
    // A bad byte or a NUL still counts as one, since 0 would mean more bytes are needed.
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
        // Alt and a key: ESC ESC [ A is 1 + 3 = 4 bytes.
        const std::size_t reszta = dlugoscKlawisza(bajty + 1, ile - 1);
        return reszta == 0 ? 0 : 1 + reszta;
    }
    // Starts past the [, itself in the final byte's range: ESC [ 1 ; 5 C gives 6.
    for (std::size_t i = 2; i < ile; ++i)
        if (bajty[i] >= 0x40 && bajty[i] <= 0x7E)
            return i + 1;
    return 0;
}

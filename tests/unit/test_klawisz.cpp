// SPDX-License-Identifier: MIT
// The key decoder of the POSIX terminal: every key it takes whole, none of
// its bytes left for the next read, and none taken before all are there.
#include "frontend/konsola/klawisz.h"

#include <gtest/gtest.h>

#include <clocale>
#include <string>

namespace {

// The character set of a locale, for one test, and the old one back after it.
class WJezyku {
public:
    explicit WJezyku(const char* jezyk) : dawny(std::setlocale(LC_CTYPE, nullptr))
    {
        EXPECT_NE(std::setlocale(LC_CTYPE, jezyk), nullptr) << jezyk;
    }
    ~WJezyku() { std::setlocale(LC_CTYPE, dawny.c_str()); }

private:
    std::string dawny;
};

std::size_t dlugosc(const std::string& bajty)
{
    return dlugoscKlawisza(reinterpret_cast<const unsigned char*>(bajty.data()), bajty.size());
}

struct Klawisz {
    const char* nazwa;
    const char* jezyk;
    std::string bajty;
    // How many of them are the key; the rest are keys of their own.
    std::size_t dlugosc;
};

TEST(Klawisz, KazdyPoczatekToZeroCalyToJegoDlugosc)
{
    const Klawisz klawisze[] = {
        {"a letter", "C.UTF-8", "a", 1},
        {"NUL, Ctrl-Space", "C.UTF-8", std::string(1, '\0'), 1},
        {"Enter", "C", "\r", 1},
        {"an arrow", "C.UTF-8", "\x1b[A", 3},
        {"Ctrl and an arrow", "C.UTF-8", "\x1b[1;5A", 6},
        {"Delete, ended by ~", "C.UTF-8", "\x1b[3~", 4},
        {"F5", "C.UTF-8", "\x1b[15~", 5},
        {"F1 as ESC O P", "C.UTF-8", "\x1bOP", 3},
        {"Alt and a digit", "C.UTF-8", "\x1b\x31", 2},
        {"Alt and a Polish letter", "C.UTF-8", "\x1b\xc5\xbc", 3},
        {"ż in UTF-8", "C.UTF-8", "\xc5\xbc", 2},
        {"the euro sign, three bytes", "C.UTF-8", "\xe2\x82\xac", 3},
        {"an emoji, four bytes", "C.UTF-8", "\xf0\x9f\x99\x82", 4},
        // The C locale's ASCII says nothing of the bytes a terminal sends
        // above 127: they are taken as UTF-8.
        {"ż in UTF-8 under the C locale", "C", "\xc5\xbc", 2},
        {"the euro sign under the C locale", "C", "\xe2\x82\xac", 3},
        {"an emoji under the C locale", "C", "\xf0\x9f\x99\x82", 4},
        // A byte that starts no character is a key of its own.
        {"a byte that starts nothing", "C.UTF-8", "\xff", 1},
        {"a lone continuation byte", "C", "\x80", 1},
        {"a start broken off", "C", "\xc5\x36", 1},
        {"an overlong form", "C", "\xc0\xbc", 1},
        {"a surrogate", "C", "\xed\xa0\x80", 1},
        {"beyond U+10FFFF", "C", "\xf4\x90\x80\x80", 1},
    };
    for (const Klawisz& klawisz : klawisze) {
        SCOPED_TRACE(klawisz.nazwa);
        const WJezyku jezyk(klawisz.jezyk);
        for (std::size_t i = 1; i < klawisz.dlugosc; ++i)
            EXPECT_EQ(dlugosc(klawisz.bajty.substr(0, i)), 0u) << i << " bytes";
        EXPECT_EQ(dlugosc(klawisz.bajty), klawisz.dlugosc);
        EXPECT_EQ(dlugosc(klawisz.bajty + "6\r"), klawisz.dlugosc);
    }
}

} // namespace

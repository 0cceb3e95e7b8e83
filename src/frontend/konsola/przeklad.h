// SPDX-License-Identifier: MIT
// The game's code page 852 bytes in another character set, as iconv names
// it: every byte above ASCII becomes its letter in that set, or the bare
// letter where the set has none.
#pragma once

#include <cstddef>
#include <string>

class Przeklad {
public:
    static constexpr std::size_t najdluzszy = 7;

    // Makes the table, once; the console passes its locale's character set.
    void zbuduj(const char* zestawZnakow);
    // The bytes of one code page 852 byte, at most najdluzszy, into cel;
    // how many.
    std::size_t przeloz(unsigned char kod, char* cel) const;
    // A whole text of code page 852 bytes, added to the end of cel.
    void przeloz(const char* cp852, std::size_t dlugosc, std::string& cel) const;

private:
    struct Znak {
        char bajty[najdluzszy];
        unsigned char dlugosc;
    };

    Znak wysokie[128]{};
};

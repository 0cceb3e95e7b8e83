// The game's code page 852 bytes in the character set of the C locale that
// is in force when the table is made: every byte above ASCII becomes its
// letter in that set, or the bare letter where the set has none.
#pragma once

#include <cstddef>

class Przeklad {
public:
    static constexpr std::size_t najdluzszy = 7;

    // Makes the table for the locale's character set, once.
    void zbuduj();
    // The bytes of one code page 852 byte, at most najdluzszy, into cel;
    // how many.
    std::size_t przeloz(unsigned char kod, char* cel) const;

private:
    struct Znak {
        char bajty[najdluzszy];
        unsigned char dlugosc;
    };

    Znak wysokie[128]{};
};

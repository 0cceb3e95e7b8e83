// SPDX-License-Identifier: MIT
#include "litery.h"

// Maps a code page 852 byte to its unaccented ASCII letter, keeping the case; ź and ż both become
// 'z'.
char bezOgonka(unsigned char kod)
{
    switch (kod) {
    case pl::z: return 'z';
    case pl::e: return 'e';
    case pl::l: return 'l';
    case pl::a: return 'a';
    case pl::s: return 's';
    case pl::c: return 'c';
    case pl::n: return 'n';
    case pl::x: return 'z';
    case pl::S: return 'S';
    case pl::o: return 'o';
    case pl::L: return 'L';
    default: return '?';
    }
}

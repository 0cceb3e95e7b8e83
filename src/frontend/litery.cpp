// SPDX-License-Identifier: MIT
#include "litery.h"

char bezOgonka(unsigned char kod)
{
    switch (kod) {
    case z: return 'z';
    case e: return 'e';
    case l: return 'l';
    case a: return 'a';
    case s: return 's';
    case c: return 'c';
    case n: return 'n';
    case x: return 'z';
    case S: return 'S';
    case o: return 'o';
    case L: return 'L';
    default: return '?';
    }
}

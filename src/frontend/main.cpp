// SPDX-License-Identifier: MIT
#include "konsola/konsola.h"
#include "menu.h"
#include "polecenie.h"

// A status of 0 or more from odpowiedzNaPolecenie ends the program before the console is touched.
int main(int argc, char* argv[])
{
    const int status = odpowiedzNaPolecenie(argc, argv);
    if (status >= 0)
        return status;
    przygotujKonsole();
    gra();
    return zamknijKonsole();
}

// SPDX-License-Identifier: MIT
#include "konsola.h"
#include "menu.h"

int main()
{
    przygotujKonsole();
    gra();
    return zamknijKonsole();
}

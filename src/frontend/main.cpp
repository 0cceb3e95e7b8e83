#include "konsola.h"
#include "menu.h"

int main()
{
    przygotujKonsole();
    const int wynik = gra();
    zamknijKonsole();
    return wynik;
}

#include "konsola.h"
#include "menu.h"

int main()
{
    przygotujKonsole();
    const int wynik = gra();
    const int stanKonsoli = zamknijKonsole();
    return wynik != 0 ? wynik : stanKonsoli;
}

// SPDX-License-Identifier: MIT
#include "ekrany.h"

#include "frontend/konsola.h"
#include "frontend/litery.h"
#include "frontend/naglowek.h"

#include <iostream>

void JakGrac()
{
    naglowek(1);
    std::cout << "Ta gra polega na odgadni" << char(e) << "ciu wylosowanej przez komputer liczby. " << std::endl;
    std::cout << " Oto instrukcja gry:" << std::endl;
    std::cout << "    - W menu wybierz tryb gry, kieruj sie poziomem trudo" << char(s) << "ci np. ......(1-100) oznacza " << std::endl;
    std::cout << " losowanie wsr" << char(o) << "d liczb od 1 do 100. " << std::endl;
    std::cout << " - Komputer od razu wylosuje liczb" << char(e) << " z zakresu. Po napisaniu liczby, je" << char(s) << "li liczba jest taka" << std::endl;
    std::cout << " sama, jak wylosowana wygrywasz. Jak twoja odpowiedz bedzie z" << char(l) << "a, dostaniesz" << std::endl;
    std::cout << " wskazowk" << char(e) << ", czy twoja odpowied" << char(x) << " byla za ma" << char(l) << "a, czy za du" << char(z) << "a." << std::endl;
    std::cout << " - Uwaga, jest bonus! Bad" << char(x) << " dobry w ta gr" << char(e) << " to dasz rad" << char(e) << "!" << std::endl;
    czekajNaKlawisz();
}

void ONas()
{
    naglowek(1);
    std::cout << "Witam, jestem Brindor, \"Szefunio\" grupy \"Pandrel\"." << std::endl;
    std::cout << " Jestem programist" << char(a) << " komputerowym. Og" << char(o) << "lnie ja pisz" << char(e) << " programy reszta si" << char(e) << " nudzi." << std::endl;
    std::cout << " Pracuje nad kilkoma grami, wi" << char(e) << "c nie mam czasu du" << char(e) << "o. Mam nadziej" << char(e) << ", " << char(z) << "e KIEDY" << char(S) << " " << std::endl;
    std::cout << " sko" << char(n) << "cz" << char(e) << " je wszystkie.  Kiedy to ja niewiem.  Moi koledzy z grupy to: Jastrel i Mobart " << std::endl;
    std::cout << " PS. Jeste" << char(s) << "my m" << char(l) << "odzi, bardzo m" << char(l) << "odzi, nasza nauczycielka od infy nie wie, co to j" << char(e) << "zyk programowania :)." << std::flush;
    czekajNaKlawisz();
}

void WersjePoprzednie()
{
    naglowek(1);
    std::cout << "Bierz" << char(a) << "ca wersja : 0.29(RadarOzovero)" << std::endl;
    std::cout << "Historia: " << std::endl;
    std::cout << " -  0.1" << std::endl;
    std::cout << "   - Jedna z najlepszych gier losowych pochodz" << char(a) << "cych z Kralewa!!!" << std::endl;
    std::cout << "   - Jeden tryb, losowanie od 1 do 1000! I na deser, mo" << char(z) << "liwa podpowied" << char(x) << "!!! " << std::endl;
    std::cout << " -   0.2(DELUXE)" << std::endl;
    std::cout << "   - Pie" << char(c) << " poziom" << char(o) << "w trudno" << char(s) << "ci " << std::endl;
    std::cout << "   - Uruchamianie gry na HAS" << char(L) << "O!" << std::endl;
    std::cout << " -   0.28(SUPERDELUXE)(Nie wypuszczono)" << std::endl;
    std::cout << "   - Polskie litery! " << std::endl;
    std::cout << "   - Naprawiono tryby, jest a" << char(z) << " sze" << char(s) << char(c) << "! " << std::endl;
    std::cout << "   - Instrukcja obs" << char(l) << "ugi! " << std::endl;
    std::cout << " -   0.29(0.3)(RadarOzovero)(Tera" << char(x) << "niejszo" << char(s) << char(c) << ")" << std::endl;
    std::cout << "   - Mo" << char(z) << "liwo" << char(s) << char(c) << " spr" << char(o) << "bowania si" << char(l) << " na swoim w" << char(l) << "asnym trybie!!!" << std::endl;
    std::cout << "   - Dodana historia tryb" << char(o) << "w!!!" << std::endl;
    czekajNaKlawisz();
}

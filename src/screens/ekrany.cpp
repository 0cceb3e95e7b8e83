// SPDX-License-Identifier: MIT
#include "ekrany.h"

#include "frontend/konsola/konsola.h"
#include "frontend/litery.h"
#include "frontend/naglowek.h"

#include <iostream>

// Shows three fixed information screens. All take the same path: naglowek(1) clears the screen and
// writes the banner, the text follows line by line, and czekajNaKlawisz holds it until a key is
// pressed. They share no state and can be called in any order. Polish letters are streamed as
// single bytes between the literals, because the game writes code page 852; a letter typed inside
// a literal would go out in the compiler's character set instead.
void JakGrac()
{
    naglowek(1);
    std::cout << "Ta gra polega na odgadni" << char(pl::e) << "ciu wylosowanej przez komputer liczby. " << std::endl;
    std::cout << " Oto instrukcja gry:" << std::endl;
    // The example range is that of maksimumProste, so a change to that constant has to be repeated
    // here by hand.
    std::cout << "    - W menu wybierz tryb gry, kieruj sie poziomem trudo" << char(pl::s) << "ci np. ......(1-100) oznacza " << std::endl;
    std::cout << " losowanie wsr" << char(pl::o) << "d liczb od 1 do 100. " << std::endl;
    std::cout << " - Komputer od razu wylosuje liczb" << char(pl::e) << " z zakresu. Po napisaniu liczby, je" << char(pl::s) << "li liczba jest taka" << std::endl;
    std::cout << " sama, jak wylosowana wygrywasz. Jak twoja odpowiedz bedzie z" << char(pl::l) << "a, dostaniesz" << std::endl;
    std::cout << " wskazowk" << char(pl::e) << ", czy twoja odpowied" << char(pl::x) << " byla za ma" << char(pl::l) << "a, czy za du" << char(pl::z) << "a." << std::endl;
    // The bonus hinted at here is the message that bonus() in losuj.cpp writes after a hit within
    // four tries.
    std::cout << " - Uwaga, jest bonus! Bad" << char(pl::x) << " dobry w ta gr" << char(pl::e) << " to dasz rad" << char(pl::e) << "!" << std::endl;
    czekajNaKlawisz();
}

void ONas()
{
    naglowek(1);
    std::cout << "Witam, jestem Brindor, \"Szefunio\" grupy \"Pandrel\"." << std::endl;
    std::cout << " Jestem programist" << char(pl::a) << " komputerowym. Og" << char(pl::o) << "lnie ja pisz" << char(pl::e) << " programy reszta si" << char(pl::e) << " nudzi." << std::endl;
    // Capital letters have codes of their own, so the case of the constant matters here, as in the
    // capital L of the version history.
    std::cout << " Pracuje nad kilkoma grami, wi" << char(pl::e) << "c nie mam czasu du" << char(pl::e) << "o. Mam nadziej" << char(pl::e) << ", " << char(pl::z) << "e KIEDY" << char(pl::S) << " " << std::endl;
    std::cout << " sko" << char(pl::n) << "cz" << char(pl::e) << " je wszystkie.  Kiedy to ja niewiem.  Moi koledzy z grupy to: Jastrel i Mobart " << std::endl;
    // Ends with a flush and no newline: the text is pushed out before the key wait, and the cursor
    // stays behind the last sentence.
    std::cout << " PS. Jeste" << char(pl::s) << "my m" << char(pl::l) << "odzi, bardzo m" << char(pl::l) << "odzi, nasza nauczycielka od infy nie wie, co to j" << char(pl::e) << "zyk programowania :)." << std::flush;
    czekajNaKlawisz();
}

void WersjePoprzednie()
{
    naglowek(1);
    // The version is plain text, not taken from KOLBRAT_WERSJA, so a new release has to change it
    // here too.
    std::cout << "Bierz" << char(pl::a) << "ca wersja : 0.29(RadarOzovero)" << std::endl;
    std::cout << "Historia: " << std::endl;
    std::cout << " -  0.1" << std::endl;
    std::cout << "   - Jedna z najlepszych gier losowych pochodz" << char(pl::a) << "cych z Kralewa!!!" << std::endl;
    std::cout << "   - Jeden tryb, losowanie od 1 do 1000! I na deser, mo" << char(pl::z) << "liwa podpowied" << char(pl::x) << "!!! " << std::endl;
    std::cout << " -   0.2(DELUXE)" << std::endl;
    std::cout << "   - Pie" << char(pl::c) << " poziom" << char(pl::o) << "w trudno" << char(pl::s) << "ci " << std::endl;
    std::cout << "   - Uruchamianie gry na HAS" << char(pl::L) << "O!" << std::endl;
    std::cout << " -   0.28(SUPERDELUXE)(Nie wypuszczono)" << std::endl;
    std::cout << "   - Polskie litery! " << std::endl;
    // Neighbouring letters are inserted one by one; joined with + they would add up to an integer
    // and print as a number.
    std::cout << "   - Naprawiono tryby, jest a" << char(pl::z) << " sze" << char(pl::s) << char(pl::c) << "! " << std::endl;
    std::cout << "   - Instrukcja obs" << char(pl::l) << "ugi! " << std::endl;
    std::cout << " -   0.29(0.3)(RadarOzovero)(Tera" << char(pl::x) << "niejszo" << char(pl::s) << char(pl::c) << ")" << std::endl;
    std::cout << "   - Mo" << char(pl::z) << "liwo" << char(pl::s) << char(pl::c) << " spr" << char(pl::o) << "bowania si" << char(pl::l) << " na swoim w" << char(pl::l) << "asnym trybie!!!" << std::endl;
    std::cout << "   - Dodana historia tryb" << char(pl::o) << "w!!!" << std::endl;
    czekajNaKlawisz();
}

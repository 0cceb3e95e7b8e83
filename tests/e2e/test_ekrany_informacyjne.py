import os
import unittest

from ekrany import EKRAN, KONIEC, MENU, START
from kolbrat import WINDOWS, Sesja, cp852, przez_potok

JAK_GRAC = (
    "Ta gra polega na odgadnięciu wylosowanej przez komputer liczby. \n"
    " Oto instrukcja gry:\n"
    "    - W menu wybierz tryb gry, kieruj sie poziomem trudości np. ......(1-100) oznacza \n"
    " losowanie wsród liczb od 1 do 100. \n"
    " - Komputer od razu wylosuje liczbę z zakresu. Po napisaniu liczby, jeśli liczba jest taka\n"
    " sama, jak wylosowana wygrywasz. Jak twoja odpowiedz bedzie zła, dostaniesz\n"
    " wskazowkę, czy twoja odpowiedź byla za mała, czy za duża.\n"
    " - Uwaga, jest bonus! Badź dobry w ta grę to dasz radę!\n"
)

O_NAS = (
    'Witam, jestem Brindor, "Szefunio" grupy "Pandrel".\n'
    " Jestem programistą komputerowym. Ogólnie ja piszę programy reszta się nudzi.\n"
    " Pracuje nad kilkoma grami, więc nie mam czasu duęo. Mam nadzieję, że KIEDYŚ \n"
    " skończę je wszystkie.  Kiedy to ja niewiem.  Moi koledzy z grupy to: Jastrel i Mobart \n"
    " PS. Jesteśmy młodzi, bardzo młodzi, nasza nauczycielka od infy nie wie, co to język programowania :)."
)

WERSJE = (
    "Bierząca wersja : 0.29(RadarOzovero)\n"
    "Historia: \n"
    " -  0.1\n"
    "   - Jedna z najlepszych gier losowych pochodzących z Kralewa!!!\n"
    "   - Jeden tryb, losowanie od 1 do 1000! I na deser, możliwa podpowiedź!!! \n"
    " -   0.2(DELUXE)\n"
    "   - Pieć poziomów trudności \n"
    "   - Uruchamianie gry na HASŁO!\n"
    " -   0.28(SUPERDELUXE)(Nie wypuszczono)\n"
    "   - Polskie litery! \n"
    "   - Naprawiono tryby, jest aż sześć! \n"
    "   - Instrukcja obsługi! \n"
    " -   0.29(0.3)(RadarOzovero)(Teraźniejszość)\n"
    "   - Możliwość spróbowania sił na swoim własnym trybie!!!\n"
    "   - Dodana historia trybów!!!\n"
)


class EkranyPrzezPotok(unittest.TestCase):
    def test_kazdy_ekran_i_powrot_do_menu(self):
        for wybor, tekst in (("6", JAK_GRAC), ("7", O_NAS), ("8", WERSJE)):
            with self.subTest(wybor=wybor):
                wynik = przez_potok(wybor + "\n0\n")
                self.assertEqual(wynik.wyjscie, cp852(START + EKRAN + tekst + EKRAN + MENU + KONIEC))
                self.assertEqual(wynik.kod, 0)


@unittest.skipIf(WINDOWS, "a pseudo-terminal is no Windows console")
class EkranyWTerminalu(unittest.TestCase):
    def test_kursor_czeka_za_usmiechem_a_strzalka_wraca_do_menu(self):
        srodowisko = dict(os.environ, LANG="C.UTF-8")
        srodowisko.pop("LC_ALL", None)
        with Sesja(terminal=True, srodowisko=srodowisko) as gra:
            gra.czekaj("     0. Wyjść\r\n")
            gra.pisz("7\r")
            gra.czekaj("programowania :).")
            self.assertEqual(gra.cisza(0.5), b"", "the screen must wait for a key")
            gra.pisz("\x1b[A")
            self.assertTrue(gra.czekaj("     0. Wyjść\r\n").endswith(gra.koduj(MENU.replace("\n", "\r\n"))))
            # Nothing of the arrow is left: the menu reads the choice as typed.
            gra.pisz("0\r")
            reszta, kod = gra.reszta()
            self.assertEqual(kod, 0)
            self.assertNotIn("Zły wybór".encode(), reszta)


if __name__ == "__main__":
    unittest.main()

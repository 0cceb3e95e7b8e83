import unittest

from ekrany import EKRAN, JAK_GRAC, KONIEC, MENU, O_NAS, START, WERSJE
from kolbrat import WINDOWS, Sesja, cp852, przez_potok, w_jezyku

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
        with Sesja(terminal=True, srodowisko=w_jezyku()) as gra:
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

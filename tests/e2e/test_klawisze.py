# SPDX-License-Identifier: MIT
"""The key that ends a screen: taken whole on a terminal, nothing of it left
for the menu; through a pipe, nothing taken at all."""

import unittest

from ekrany import EKRAN, JAK_GRAC, KONIEC, MENU, START, ZLY_WYBOR
from gracz import do_klawisza
from kolbrat import TERMINAL, WINDOWS, Sesja, cp852, przez_potok, w_jezyku

KLAWISZE = (
    ("Escape alone", b"\x1b", "C.UTF-8"),
    ("an arrow", b"\x1b[A", "C.UTF-8"),
    ("Ctrl and an arrow", b"\x1b[1;5A", "C.UTF-8"),
    ("F5", b"\x1b[15~", "C.UTF-8"),
    ("F1 as ESC O P", b"\x1bOP", "C.UTF-8"),
    ("Alt and a digit", b"\x1b1", "C.UTF-8"),
    ("a Polish letter", "ż".encode(), "C.UTF-8"),
    ("a Polish letter in the C locale", "ż".encode(), "C"),
    ("a three-byte character in the C locale", "€".encode(), "C"),
)


@unittest.skipIf(WINDOWS, "by design: the Windows console hands the game whole keys itself")
class KlawiszWTerminalu(unittest.TestCase):
    def test_klawisz_zabierany_w_calosci(self):
        for nazwa, bajty, jezyk in KLAWISZE:
            with self.subTest(nazwa), Sesja(TERMINAL, srodowisko=w_jezyku(jezyk)) as gra:
                gra.czekaj("     0. Wyj")
                do_klawisza(gra)
                gra.pisz(bajty)
                gra.czekaj("     0. Wyj")
                # The choice is read as typed: nothing of the key before it.
                gra.pisz("0\r")
                reszta, kod = gra.reszta()
                self.assertEqual(kod, 0)
                for zly_wybor in ("Zły wybór!", "Zly wybor!"):
                    self.assertNotIn(zly_wybor.encode(), reszta)


    def test_co_przyszlo_za_klawiszem_czeka_na_menu(self):
        # Typed together, as a quick hand or a paste does: the key ends the
        # wait and the choice after it reaches the menu.
        with Sesja(TERMINAL, srodowisko=w_jezyku()) as gra:
            gra.czekaj("     0. Wyj")
            do_klawisza(gra)
            gra.pisz(b"\x1b[A0\r")
            # The game ends on the 0 alone, typed with no further key.
            reszta, kod = gra.reszta()
            self.assertEqual(kod, 0)
            self.assertNotIn("Zły wybór!".encode(), reszta)


class KlawiszPrzezPotok(unittest.TestCase):
    def test_czekanie_na_klawisz_niczego_nie_zabiera(self):
        wynik = przez_potok("6x\n0\n")
        self.assertEqual(wynik.wyjscie, cp852(START + EKRAN + JAK_GRAC + EKRAN + MENU + ZLY_WYBOR
                                              + EKRAN + MENU + KONIEC))


if __name__ == "__main__":
    unittest.main()

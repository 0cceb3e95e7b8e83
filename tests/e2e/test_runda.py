# SPDX-License-Identifier: MIT
import unittest

from ekrany import KONIEC, MENU
from gracz import zagraj_runde
from kolbrat import Sesja


class RundaPrzezPotok(unittest.TestCase):
    """Whole rounds through a pipe, every screen checked."""

    def test_tryb_prosty(self):
        zagraj_runde(self, "1", 100)

    def test_tryb_sredni(self):
        zagraj_runde(self, "2", 1000)

    def test_tryb_sredniozaawansowany(self):
        zagraj_runde(self, "3", 10000)

    def test_przerwana_runda_konczy_gre_bez_klawisza(self):
        with Sesja() as gra:
            gra.czekaj(MENU)
            gra.pisz("1\n50000\n")
            gra.czekaj("jescze raz: \n")
            gra.bez_klawiatury()
            self.assertEqual(gra.reszta(), (gra.koduj(KONIEC), 0))


if __name__ == "__main__":
    unittest.main()

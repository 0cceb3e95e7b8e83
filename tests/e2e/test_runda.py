# SPDX-License-Identifier: MIT
import time
import unittest

from ekrany import KONIEC, MENU, otwarcie
from gracz import zagraj_runde, zgaduj
from kolbrat import Sesja


def pierwsza_liczba(ziarno):
    """The generator's first value after its seed: that of the Windows C
    runtime, which the game's generator follows."""
    return ((ziarno * 214013 + 2531011) % 2 ** 32 >> 16) & 0x7FFF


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


    def test_kazda_runda_losuje_z_czasu_kalendarzowego(self):
        # Two rounds in different seconds: each number is the one that the
        # calendar time of its start, as the seed, draws.
        with Sesja() as gra:
            gra.czekaj(MENU)
            ziarna = []
            for _ in range(2):
                przed = int(time.time())
                gra.pisz("3\n")
                gra.czekaj(otwarcie(1, 10000))
                po = int(time.time())
                liczba, proby = zgaduj(self, gra, 1, 10000)
                # The C library's time() reads a coarse clock, a tick behind
                # this one: at a second's turn it may still give the last.
                mozliwe = {ziarno: 1 + pierwsza_liczba(ziarno) % 10000 for ziarno in range(przed - 1, po + 1)}
                self.assertIn(liczba, mozliwe.values(), "no seed from %d to %d draws %d" % (przed, po, liczba))
                ziarna.append([z for z, l in mozliwe.items() if l == liczba])
                gra.czekaj(MENU)
                time.sleep(max(0.0, po + 1.05 - time.time()))
            self.assertNotEqual(ziarna[0], ziarna[1])
            gra.pisz("0\n")
            self.assertEqual(gra.reszta(), (gra.koduj(KONIEC), 0))


if __name__ == "__main__":
    unittest.main()

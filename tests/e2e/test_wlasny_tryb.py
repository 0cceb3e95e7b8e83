# SPDX-License-Identifier: MIT
import time
import unittest

from ekrany import CZY_ZNIKA, EKRAN, KONIEC, MENU, SEKUNDY, START, dolna, gorna, otwarcie
from gracz import zgaduj
from kolbrat import Sesja


class WlasnyTrybPrzezPotok(unittest.TestCase):
    def test_cala_sesja_od_pytan_do_trafienia(self):
        with Sesja() as gra:
            self.assertEqual(gra.czekaj(MENU), gra.koduj(START))
            pytania = (
                ("5", CZY_ZNIKA),
                ("t", SEKUNDY),
                ("1", EKRAN + dolna()),
                ("10", EKRAN + gorna(10)),
            )
            for odpowiedz, pytanie in pytania:
                gra.pisz(odpowiedz + "\n")
                self.assertEqual(gra.czekaj(pytanie), gra.koduj(pytanie))
            gra.pisz("20\n")
            self.assertEqual(gra.czekaj("odgadnać: \n"), gra.koduj(otwarcie(10, 20)))
            poczatek = time.monotonic()
            _, proby = zgaduj(self, gra, 10, 20, znikaja=True, po_czasie=1)
            self.assertGreaterEqual(time.monotonic() - poczatek, proby - 1)
            self.assertEqual(gra.czekaj(MENU), gra.koduj(EKRAN + MENU))
            gra.pisz("0\n")
            self.assertEqual(gra.reszta(), (gra.koduj(KONIEC), 0))


if __name__ == "__main__":
    unittest.main()

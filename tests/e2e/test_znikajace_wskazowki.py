# SPDX-License-Identifier: MIT
import unittest

from ekrany import (CZY_ZNIKA, EKRAN, KONIEC, MENU, PAUZY, PONOWNIE, SEKUNDY, START, ZA_DUZA, ZA_MALA,
                    dolna, gorna, otwarcie)
from kolbrat import Sesja

# The modes whose hints are wiped: what reaches the round's first guess, the
# round's opening screen, and how long a hint stays, in seconds.
TRYBY = (
    ("the memory mode", "4\n", otwarcie(1, 10000), PAUZY["pamiec"]),
    ("the hidden mode", "19\n", otwarcie(1, 3000000), PAUZY["ukryty"]),
    ("a custom round of 0 seconds", "5\nt\n0\n1\n100\n",
     CZY_ZNIKA + SEKUNDY + EKRAN + dolna() + EKRAN + gorna(1) + otwarcie(1, 100), 0),
)

# Too large and too small for any number these rounds draw: the hidden mode
# announces 1 to 3000000 but never draws above 32768.
STRZALY = (("32769", ZA_DUZA), ("0", ZA_MALA))


class ZnikajaceWskazowki(unittest.TestCase):
    """Every hint stays for its time, then the screen is cleared down to the
    banner and the try-again line; the end of input then ends the game."""

    def test_wskazowka_trwa_swoj_czas_i_znika(self):
        for tryb, wejscie, otwarcie_rundy, sekundy in TRYBY:
            with self.subTest(tryb), Sesja() as gra:
                self.assertEqual(gra.czekaj(MENU), gra.koduj(START))
                gra.pisz(wejscie)
                self.assertEqual(gra.czekaj("odgadnać: \n"), gra.koduj(otwarcie_rundy))
                for strzal, wskazowka in STRZALY:
                    gra.pisz(strzal + "\n")
                    self.assertEqual(gra.czekaj(wskazowka), gra.koduj(wskazowka))
                    if sekundy > 0:
                        self.assertEqual(gra.cisza(sekundy - 0.25), b"", "the hint was wiped too early")
                    self.assertEqual(gra.czekaj(PONOWNIE, limit=1), gra.koduj(EKRAN + PONOWNIE))
                gra.bez_klawiatury()
                self.assertEqual(gra.reszta(), (gra.koduj(KONIEC), 0))


if __name__ == "__main__":
    unittest.main()

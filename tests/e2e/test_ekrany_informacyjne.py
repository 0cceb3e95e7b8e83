# SPDX-License-Identifier: MIT
import unittest

from ekrany import EKRAN, JAK_GRAC, KONIEC, MENU, O_NAS, START, WERSJE
from kolbrat import cp852, przez_potok


class EkranyPrzezPotok(unittest.TestCase):
    def test_kazdy_ekran_i_powrot_do_menu(self):
        for wybor, tekst in (("6", JAK_GRAC), ("7", O_NAS), ("8", WERSJE)):
            with self.subTest(wybor=wybor):
                wynik = przez_potok(wybor + "\n0\n")
                self.assertEqual(wynik.wyjscie, cp852(START + EKRAN + tekst + EKRAN + MENU + KONIEC))
                self.assertEqual(wynik.kod, 0)


if __name__ == "__main__":
    unittest.main()

# SPDX-License-Identifier: MIT
import os
import re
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


ZRODLA = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..")
LICZBY = {2: ("dwa", "two"), 3: ("trzy", "three"), 4: ("cztery", "four"), 5: ("pięć", "five")}


class OpisyEkranow(unittest.TestCase):
    def test_opisy_gry_licza_tyle_ekranow_ile_menu(self):
        # The menu's screens are its "Zobaczyć" choices; each document that
        # counts them counts as many, in its own language.
        ile = len(re.findall(r"^ +\d+\. Zobaczyć", MENU, re.M))
        polska, angielska = LICZBY[ile]
        for plik, slowa in (("README.md", [angielska + " information screens"]),
                            ("data/CZYTAJ.txt", [polska + " ekrany informacyjne"]),
                            ("data/org.kolbrat.Kolbrat.metainfo.xml",
                             [angielska + " information screens", polska + " ekrany informacyjne"])):
            with self.subTest(plik), open(os.path.join(ZRODLA, plik), encoding="utf-8") as dokument:
                tekst = re.sub(r"\s+", " ", dokument.read())
                for slowo in slowa:
                    self.assertTrue(slowo in tekst, "no '%s' in %s" % (slowo, plik))


if __name__ == "__main__":
    unittest.main()

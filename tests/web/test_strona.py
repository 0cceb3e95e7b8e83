# SPDX-License-Identifier: MIT
"""The game in the browser, as a player sees it in the page's terminal."""

import os
import shutil
import unittest

from selenium.webdriver.common.keys import Keys

from ekrany import BANER, EKRAN, JAK_GRAC, MENU, PONOWNIE, ZA_DUZA, na_ekranie, otwarcie
from gracz import zgaduj_na_ekranie
from strona import Serwer, Strona, przegladarka

STRONA = os.environ.get("KOLBRAT_STRONA", "")


class GraWPrzegladarce(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.serwer = Serwer(STRONA)
        cls.driver = przegladarka()

    @classmethod
    def tearDownClass(cls):
        cls.driver.quit()
        shutil.rmtree(cls.driver.profil, ignore_errors=True)
        cls.serwer.zamknij()

    def setUp(self):
        self.strona = Strona(self.driver, self.serwer.adres)
        self.strona.ekran(na_ekranie(BANER + MENU))

    def tearDown(self):
        # Nothing wrong said in the browser's console, and nothing loaded but
        # from the page's own server.
        bledy = [wpis for wpis in self.driver.get_log("browser") if wpis["level"] in ("SEVERE", "WARNING")]
        self.assertEqual(bledy, [])
        adresy = self.driver.execute_script(
            "return performance.getEntriesByType('resource').map(e => e.name).concat([location.href])")
        self.assertEqual([a for a in adresy if not a.startswith(self.serwer.adres)], [])

    def test_menu_z_polskimi_literami_i_tytul_karty(self):
        self.assertEqual(self.strona.tytul(), "Kolbrat 0.3 Radar Ozovero")

    def test_pomylka_poprawiona_backspacem(self):
        self.strona.pisz("7")
        self.strona.ekran(na_ekranie(BANER + MENU + "7"))
        self.strona.pisz(Keys.BACKSPACE)
        self.strona.ekran(na_ekranie(BANER + MENU))
        self.strona.pisz("6\r")
        self.strona.ekran(na_ekranie(EKRAN + JAK_GRAC))

    def test_ekran_informacyjny_i_strzalka_z_powrotem_do_menu_a_zero_konczy(self):
        self.strona.pisz("6\r")
        self.strona.ekran(na_ekranie(EKRAN + JAK_GRAC))
        self.strona.pisz(Keys.ARROW_UP)
        self.strona.ekran(na_ekranie(EKRAN + MENU))
        # Nothing of the arrow is left: the menu reads the choice as typed.
        self.strona.pisz("0\r")
        self.strona.ekran(na_ekranie(BANER))
        self.assertTrue(self.strona.zakonczona())
        self.assertEqual(self.strona.tytul(), "Kolbrat")

    def test_runda_po_polowie_z_wskazowek_na_ekranie(self):
        self.strona.pisz("1\r")
        self.strona.ekran(na_ekranie(otwarcie(1, 100)))
        liczba, proby = zgaduj_na_ekranie(self, self.strona, 1, 100)
        self.assertTrue(1 <= liczba <= 100)
        self.assertLessEqual(proby, 7)
        self.strona.pisz("x")
        self.strona.ekran(na_ekranie(EKRAN + MENU))

    def test_tryb_pamieci_zaciera_wskazowke_po_dwoch_sekundach(self):
        self.strona.pisz("4\r")
        self.strona.ekran(na_ekranie(otwarcie(1, 10000)))
        self.strona.pisz("32769\r")
        wskazowka = na_ekranie(otwarcie(1, 10000) + "32769\n" + ZA_DUZA)
        self.strona.ekran(wskazowka)
        self.strona.driver.implicitly_wait(0)
        for _ in range(17):
            self.assertEqual(self.strona.wiersze(), wskazowka, "the hint was wiped too early")
            self.strona.driver.execute_async_script("setTimeout(arguments[0], 100)")
        self.strona.ekran(na_ekranie(EKRAN + PONOWNIE), limit=1)


if __name__ == "__main__":
    unittest.main()

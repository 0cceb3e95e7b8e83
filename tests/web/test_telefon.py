# SPDX-License-Identifier: MIT
"""The game on a phone: a touch screen of 390 by 844 CSS pixels, played on
the page's keypad alone, with a screen reader listening."""

import unittest

from ekrany import BANER, EKRAN, MENU, na_ekranie, otwarcie
from gracz import zgaduj_na_ekranie
from strona import TestStrony, emuluj


class Sluchacz:
    """The player's taps, and what a screen reader says after each guess:
    the live region ends with the game's whole answer to it, with nothing
    before but the last digits of the guess (each tap empties it, and its
    key is read out as the key)."""

    def __init__(self, test, strona):
        self.test, self.strona = test, strona

    def pisz(self, tekst):
        self.strzal = tekst.rstrip("\r")
        self.strona.stukaj(tekst)

    def ktory_ekran(self, moznosci):
        odpowiedz = self.strona.ktory_ekran(moznosci)
        slychac = self.strona.czekaj_az(
            "const tekst = document.querySelector('.live-region').textContent;"
            "return tekst.endsWith(arguments[0]) && tekst;", "\n" + odpowiedz, limit=3)
        self.test.assertTrue(self.strzal.endswith(slychac[:-len(odpowiedz) - 1]), slychac)
        return odpowiedz


class NaTelefonie(TestStrony):
    @classmethod
    def setUpClass(cls):
        super().setUpClass()
        emuluj(cls.driver, 390, 844, skala=3, dotyk=True)

    def setUp(self):
        self.otworz(na_ekranie(BANER + MENU))

    def test_klawisze_gry_po_polsku_i_na_palec(self):
        klawisze = self.driver.execute_script("""
            return [...document.querySelectorAll('#klawiatura button')].map((b) => {
              const r = b.getBoundingClientRect();
              return [b.dataset.klawisz || b.id, b.getAttribute('aria-label') || b.textContent,
                      Math.round(r.width), Math.round(r.height), r.top >= 0 && r.bottom <= innerHeight];
            });""")
        self.assertEqual([(k[0], k[1]) for k in klawisze], [
            ("1", "1"), ("2", "2"), ("3", "3"), ("4", "4"), ("5", "5"), ("6", "6"), ("7", "7"), ("8", "8"),
            ("9", "9"), ("0", "0"), ("-", "minus"), ("t", "t (tak)"), ("n", "n (nie)"),
            ("Backspace", "Usuń ostatni znak"), ("Enter", "Enter"), ("systemowa", "klawiatura")])
        for klawisz, _, szerokosc, wysokosc, widac in klawisze:
            with self.subTest(klawisz=klawisz):
                self.assertGreaterEqual(min(szerokosc, wysokosc), 44)
                self.assertTrue(widac)

    def test_stukniecie_w_terminal_nie_wysuwa_klawiatury_systemowej_a_przycisk_tak(self):
        pole = "document.querySelector('.xterm-helper-textarea')"
        self.strona.dotknij(".xterm-screen")
        self.assertEqual(self.driver.execute_script("return [document.activeElement === %s, %s.inputMode]" % (pole, pole)),
                         [True, "none"])
        self.strona.dotknij("#systemowa")
        self.assertEqual(self.driver.execute_script(
            "return [document.activeElement === %s, %s.inputMode, document.getElementById('systemowa').ariaPressed]"
            % (pole, pole)), [True, "text", "true"])
        self.strona.dotknij("#systemowa")
        self.assertEqual(self.driver.execute_script("return [%s.inputMode, document.getElementById('systemowa').ariaPressed]"
                                                    % pole), ["none", "false"])

    def test_poprawka_na_klawiaturze_ekranowej(self):
        self.strona.stukaj("7")
        self.strona.ekran(na_ekranie(BANER + MENU + "7"))
        self.strona.stukaj("\x7f1\r")
        self.strona.ekran(na_ekranie(otwarcie(1, 100)))

    def test_cala_runda_na_klawiaturze_ekranowej_slyszana_przez_czytnik(self):
        # 1..10000 takes up to 14 guesses: far more lines than the twenty
        # the live region would take without being emptied.
        self.strona.stukaj("3\r")
        self.strona.ekran(na_ekranie(otwarcie(1, 10000)))
        # The player listens to the round's opening before the first guess.
        self.strona.czekaj_az("return document.querySelector('.live-region').textContent.endsWith(arguments[0])",
                              otwarcie(1, 10000).rsplit("!\n", 1)[1])
        liczba, proby = zgaduj_na_ekranie(self, Sluchacz(self, self.strona), 1, 10000)
        self.assertTrue(1 <= liczba <= 10000)
        # Enter serves as the key that ends the round.
        self.strona.stukaj("\r")
        self.strona.ekran(na_ekranie(EKRAN + MENU))


if __name__ == "__main__":
    unittest.main()

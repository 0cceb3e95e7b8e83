# SPDX-License-Identifier: MIT
"""The whole terminal on every screen: all 80 columns and 25 rows visible
without scrolling, as large as the window allows, from a small phone to a
large monitor, refitted as the window changes."""

import unittest

from ekrany import BANER, MENU, na_ekranie
from strona import TestStrony, emuluj

# A font of 32 px is the page's upper limit.
NAJWIEKSZA_CZCIONKA = 32

# Width and height in CSS pixels, device pixel ratio, touch screen.
EKRANY = [
    ("phone in portrait", 390, 844, 3, True),
    ("phone turned to landscape", 844, 390, 3, True),
    ("small phone", 320, 568, 2, True),
    ("1280x800 at 200 % zoom", 640, 400, 2, False),
    ("laptop", 1280, 800, 1, False),
    ("large screen", 1920, 1080, 1, False),
]

POMIAR = """
    const ekran = document.querySelector('.xterm-screen').getBoundingClientRect();
    const pole = document.getElementById('terminal');
    const klawiatura = document.getElementById('klawiatura').getBoundingClientRect();
    return {
      ekran: [ekran.left, ekran.top, ekran.right, ekran.bottom],
      okno: [innerWidth, innerHeight],
      strona: [document.documentElement.scrollWidth, document.documentElement.scrollHeight],
      pole: [pole.clientWidth, pole.clientHeight],
      klawiatura: klawiatura.height > 0 ? [klawiatura.left, klawiatura.top, klawiatura.right, klawiatura.bottom] : null,
      czcionka: parseFloat(getComputedStyle(document.querySelector('.xterm-rows')).fontSize),
    };"""


def zachodza(a, b):
    """Whether two rectangles, [left, top, right, bottom], overlap."""
    return a[0] < b[2] and b[0] < a[2] and a[1] < b[3] and b[1] < a[3]


class Dopasowanie(TestStrony):
    def test_caly_terminal_widac_i_jest_najwiekszy_jaki_sie_miesci(self):
        self.otworz(na_ekranie(BANER + MENU))
        for nazwa, szerokosc, wysokosc, skala, dotyk in EKRANY:
            with self.subTest(nazwa):
                emuluj(self.driver, szerokosc, wysokosc, skala, dotyk)
                # Refitted when the window has settled: the same figures twice.
                poprzedni = None
                while (pomiar := self.driver.execute_script(POMIAR)) != poprzedni:
                    poprzedni = pomiar
                    self.driver.execute_async_script("requestAnimationFrame(() => setTimeout(arguments[0], 50))")
                lewo, gora, prawo, dol = pomiar["ekran"]
                self.assertEqual(pomiar["okno"], [szerokosc, wysokosc])
                self.assertEqual(pomiar["strona"], [szerokosc, wysokosc], "the page scrolls")
                self.assertTrue(lewo >= 0 and gora >= 0 and prawo <= szerokosc and dol <= wysokosc, pomiar)
                if dotyk:
                    self.assertFalse(zachodza(pomiar["ekran"], pomiar["klawiatura"]), "the keypad covers the terminal")
                else:
                    self.assertIsNone(pomiar["klawiatura"])
                # As large as it fits: the font at its limit, or the terminal
                # filling its box across or down.
                wypelnia = max((prawo - lewo) / pomiar["pole"][0], (dol - gora) / pomiar["pole"][1])
                self.assertTrue(pomiar["czcionka"] == NAJWIEKSZA_CZCIONKA or wypelnia >= 0.85, pomiar)
        self.assertEqual(self.strona.wiersze(), na_ekranie(BANER + MENU))


if __name__ == "__main__":
    unittest.main()

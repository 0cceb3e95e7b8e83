# SPDX-License-Identifier: MIT
"""The game's text as the page's own on every screen: large enough to read
on a phone, growing on large screens but never so far that a browser's
zoom stops enlarging it, and never wider than the window."""

import unittest

from ekrany import BANER, MENU, na_ekranie
from strona import TestStrony, emuluj

POMIAR = """
    const gra = document.getElementById('gra');
    return {
      czcionka: parseFloat(getComputedStyle(gra).fontSize),
      okno: innerWidth,
      strona: document.documentElement.scrollWidth,
      tekst: [gra.scrollWidth, gra.clientWidth],
    };"""

# Width and height in CSS pixels, device pixel ratio, touch screen.
TELEFONY = [
    ("small phone", 320, 568, 2),
    ("phone", 360, 780, 3),
    ("phone", 390, 844, 3),
    ("large phone", 412, 915, 2.6),
    ("phone turned to landscape", 844, 390, 3),
    ("tablet", 820, 1180, 2),
]
EKRANY = [("laptop", 1280, 800), ("large screen", 1920, 1080), ("very large screen", 2560, 1440)]


class Rozmiar(TestStrony):
    def setUp(self):
        super().setUp()
        self.otworz(na_ekranie(BANER + MENU))

    def zmierz(self, szerokosc, wysokosc, skala=1, dotyk=False):
        emuluj(self.driver, szerokosc, wysokosc, skala, dotyk)
        self.driver.execute_async_script("requestAnimationFrame(() => setTimeout(arguments[0]))")
        pomiar = self.driver.execute_script(POMIAR)
        self.assertEqual(pomiar["okno"], szerokosc)
        self.assertLessEqual(pomiar["strona"], szerokosc, "the page scrolls sideways")
        self.assertLessEqual(pomiar["tekst"][0], pomiar["tekst"][1], "the text scrolls sideways")
        return pomiar["czcionka"]

    def test_na_telefonie_co_najmniej_16_pikseli_bez_przewijania_w_bok(self):
        for nazwa, szerokosc, wysokosc, skala in TELEFONY:
            with self.subTest(nazwa, szerokosc=szerokosc):
                self.assertGreaterEqual(self.zmierz(szerokosc, wysokosc, skala, dotyk=True), 16)

    def test_rosnie_na_duzym_ekranie_a_powiekszenie_200_procent_wciaz_powieksza(self):
        telefon = self.zmierz(390, 844, 3, dotyk=True)
        for nazwa, szerokosc, wysokosc in EKRANY:
            with self.subTest(nazwa):
                wlasny = self.zmierz(szerokosc, wysokosc)
                self.assertGreater(wlasny, telefon)
                # At 200 % the window has half the CSS pixels: the text may
                # shrink in CSS pixels, but stays at least 0.8 of its size.
                powiekszony = self.zmierz(szerokosc // 2, wysokosc // 2, 2)
                self.assertGreaterEqual(powiekszony / wlasny, 0.8, (wlasny, powiekszony))

    def test_wszystko_rosnie_z_czcionka_przegladarki(self):
        # The browser's default font raised from 16 to 24 px: the text, the
        # keypad's labels and its keys grow with it.
        rozmiary = """
            const styl = (e) => getComputedStyle(e);
            const przycisk = document.querySelector('#klawiatura button');
            const r = przycisk.getBoundingClientRect();
            return [parseFloat(styl(document.getElementById('gra')).fontSize), parseFloat(styl(przycisk).fontSize),
                    r.width, r.height, parseFloat(styl(document.getElementById('klawiatura')).gap)];"""
        emuluj(self.driver, 390, 844, 3, dotyk=True)
        przed = self.zmierzone(rozmiary, 16)
        po = self.zmierzone(rozmiary, 24)
        for nazwa, a, b in zip(("text", "key label", "key width", "key height", "gap"), przed, po):
            with self.subTest(nazwa):
                self.assertGreaterEqual(b / a, 1.3, (a, b))

    def test_liczby_nigdy_nie_dzielone_miedzy_wiersze(self):
        # A 320 px screen with the browser's font at 24 px: the menu's words
        # do not fit its lines and are broken, but never inside a number.
        emuluj(self.driver, 320, 640, 2, dotyk=True)
        rozdzielone = self.zmierzone("""
            const rozdzielone = [];
            const spacer = document.createTreeWalker(document.getElementById('dziennik'), NodeFilter.SHOW_TEXT);
            while (spacer.nextNode()) {
              const wezel = spacer.currentNode;
              for (const liczba of wezel.data.matchAll(/\\d+/g)) {
                const zakres = document.createRange();
                zakres.setStart(wezel, liczba.index);
                zakres.setEnd(wezel, liczba.index + liczba[0].length);
                if (new Set([...zakres.getClientRects()].map((r) => Math.round(r.top))).size > 1)
                  rozdzielone.push(liczba[0]);
              }
            }
            return rozdzielone;""", 24)
        self.assertEqual(rozdzielone, [])

    def zmierzone(self, skrypt, czcionka):
        self.driver.execute_cdp_cmd("Page.setFontSizes", {"fontSizes": {"standard": czcionka, "fixed": czcionka}})
        self.driver.execute_async_script("requestAnimationFrame(() => setTimeout(arguments[0]))")
        return self.driver.execute_script(skrypt)


if __name__ == "__main__":
    unittest.main()

# SPDX-License-Identifier: MIT
"""When the game cannot start or go on: a script of the site missing on the
server, answered with a host's HTML page, cut short or doing nothing, a
browser without WebAssembly, the page's own code failing mid-game. The
player reads why, in Polish, in place of the game, within 5 seconds, and
the keypad goes."""

import shutil
import unittest

from ekrany import BANER, MENU, na_ekranie
from strona import Strona, TestStrony, emuluj, przegladarka

NIE_DOTARL = ("Nie udało się wczytać gry (plik %s nie dotarł albo jest uszkodzony). "
              "Sprawdź połączenie z siecią i odśwież stronę.")
BEZ_WASM = ("Ta przeglądarka nie obsługuje WebAssembly, bez którego gra nie działa. "
            "Otwórz stronę w nowszej przeglądarce.")
NIE_RUSZYLA = "Gra nie uruchomiła się. Odśwież stronę, by spróbować jeszcze raz."
PRZERWANA = "Gra przerwała działanie z powodu błędu. Odśwież stronę, by zagrać od nowa."

WCZYTUJE = "Gra wciąż się wczytuje. Jeśli nic się nie zmienia, sprawdź połączenie z siecią i odśwież stronę."
WCZYTUJE_WIDAC = """
    const wiesc = document.getElementById('wiesc');
    return wiesc && !wiesc.hidden && wiesc.querySelector('button').textContent === 'Odśwież stronę'
      && document.getElementById('wiesc-tekst').textContent;"""

# What a host answers for a file it does not have, with its own status 200.
STRONA_HOSTA = (b"<!DOCTYPE html><html lang=\"en\"><head><title>Not found</title></head>"
                b"<body><h1>Nothing here</h1></body></html>", "text/html; charset=utf-8")
SKRYPTY = ["konsola.js", "widok.js", "edytor.js", "klawiatura.js", "offline.js", "kolbrat.js"]

KOMUNIKAT = """
    const blad = document.getElementById('blad');
    const widac = (id) => getComputedStyle(document.getElementById(id)).display !== 'none';
    return !blad.hidden && !widac('gra') && !widac('klawiatura') && blad.textContent;"""


class BezGry(TestStrony):
    def setUp(self):
        super().setUp()
        # A touch screen, where the keypad would show.
        emuluj(self.driver, 390, 844, 3, dotyk=True)

    def sprawdz_konsole(self):
        # The browser reports the failures itself; that is the case.
        self.driver.get_log("browser")

    def komunikat(self, przed_strona=""):
        self.od_nowa()
        skrypt = self.driver.execute_cdp_cmd("Page.addScriptToEvaluateOnNewDocument", {"source": przed_strona})
        try:
            self.strona = Strona(self.driver, self.serwer.adres)
            return self.strona.czekaj_az(KOMUNIKAT, limit=5)
        finally:
            self.driver.execute_cdp_cmd("Page.removeScriptToEvaluateOnNewDocument", skrypt)
            self.serwer.brakujace, self.serwer.zamiast = set(), {}

    def test_komunikat_zamiast_gry(self):
        with open(self.serwer.katalog + "/kolbrat.js", "rb") as plik:
            kolbrat_js = plik.read()
        przypadki = [("%s missing" % plik, {plik}, {}, NIE_DOTARL % ("konsola.js" if plik != "kolbrat.js" else plik))
                     for plik in ("konsola.js", "widok.js", "kolbrat.js")]
        przypadki += [("%s an HTML page" % plik, set(), {plik: STRONA_HOSTA},
                       NIE_DOTARL % ("konsola.js" if plik != "kolbrat.js" else plik)) for plik in SKRYPTY]
        przypadki += [
            ("kolbrat.wasm missing", {"kolbrat.wasm"}, {}, NIE_DOTARL % "kolbrat.wasm"),
            ("kolbrat.wasm an HTML page", set(), {"kolbrat.wasm": STRONA_HOSTA}, NIE_DOTARL % "kolbrat.wasm"),
            ("kolbrat.js cut short", set(), {"kolbrat.js": kolbrat_js[:len(kolbrat_js) // 2]}, NIE_DOTARL % "kolbrat.js"),
            ("kolbrat.js doing nothing", set(), {"kolbrat.js": b"\n"}, NIE_RUSZYLA),
        ]
        for nazwa, brakujace, zamiast, komunikat in przypadki:
            with self.subTest(nazwa):
                self.serwer.brakujace, self.serwer.zamiast = brakujace, zamiast
                self.assertEqual(self.komunikat(), komunikat)

    def test_skrypt_ktorego_serwer_nie_wysyla(self):
        # The request taken and never answered: the page's load never comes,
        # and the player is told that the game is still loading.
        self.driver.quit()
        self.driver = przegladarka("none")
        self.addCleanup(shutil.rmtree, self.driver.profil, ignore_errors=True)
        self.addCleanup(self.driver.quit)
        for plik in ("widok.js", "kolbrat.js"):
            with self.subTest(plik):
                self.od_nowa()
                self.serwer.wstrzymane = {plik}
                try:
                    self.strona = Strona(self.driver, self.serwer.adres)
                    self.assertEqual(self.strona.czekaj_az(WCZYTUJE_WIDAC, limit=12), WCZYTUJE)
                finally:
                    self.serwer.wstrzymane = set()

    def test_przegladarka_bez_webassembly(self):
        self.assertEqual(self.komunikat("delete window.WebAssembly;"), BEZ_WASM)

    def test_blad_strony_w_czasie_gry(self):
        # A fault planted in the page's own output code: it fails the second
        # time it shows what the game wrote, once the menu is up.
        with open(self.serwer.katalog + "/widok.js", encoding="utf-8") as plik:
            widok = plik.read().replace("export function pokaz() {", "let ile = 0;\nexport function pokaz() {\n"
                                        "  if (++ile > 1) throw new Error('planted');")
        self.od_nowa()
        self.serwer.zamiast = {"widok.js": widok.encode()}
        try:
            self.strona = Strona(self.driver, self.serwer.adres)
            self.strona.ekran(na_ekranie(BANER + MENU))
            self.strona.stukaj("6\r")
            self.assertEqual(self.strona.czekaj_az(KOMUNIKAT, limit=5), PRZERWANA)
        finally:
            self.serwer.zamiast = {}


if __name__ == "__main__":
    unittest.main()

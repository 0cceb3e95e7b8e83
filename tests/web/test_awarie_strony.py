# SPDX-License-Identifier: MIT
"""When the game cannot start or go on: a script of the site missing on the
server, answered with a host's HTML page, cut short or doing nothing, a
browser without WebAssembly, a server's security policy that forbids it,
the page's own code failing mid-game. The player reads why, in Polish, in
place of the game, within 5 seconds, with a key that loads the page again
where that may help, and the keypad goes."""

import re
import shutil
import time
import unittest

from selenium.webdriver.common.by import By

from ekrany import BANER, MENU, na_ekranie
from strona import NGINX_STRONY, Strona, TestStrony, emuluj, przegladarka, wydanie

NIE_DOTARL = ("Nie udało się wczytać gry (plik %s nie dotarł albo jest uszkodzony). "
              "Sprawdź połączenie z siecią i odśwież stronę.")
# A file that came, but is not the release's: no word of the network.
OBCY = ("Plik %s na serwerze nie jest tym, z którym wydano tę stronę "
        "(może właśnie trwa wgrywanie nowej wersji gry). Odśwież stronę za chwilę.")
BEZ_WASM = ("Ta przeglądarka nie obsługuje WebAssembly, bez którego gra nie działa. "
            "Otwórz stronę w nowszej przeglądarce.")
NIE_RUSZYLA = "Gra nie uruchomiła się. Odśwież stronę, by spróbować jeszcze raz."
PRZERWANA = "Gra przerwała działanie z powodu błędu. Odśwież stronę, by zagrać od nowa."
ZABRONIONA = ("Zasady bezpieczeństwa, które serwer nadał tej stronie, nie pozwalają uruchomić gry: "
              "zabraniają WebAssembly. Właściciel strony może na nie zezwolić ('wasm-unsafe-eval').")

WCZYTUJE = "Gra wciąż się wczytuje. Jeśli nic się nie zmienia, sprawdź połączenie z siecią i odśwież stronę."
WCZYTUJE_WIDAC = """
    const wiesc = document.getElementById('wiesc');
    return wiesc && !wiesc.hidden && wiesc.querySelector('button').textContent === 'Odśwież stronę'
      && document.getElementById('wiesc-tekst').textContent;"""

# What a host answers for a file it does not have, with its own status 200.
STRONA_HOSTA = (b"<!DOCTYPE html><html lang=\"en\"><head><title>Not found</title></head>"
                b"<body><h1>Nothing here</h1></body></html>", "text/html; charset=utf-8")
SKRYPTY = ["konsola.js", "cp852.js", "widok.js", "edytor.js", "klawiatura.js", "offline.js", "kolbrat.js"]

# The reason shown, and whether the key that loads the page again is
# shown with it and has the focus.
KOMUNIKAT = """
    const blad = document.getElementById('blad');
    const widac = (id) => getComputedStyle(document.getElementById(id)).display !== 'none';
    const klawisz = blad.querySelector('button');
    return !blad.hidden && !widac('gra') && !widac('klawiatura') && [blad.firstChild.textContent,
      klawisz.textContent, getComputedStyle(klawisz).display !== 'none', document.activeElement === klawisz];"""
ODSWIEZ = ["Odśwież stronę", True, True]
# The style's own notice where no script of the page runs, its first line,
# once it is shown in place of the game.
BEZ_SKRYPTOW = """
    const widac = (id) => getComputedStyle(document.getElementById(id)).visibility === 'visible';
    const wiesc = document.getElementById('bez-skryptow');
    return widac('bez-skryptow') && !widac('gra') && !widac('klawiatura') && wiesc.firstElementChild.textContent;"""
BEZ_SKRYPTOW_TEKST = "Gra nie może się uruchomić: skrypty tej strony nie działają."
BEZ_ODSWIEZANIA = ["Odśwież stronę", False, False]


def polityka_strony():
    """The security policy that the site's nginx configuration sends."""
    with open(NGINX_STRONY, encoding="utf-8") as plik:
        return re.search(r'add_header Content-Security-Policy "([^"]*)"', plik.read()).group(1)


class BezGry(TestStrony):
    def setUp(self):
        super().setUp()
        # A touch screen, where the keypad would show.
        emuluj(self.driver, 390, 844, 3, dotyk=True)

    def sprawdz_konsole(self):
        # The browser reports the failures itself; that is the case.
        self.driver.get_log("browser")

    def komunikat(self, przed_strona="", katalog=None):
        """The reason shown, with what the reload key shows, from the site
        in katalog (the built one if none)."""
        self.od_nowa()
        skrypt = self.driver.execute_cdp_cmd("Page.addScriptToEvaluateOnNewDocument", {"source": przed_strona})
        zbudowana = self.serwer.katalog
        self.serwer.katalog = katalog or zbudowana
        try:
            self.strona = Strona(self.driver, self.serwer.adres)
            tekst, *klawisz = self.strona.czekaj_az(KOMUNIKAT, limit=5)
            return tekst, klawisz
        finally:
            self.driver.execute_cdp_cmd("Page.removeScriptToEvaluateOnNewDocument", skrypt)
            self.serwer.brakujace, self.serwer.zamiast, self.serwer.naglowki = set(), {}, {}
            self.serwer.katalog = zbudowana

    def test_pierwszy_skrypt_ktory_nie_dotarl(self):
        # The page's first script missing, cut short or of another release:
        # no script of the page runs, and the style says so in its place,
        # with a way to load it again; mended, the page plays.
        with open(self.serwer.katalog + "/strona.js", "rb") as plik:
            strona_js = plik.read()
        for nazwa, brakujace, zamiast in (("missing", {"strona.js"}, {}),
                                          ("cut short", set(), {"strona.js": strona_js[:len(strona_js) // 2]}),
                                          ("of another release", set(), {"strona.js": strona_js + b"\n"})):
            with self.subTest(nazwa):
                self.od_nowa()
                self.serwer.brakujace, self.serwer.zamiast = brakujace, zamiast
                self.addCleanup(setattr, self.serwer, "zamiast", {})
                self.addCleanup(setattr, self.serwer, "brakujace", set())
                self.strona = Strona(self.driver, self.serwer.adres)
                self.assertEqual(self.strona.czekaj_az(BEZ_SKRYPTOW, limit=12), BEZ_SKRYPTOW_TEKST)
                self.serwer.brakujace, self.serwer.zamiast = set(), {}
                self.driver.find_element(By.LINK_TEXT, "odśwież stronę").click()
                self.strona.ekran(na_ekranie(BANER + MENU))

    def test_bez_javascriptu_tylko_slowo_o_nim(self):
        # JavaScript off: the noscript line says what the game needs, and
        # nothing is shown that would do nothing, the keypad neither.
        self.driver.execute_cdp_cmd("Emulation.setScriptExecutionDisabled", {"value": True})
        self.strona = Strona(self.driver, self.serwer.adres)
        widac = "return [...arguments].map((id) => getComputedStyle(document.getElementById(id)).display !== 'none')"
        time.sleep(9)
        self.assertEqual(self.driver.execute_script(widac, "gra", "klawiatura", "bez-skryptow"), [False] * 3)
        self.assertEqual(self.driver.find_element(By.TAG_NAME, "main").text,
                         "Kolbrat: gra w zgadywanie liczb\nKolbrat potrzebuje JavaScriptu i WebAssembly.")

    def test_komunikat_zamiast_gry(self):
        with open(self.serwer.katalog + "/kolbrat.js", "rb") as plik:
            kolbrat_js = plik.read()
        with open(self.serwer.katalog + "/kolbrat.wasm", "rb") as plik:
            wasm = plik.read()
        # Each named by the file that failed; one that came but is not the
        # release's is never put down to the network.
        przypadki = [("%s missing" % plik, {plik}, {}, NIE_DOTARL % plik)
                     for plik in ("konsola.js", "widok.js", "kolbrat.js")]
        przypadki += [("%s an HTML page" % plik, set(), {plik: STRONA_HOSTA}, OBCY % plik) for plik in SKRYPTY]
        przypadki += [
            ("kolbrat.wasm missing", {"kolbrat.wasm"}, {}, NIE_DOTARL % "kolbrat.wasm"),
            ("kolbrat.wasm an HTML page", set(), {"kolbrat.wasm": STRONA_HOSTA}, OBCY % "kolbrat.wasm"),
            ("kolbrat.wasm cut short", set(), {"kolbrat.wasm": wasm[:len(wasm) // 2]}, OBCY % "kolbrat.wasm"),
            ("kolbrat.js cut short", set(), {"kolbrat.js": kolbrat_js[:len(kolbrat_js) // 2]}, OBCY % "kolbrat.js"),
            ("kolbrat.js empty", set(), {"kolbrat.js": b"\n"}, OBCY % "kolbrat.js"),
        ]
        for nazwa, brakujace, zamiast, komunikat in przypadki:
            with self.subTest(nazwa):
                self.serwer.brakujace, self.serwer.zamiast = brakujace, zamiast
                self.assertEqual(self.komunikat(), (komunikat, ODSWIEZ))

    def test_gra_ktorej_kod_nic_nie_robi(self):
        # A release whose kolbrat.js, its own, does nothing: it never asks
        # for the WebAssembly.
        self.assertEqual(self.komunikat(katalog=wydanie({"kolbrat.js": b"\n"})), (NIE_RUSZYLA, ODSWIEZ))

    def test_polityka_bezpieczenstwa_serwera(self):
        przypadki = [
            ("a common script-src 'self'", "script-src 'self'"),
            ("no WebAssembly", "default-src 'self'"),
        ]
        for nazwa, polityka in przypadki:
            with self.subTest(nazwa):
                self.serwer.naglowki = {"Content-Security-Policy": polityka}
                self.assertEqual(self.komunikat(), (ZABRONIONA, BEZ_ODSWIEZANIA))
        # The policy that the README gives hosts to send lets it play.
        self.od_nowa()
        self.serwer.naglowki = {"Content-Security-Policy": polityka_strony()}
        self.addCleanup(setattr, self.serwer, "naglowki", {})
        Strona(self.driver, self.serwer.adres).ekran(na_ekranie(BANER + MENU))

    def test_skrypt_ktorego_serwer_nie_wysyla(self):
        # The request taken and never answered: the page's load never comes,
        # and the player is told that the game is still loading.
        self.driver.quit()
        self.driver = przegladarka("none")
        self.addCleanup(shutil.rmtree, self.driver.profil, ignore_errors=True)
        self.addCleanup(self.driver.quit)
        for plik in ("widok.js", "kolbrat.js", "kolbrat.wasm"):
            with self.subTest(plik):
                self.od_nowa()
                self.serwer.wstrzymane = {plik}
                try:
                    self.strona = Strona(self.driver, self.serwer.adres)
                    self.assertEqual(self.strona.czekaj_az(WCZYTUJE_WIDAC, limit=12), WCZYTUJE)
                finally:
                    self.serwer.wstrzymane = set()

    def test_przegladarka_bez_webassembly(self):
        self.assertEqual(self.komunikat("delete window.WebAssembly;"), (BEZ_WASM, BEZ_ODSWIEZANIA))

    def test_blad_strony_w_czasie_gry(self):
        # A fault planted in the page's own output code: it fails the second
        # time it shows what the game wrote, once the menu is up.
        with open(self.serwer.katalog + "/widok.js", encoding="utf-8") as plik:
            widok = plik.read().replace("export function pokaz() {", "let ile = 0;\nexport function pokaz() {\n"
                                        "  if (++ile > 1) throw new Error('planted');")
        self.od_nowa()
        zbudowana = self.serwer.katalog
        self.serwer.katalog = wydanie({"widok.js": widok.encode()})
        self.addCleanup(setattr, self.serwer, "katalog", zbudowana)
        self.strona = Strona(self.driver, self.serwer.adres)
        self.strona.ekran(na_ekranie(BANER + MENU))
        self.strona.stukaj("6\r")
        self.assertEqual(self.strona.czekaj_az(KOMUNIKAT, limit=5), [PRZERWANA] + ODSWIEZ)


if __name__ == "__main__":
    unittest.main()

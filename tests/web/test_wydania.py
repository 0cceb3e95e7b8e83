# SPDX-License-Identifier: MIT
"""A new release reaches a player whom no service worker serves, through
the browser's HTTP cache kept for ten minutes, or for ever ("immutable"),
as hosts of project pages serve static files: Firefox with its workers off
(as in its private windows), and Chromium over plain HTTP at a host name,
where there is no worker and no crypto.subtle either. A release that
changes only the WebAssembly, only kolbrat.js or only a module plays, new,
at the first reload after it."""

import os
import shutil
import unittest

import silniki
from aplikacja import START, ZNAK_NOWEJ
from strona import Strona, TestStrony, przegladarka, wydanie

PAMIECI = ("max-age=600", "max-age=31536000, immutable")
# Whether the page plays its release: the game ready, and no failure said.
GRA = "return window.kolbrat?.ready === true && document.getElementById('blad').hidden"


def plik(nazwa):
    with open(os.path.join(os.environ["KOLBRAT_STRONA"], nazwa), "rb") as zrodlo:
        return zrodlo.read()


def wydania():
    """Each release after the built one, by what it changes, with the
    script that tells the page is the new one."""
    # A custom section at the end of the module: the same game, other bytes.
    sekcja = bytes([7]) + b"kolbrat" + b"nowe"
    return (
        ("the WebAssembly alone", {"kolbrat.wasm": plik("kolbrat.wasm") + b"\x00" + bytes([len(sekcja)]) + sekcja},
         "return document.querySelector('meta[name=\"kolbrat-wasm\"]').content"),
        ("kolbrat.js alone", {"kolbrat.js": plik("kolbrat.js") + b"\nglobalThis.kolbratNowa = true;\n"},
         "return window.kolbratNowa === true"),
        ("a module alone", {"konsola.js": plik("konsola.js") + ZNAK_NOWEJ}, "return window.kolbratNowa === true"),
    )


class BezPracownika:
    def test_nowe_wydanie_przy_pierwszym_odswiezeniu(self):
        stary = self.serwer.katalog
        self.addCleanup(setattr, self.serwer, "katalog", stary)
        self.addCleanup(setattr, self.serwer, "pamiec", "no-cache")
        for nazwa, zmiany, ktore in wydania():
            nowy = wydanie(zmiany)
            for pamiec in PAMIECI:
                with self.subTest(nazwa, pamiec=pamiec):
                    self.od_nowa()
                    self.serwer.katalog, self.serwer.pamiec = stary, pamiec
                    self.strona = Strona(self.driver, self.adres())
                    self.strona.ekran(START)
                    self.strona.czekaj_az(GRA)
                    self.assertFalse(self.driver.execute_script(
                        "return 'serviceWorker' in navigator && navigator.serviceWorker.controller !== null"))
                    stare = self.driver.execute_script(ktore)
                    self.serwer.katalog = nowy
                    self.driver.refresh()
                    self.strona.ekran(START)
                    self.strona.czekaj_az(GRA)
                    self.assertNotEqual(self.driver.execute_script(ktore), stare)


class FirefoxBezPracownikow(BezPracownika, TestStrony):
    def przegladarka(self):
        return silniki.Firefox(preferencje=[("dom.serviceWorkers.enabled", False)])

    def od_nowa(self):
        # A fresh profile for each case: nothing in its cache.
        self.driver = self.przegladarka()
        self.addCleanup(shutil.rmtree, self.driver.profil, ignore_errors=True)
        self.addCleanup(self.driver.quit)

    def sprawdz_konsole(self):
        self.assertEqual(self.driver.dziennik, [])


class ChromiumPrzezHttpPodNazwa(BezPracownika, TestStrony):
    NAZWA = "kolbrat.test"

    def przegladarka(self):
        return przegladarka(nazwa=self.NAZWA)

    def adres(self):
        return self.serwer.adres.replace("127.0.0.1", self.NAZWA)

    def test_bez_crypto_subtle_i_bez_pracownika(self):
        self.strona = Strona(self.driver, self.adres())
        self.strona.ekran(START)
        self.assertEqual(self.driver.execute_script(
            "return [isSecureContext, 'subtle' in crypto, 'serviceWorker' in navigator]"), [False, False, False])

    def test_obcy_wasm_nigdy_nie_gra(self):
        # Without crypto.subtle too, a WebAssembly not of the page's release
        # is never run: the page says so.
        self.serwer.zamiast = {"kolbrat.wasm": wydania()[0][1]["kolbrat.wasm"]}
        self.addCleanup(setattr, self.serwer, "zamiast", {})
        self.strona = Strona(self.driver, self.adres())
        self.assertTrue(self.strona.czekaj_az(
            "const b = document.getElementById('blad'); return !b.hidden && b.firstChild.textContent"
            ".startsWith('Plik kolbrat.wasm na serwerze nie jest tym')"))
        self.driver.get_log("browser")


del TestStrony

if __name__ == "__main__":
    unittest.main()

# SPDX-License-Identifier: MIT
"""The site as an installed app, whichever server serves it: its copy kept
by the service worker, played again with the server gone, a new release
taken on the first visit after it, or announced in a round, and a host
that redirects between the folder and index.html. Mixed into a TestStrony
class of each server (test_offline.py, test_nginx.py)."""

import re

from selenium.common.exceptions import JavascriptException
from selenium.webdriver.common.by import By

from ekrany import BANER, EKRAN, JAK_GRAC, MENU, PONOWNIE, ZA_DUZA, na_ekranie, otwarcie
from strona import Strona, czekaj, wydanie

START = na_ekranie(BANER + MENU)
NOWA = "Jest nowa wersja gry. Odśwież stronę, by w nią zagrać."
# A line of the game's script that marks another release.
ZNAK_NOWEJ = b"\nwindow.kolbratNowa = true;\n"

# Whether the site's worker is active.
AKTYWNY = "return (async () => (await navigator.serviceWorker.getRegistration())?.active?.state === 'activated')()"

PAMIEC = """
    const nazwy = await caches.keys();
    const pliki = await Promise.all(nazwy.map(async (nazwa) =>
      (await (await caches.open(nazwa)).keys()).map((r) => r.url).sort()));
    return nazwy.map((nazwa, i) => [nazwa, pliki[i]]);"""


def nowa_wersja(katalog):
    """A release after the one in katalog, made by the build's own seal:
    the same site but for the line that marks it."""
    with open(katalog + "/konsola.js", "rb") as plik:
        return wydanie({"konsola.js": plik.read() + ZNAK_NOWEJ})


class Aplikacja:
    SCIEZKA = "/gry/kolbrat/"

    def setUp(self):
        super().setUp()
        self.od_nowa()

    def czekaj_na_pracownika(self):
        """Until the service worker has taken the page over: it fetches
        the whole site first, which a loaded machine makes slow."""
        self.strona.czekaj_az("return navigator.serviceWorker.controller !== null", limit=20)

    def pamiec(self):
        return self.driver.execute_script("return (async () => {%s})()" % PAMIEC)

    def nowe_wydanie(self):
        """The next release on the server in place of this one; returns the
        name of its copy."""
        stary = self.serwer.katalog
        self.serwer.katalog = nowa_wersja(stary)
        self.addCleanup(setattr, self.serwer, "katalog", stary)
        return self.nazwa_kopii(self.serwer.katalog)

    def nazwa_kopii(self, katalog):
        """The name the worker of the release in katalog keeps it under."""
        with open(katalog + "/sw.js", encoding="utf-8") as plik:
            return "kolbrat %s %s" % (self.serwer.adres, re.search(r'PRZEDROSTEK \+ "([0-9a-f]+)"', plik.read()).group(1))

    def czy_nowa(self):
        return self.driver.execute_script("return window.kolbratNowa === true")

    def czekaj_na_nowa(self):
        """Until the page shows the new release, through a reload or two."""
        czekaj(self.czy_nowa, "the new release", 20, bledy=(JavascriptException,))

    def test_bez_sieci_przy_drugiej_wizycie(self):
        self.otworz(START)
        self.czekaj_na_pracownika()
        with self.bez_sieci():
            self.otworz(START)
            # The visit's question of a new release, unanswered offline, is
            # only noted: no warning, and the game goes on.
            wpisy = []
            czekaj(lambda: wpisy.extend(self.driver.get_log("browser")) or
                   any("no new build asked for" in wpis["message"] for wpis in wpisy), "the update's note")
            self.assertEqual([w for w in wpisy if w["level"] in ("SEVERE", "WARNING")], [])
            self.strona.pisz("6\r")
            self.strona.ekran(na_ekranie(EKRAN + JAK_GRAC))
            self.assertTrue(self.driver.execute_script("return document.getElementById('blad').hidden"))
            # A file by its release's address, as the page names it, and the
            # page by its path alone, whatever a link added to it.
            self.assertTrue(self.driver.execute_script(
                "return (async () => (await fetch(document.querySelector('script[src^=\"kolbrat.js\"]').src)).ok)()"))
            self.strona = Strona(self.driver, self.serwer.adres + "?z=odnosnika")
            self.strona.ekran(START)

    def test_nowa_wersja_widac_juz_przy_pierwszej_wizycie_po_niej(self):
        self.otworz(START)
        self.czekaj_na_pracownika()
        # The same release on the next visit keeps its copy.
        stara = self.nazwa_kopii(self.serwer.katalog)
        self.otworz(START)
        self.assertEqual([nazwa for nazwa, _ in self.pamiec()], [stara])
        # Copies of another site on the same origin, and another app's.
        inne = ["kolbrat http://127.0.0.1:%d/inna/ 0123456789abcdef" % self.serwer.port, "inna aplikacja"]
        self.driver.execute_script("return (async () => { for (const n of arguments[0]) await caches.open(n); })()", inne)
        nowa = self.nowe_wydanie()
        # At the menu, where nothing is cut short, the new release comes by itself.
        self.otworz()
        self.czekaj_na_nowa()
        self.strona.ekran(START)
        self.strona.czekaj_az("return (async () => !(await caches.has(arguments[0])))()", stara)
        self.assertEqual(sorted(nazwa for nazwa, _ in self.pamiec()), sorted(inne + [nowa]))

    def test_nowa_wersja_w_czasie_rundy_zapowiedziana_a_runda_trwa(self):
        self.otworz(START)
        self.czekaj_na_pracownika()
        self.strona.pisz("1\r")
        self.strona.ekran(na_ekranie(otwarcie(1, 100)))
        self.nowe_wydanie()
        self.driver.execute_script("navigator.serviceWorker.getRegistration().then((r) => r.update())")
        self.assertEqual(self.strona.czekaj_az(
            "const w = document.getElementById('wiesc'); return !w.hidden && w.textContent", limit=20).split(),
            (NOWA + " Odśwież stronę").split())
        self.strona.pisz("101\r")
        self.strona.ekran(na_ekranie(otwarcie(1, 100) + "101\n" + ZA_DUZA + PONOWNIE))
        self.assertFalse(self.czy_nowa())
        self.driver.find_element(By.ID, "odswiez").click()
        self.czekaj_na_nowa()
        self.strona.ekran(START)

    def test_gospodarz_przekierowujacy_miedzy_folderem_a_index_html(self):
        # Many static hosts send index.html on to the folder; others the
        # folder, the manifest's start_url, on to index.html.
        stary = self.serwer
        self.addCleanup(setattr, type(self), "serwer", stary)
        for przekierowania in ({"index.html": ""}, {"": "index.html"}):
            with self.subTest(przekierowania):
                self.od_nowa()
                type(self).serwer = self.SERWER(stary.katalog, self.SCIEZKA, przekierowania=przekierowania)
                try:
                    for adres in ("", "index.html"):
                        self.strona = self.strona_pod(adres)
                    # A page opened while the worker installs stays its own:
                    # those opened once it is active are the worker's, online
                    # and offline.
                    self.strona.czekaj_az(AKTYWNY, limit=20)
                    for adres in ("", "index.html"):
                        self.strona_pod(adres)
                    with self.bez_sieci():
                        for adres in ("", "index.html"):
                            self.strona_pod(adres)
                finally:
                    self.serwer.zamknij()

    def strona_pod(self, adres):
        """The site's address, with adres after it, opened and its menu
        shown."""
        strona = Strona(self.driver, self.serwer.adres + adres)
        strona.ekran(START)
        return strona

# SPDX-License-Identifier: MIT
"""The site as an installed app: served from a sub-path, as a project page
is, installable, played again with the server gone, and replaced by a new
build on the first visit after it, or announced in a round."""

import re
import unittest

from selenium.common.exceptions import JavascriptException
from selenium.webdriver.common.by import By

from ekrany import BANER, EKRAN, JAK_GRAC, MENU, PONOWNIE, ZA_DUZA, na_ekranie, otwarcie
from strona import Serwer, TestStrony, czekaj

START = na_ekranie(BANER + MENU)
NOWA = "Jest nowa wersja gry. Odśwież stronę, by w nią zagrać."

PAMIEC = """
    const nazwy = await caches.keys();
    const pliki = await Promise.all(nazwy.map(async (nazwa) =>
      (await (await caches.open(nazwa)).keys()).map((r) => r.url).sort()));
    return nazwy.map((nazwa, i) => [nazwa, pliki[i]]);"""


class JakoAplikacja(TestStrony):
    SCIEZKA = "/gry/kolbrat/"

    def setUp(self):
        super().setUp()
        self.od_nowa()

    def czekaj_na_pracownika(self):
        """Until the service worker has taken the page over."""
        self.strona.czekaj_az("return navigator.serviceWorker.controller !== null")

    def pamiec(self):
        return self.driver.execute_script("return (async () => {%s})()" % PAMIEC)

    def test_instalowalna_z_podstrony_z_manifestem_gry(self):
        self.otworz(START)
        self.czekaj_na_pracownika()
        # The site's copy holds every file the game needs, under the
        # sub-path; the worker fetched none of them a second time, and none
        # of the icons, which it keeps only once the browser asks for them.
        (nazwa, pliki), = self.pamiec()
        self.assertTrue(nazwa.startswith("kolbrat " + self.serwer.adres + " "), nazwa)
        self.assertEqual(set(pliki), {self.serwer.adres + plik for plik in (
            "", "index.html", "konsola.js", "widok.js", "edytor.js", "klawiatura.js", "offline.js", "style.css",
            "manifest.webmanifest", "kolbrat.js", "kolbrat.wasm")})
        wyslane = [sciezka for sciezka, status, _ in self.serwer.zadania if status == 200]
        self.assertEqual(sorted(p for p in set(wyslane) if wyslane.count(p) > 1), [])
        self.assertEqual([p for p in wyslane if p.endswith("-512.png")], [])
        self.assertEqual(self.driver.execute_cdp_cmd("Page.getInstallabilityErrors", {})["installabilityErrors"], [])
        manifest = self.driver.execute_cdp_cmd("Page.getAppManifest", {})
        self.assertEqual(manifest["url"], self.serwer.adres + "manifest.webmanifest")
        self.assertEqual(manifest["errors"], [])

    def test_bez_sieci_przy_drugiej_wizycie(self):
        self.otworz(START)
        self.czekaj_na_pracownika()
        self.serwer.zamknij()
        try:
            self.otworz(START)
            self.strona.pisz("6\r")
            self.strona.ekran(na_ekranie(EKRAN + JAK_GRAC))
            # An address with a query string, as a host's cache buster has it.
            self.assertEqual(self.driver.execute_script(
                "return (async () => [(await fetch('kolbrat.js?v=2')).ok,"
                " (await (await fetch('kolbrat.js?v=2')).text()) === (await (await fetch('kolbrat.js')).text())])()"),
                [True, True])
        finally:
            # The server back where it was, for the tests that follow.
            type(self).serwer = Serwer(self.serwer.katalog, self.SCIEZKA, port=self.serwer.port)

    def nowe_wydanie(self, stara):
        """A new build on the server in place of the one whose copy is
        named stara: the same site, but for a line of the game's script that
        marks it, and the worker's cache name. Returns the new copy's name."""
        with open(self.serwer.katalog + "/konsola.js", encoding="utf-8") as plik:
            nowy_skrypt = plik.read() + "\nwindow.kolbratNowa = true;\n"
        with open(self.serwer.katalog + "/sw.js", encoding="utf-8") as plik:
            pracownik = plik.read()
        skrot = re.search(r'PRZEDROSTEK \+ "([0-9a-f]+)"', pracownik).group(1)
        self.serwer.zamiast = {"konsola.js": nowy_skrypt.encode(),
                               "sw.js": pracownik.replace(skrot, "0" * len(skrot)).encode()}
        self.addCleanup(setattr, self.serwer, "zamiast", {})
        return stara.replace(skrot, "0" * len(skrot))

    def czekaj_na_nowa(self):
        """Until the page shows the new build, through a reload or two."""
        czekaj(lambda: self.driver.execute_script("return window.kolbratNowa === true"), "the new build", 20,
               bledy=(JavascriptException,))

    def test_nowa_wersja_widac_juz_przy_pierwszej_wizycie_po_niej(self):
        # Served to be kept for a year, as some hosts serve static files:
        # the new build's files must still be the new ones.
        self.serwer.pamiec = "max-age=31536000"
        self.addCleanup(setattr, self.serwer, "pamiec", "no-cache")
        self.otworz(START)
        self.czekaj_na_pracownika()
        # The same build on the next visit keeps its copy.
        (stara, _), = self.pamiec()
        self.otworz(START)
        self.assertEqual([nazwa for nazwa, _ in self.pamiec()], [stara])
        # Copies of another site on the same origin, and another app's.
        inne = ["kolbrat http://127.0.0.1:%d/inna/ 0123456789abcdef" % self.serwer.port, "inna aplikacja"]
        self.driver.execute_script("return (async () => { for (const n of arguments[0]) await caches.open(n); })()", inne)
        nowa = self.nowe_wydanie(stara)
        # At the menu, where nothing is cut short, the new build comes by itself.
        self.otworz()
        self.czekaj_na_nowa()
        self.strona.ekran(START)
        self.strona.czekaj_az("return (async () => !(await caches.has(arguments[0])))()", stara)
        self.assertEqual(sorted(nazwa for nazwa, _ in self.pamiec()), sorted(inne + [nowa]))

    def test_nowa_wersja_w_czasie_rundy_zapowiedziana_a_runda_trwa(self):
        self.otworz(START)
        self.czekaj_na_pracownika()
        (stara, _), = self.pamiec()
        self.strona.pisz("1\r")
        self.strona.ekran(na_ekranie(otwarcie(1, 100)))
        self.nowe_wydanie(stara)
        self.driver.execute_script("navigator.serviceWorker.getRegistration().then((r) => r.update())")
        self.assertEqual(self.strona.czekaj_az(
            "const w = document.getElementById('wiesc'); return !w.hidden && w.textContent", limit=20).split(),
            (NOWA + " Odśwież stronę").split())
        self.strona.pisz("101\r")
        self.strona.ekran(na_ekranie(otwarcie(1, 100) + "101\n" + ZA_DUZA + PONOWNIE))
        self.assertFalse(self.driver.execute_script("return window.kolbratNowa === true"))
        self.driver.find_element(By.ID, "odswiez").click()
        self.czekaj_na_nowa()
        self.strona.ekran(START)

if __name__ == "__main__":
    unittest.main()

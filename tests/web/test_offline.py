# SPDX-License-Identifier: MIT
"""The site as an installed app: served from a sub-path, as a project page
is, installable, played again with the server gone, and replaced by a new
build on the next visit."""

import re
import unittest

from ekrany import BANER, EKRAN, JAK_GRAC, MENU, na_ekranie
from strona import Serwer, TestStrony

START = na_ekranie(BANER + MENU)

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

    def test_nowa_wersja_zastepuje_stara_przy_nastepnej_wizycie(self):
        self.otworz(START)
        self.czekaj_na_pracownika()
        (stara, _), = self.pamiec()
        # The same build on the next visit keeps its copy.
        self.otworz(START)
        self.assertEqual([nazwa for nazwa, _ in self.pamiec()], [stara])
        # Copies of another site on the same origin, and another app's.
        inne = ["kolbrat http://127.0.0.1:%d/inna/ 0123456789abcdef" % self.serwer.port, "inna aplikacja"]
        self.driver.execute_script("return (async () => { for (const n of arguments[0]) await caches.open(n); })()", inne)
        # A new build: the same site, but for one byte of the game's script.
        with open(self.serwer.katalog + "/konsola.js", encoding="utf-8") as plik:
            nowy_skrypt = plik.read().replace("// The glue between", "// The  glue between")
        with open(self.serwer.katalog + "/sw.js", encoding="utf-8") as plik:
            pracownik = plik.read()
        skrot = re.search(r'PRZEDROSTEK \+ "([0-9a-f]+)"', pracownik).group(1)
        self.serwer.zamiast = {"konsola.js": nowy_skrypt.encode(),
                               "sw.js": pracownik.replace(skrot, "0" * len(skrot)).encode()}
        try:
            self.otworz(START)
            nowa = stara.replace(skrot, "0" * len(skrot))
            self.strona.czekaj_az("return (async () => !(await caches.has(arguments[0])))()", stara)
            self.assertEqual(sorted(nazwa for nazwa, _ in self.pamiec()), sorted(inne + [nowa]))
            self.otworz(START)
            self.assertIn("The  glue between", self.driver.execute_script(
                "return (async () => await (await fetch('konsola.js')).text())()"))
        finally:
            self.serwer.zamiast = {}


if __name__ == "__main__":
    unittest.main()

# SPDX-License-Identifier: MIT
"""The site as an installed app: served from a sub-path, as a project page
is, installable, played again with the server gone, and replaced by a new
build on the next visit."""

import re
import unittest

from ekrany import BANER, EKRAN, JAK_GRAC, MENU, na_ekranie
from strona import Serwer, Strona, TestStrony

START = na_ekranie(BANER + MENU)

PAMIEC = """
    const nazwy = await caches.keys();
    const pliki = await Promise.all(nazwy.map(async (nazwa) =>
      (await (await caches.open(nazwa)).keys()).map((r) => r.url).sort()));
    return nazwy.map((nazwa, i) => [nazwa, pliki[i]]);"""


class JakoAplikacja(TestStrony):
    SCIEZKA = "/gry/kolbrat/"

    def setUp(self):
        # Every test a first visit: no worker, no copy of the site.
        self.driver.get("about:blank")
        self.driver.execute_cdp_cmd("Storage.clearDataForOrigin", {
            "origin": "http://127.0.0.1:%d" % self.serwer.port, "storageTypes": "all"})

    def czekaj_na_pracownika(self):
        """Until the service worker has taken the page over."""
        self.strona.czekaj_az("return navigator.serviceWorker.controller !== null")

    def pamiec(self):
        return self.driver.execute_script("return (async () => {%s})()" % PAMIEC)

    def test_instalowalna_z_podstrony_z_manifestem_gry(self):
        self.otworz(START)
        self.czekaj_na_pracownika()
        self.assertEqual(self.driver.execute_cdp_cmd("Page.getInstallabilityErrors", {})["installabilityErrors"], [])
        manifest = self.driver.execute_cdp_cmd("Page.getAppManifest", {})
        self.assertEqual(manifest["url"], self.serwer.adres + "manifest.webmanifest")
        self.assertEqual(manifest["errors"], [])
        # The site's copy holds every file of the site, under the sub-path.
        (nazwa, pliki), = self.pamiec()
        self.assertTrue(nazwa.startswith("kolbrat " + self.serwer.adres + " "), nazwa)
        self.assertEqual(set(pliki), {self.serwer.adres + plik for plik in (
            "", "index.html", "terminal.js", "style.css", "manifest.webmanifest", "kolbrat.svg", "xterm.js",
            "xterm.css", "xterm.LICENSE", "kolbrat.js", "kolbrat.wasm", "ikona-192.png", "ikona-512.png",
            "ikona-maskowalna-512.png")})

    def test_bez_sieci_przy_drugiej_wizycie(self):
        self.otworz(START)
        self.czekaj_na_pracownika()
        self.serwer.zamknij()
        try:
            self.otworz(START)
            self.strona.pisz("6\r")
            self.strona.ekran(na_ekranie(EKRAN + JAK_GRAC))
        finally:
            # The server back where it was, for the tests that follow.
            type(self).serwer = Serwer(self.serwer.katalog, self.SCIEZKA, port=self.serwer.port)

    def test_nowa_wersja_zastepuje_stara_przy_nastepnej_wizycie(self):
        self.otworz(START)
        self.czekaj_na_pracownika()
        (stara, _), = self.pamiec()
        # A new build: the same site, but for one byte of the game's script.
        with open(self.serwer.katalog + "/terminal.js", encoding="utf-8") as plik:
            nowy_skrypt = plik.read().replace("// The game's terminal", "// The game's  terminal")
        with open(self.serwer.katalog + "/sw.js", encoding="utf-8") as plik:
            pracownik = plik.read()
        skrot = re.search(r'PRZEDROSTEK \+ "([0-9a-f]+)"', pracownik).group(1)
        self.serwer.zamiast = {"terminal.js": nowy_skrypt.encode(),
                               "sw.js": pracownik.replace(skrot, "0" * len(skrot)).encode()}
        try:
            self.otworz(START)
            self.strona.czekaj_az("return (async () => (await caches.keys()).length === 1 &&"
                                  " (await caches.keys())[0] !== arguments[0])()", stara)
            (nowa, _), = self.pamiec()
            self.assertEqual(nowa, stara.replace(skrot, "0" * len(skrot)))
            self.otworz(START)
            self.assertIn("The game's  terminal", self.driver.execute_script(
                "return (async () => await (await fetch('terminal.js')).text())()"))
        finally:
            self.serwer.zamiast = {}


if __name__ == "__main__":
    unittest.main()

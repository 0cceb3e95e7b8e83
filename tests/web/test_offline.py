# SPDX-License-Identifier: MIT
"""The site as an installed app from the tests' own server: served from a
sub-path, as a project page is, installable, offline, new releases, a
host's redirects (aplikacja.py); and what only a server that misbehaves
shows: a release that does not arrive whole never replaces the copy there
is, and a security policy that allows the page no worker."""

import unittest

from aplikacja import START, Aplikacja, nowa_wersja
from strona import TestStrony, czekaj

# What a host answers for a file it does not have, with its own status 200.
STRONA_HOSTA = (b"<!DOCTYPE html><html lang=\"en\"><head><title>Not found</title></head>"
                b"<body><h1>Nothing here</h1></body></html>", "text/html; charset=utf-8")
OBCY_WASM = ("Plik kolbrat.wasm na serwerze nie jest tym, z którym wydano tę stronę "
             "(może właśnie trwa wgrywanie nowej wersji gry). Odśwież stronę za chwilę.")
PO_INSTALACJI = """return (async () => {
    const r = await navigator.serviceWorker.getRegistration();
    return r !== undefined && r.installing === null && r.waiting === null; })()"""


class JakoAplikacja(Aplikacja, TestStrony):
    def test_instalowalna_z_podstrony_z_manifestem_gry(self):
        self.otworz(START)
        self.czekaj_na_pracownika()
        # The site's copy holds every file the game needs, under the
        # sub-path; the worker fetched none of them a second time, and none
        # of the icons, which it keeps only once the browser asks for them.
        (nazwa, pliki), = self.pamiec()
        self.assertTrue(nazwa.startswith("kolbrat " + self.serwer.adres + " "), nazwa)
        # Every file but the page and the manifest named for its release.
        self.assertEqual([p for p in pliki if "?v=" not in p],
                         [self.serwer.adres + p for p in ("", "index.html", "manifest.webmanifest")])
        self.assertEqual({p.split("?")[0] for p in pliki}, {self.serwer.adres + plik for plik in (
            "", "index.html", "style.css", "strona.js", "konsola.js", "cp852.js", "znaczniki.js", "widok.js", "edytor.js", "klawiatura.js", "offline.js",
            "manifest.webmanifest", "kolbrat.js", "kolbrat.wasm")})
        wyslane = [sciezka for sciezka, status, _ in self.serwer.zadania if status == 200]
        self.assertEqual(sorted(p for p in set(wyslane) if wyslane.count(p) > 1), [])
        self.assertEqual([p for p in wyslane if p.endswith("-512.png")], [])
        self.assertEqual(self.driver.execute_cdp_cmd("Page.getInstallabilityErrors", {})["installabilityErrors"], [])
        manifest = self.driver.execute_cdp_cmd("Page.getAppManifest", {})
        self.assertEqual(manifest["url"], self.serwer.adres + "manifest.webmanifest")
        self.assertEqual(manifest["errors"], [])

    def test_nowa_wersja_widac_juz_przy_pierwszej_wizycie_po_niej(self):
        # Served to be kept for a year, as some hosts serve static files:
        # the new release's files must still be the new ones.
        self.serwer.pamiec = "max-age=31536000"
        self.addCleanup(setattr, self.serwer, "pamiec", "no-cache")
        super().test_nowa_wersja_widac_juz_przy_pierwszej_wizycie_po_niej()

    def sprawdz_konsole(self):
        # The browser reports a file that is not the release's itself;
        # in those cases, that is the case.
        if not getattr(self, "pliki_zepsute", False):
            super().sprawdz_konsole()

    def zepsuj(self, katalog, zamiast):
        self.pliki_zepsute = True
        self.serwer.katalog, self.serwer.zamiast = katalog, zamiast
        self.addCleanup(setattr, self.serwer, "zamiast", {})

    def test_wydanie_ktore_nie_dotarlo_cale_nie_zastepuje_kopii(self):
        stary = self.serwer.katalog
        self.addCleanup(setattr, self.serwer, "katalog", stary)
        nowy = nowa_wersja(stary)
        with open(nowy + "/kolbrat.wasm", "rb") as plik:
            wasm = plik.read()
        with open(nowy + "/kolbrat.js", "rb") as plik:
            js = plik.read()
        with open(nowy + "/sw.js", "rb") as plik:
            pracownik = plik.read()
        with open(nowy + "/index.html", "rb") as plik:
            strona_html = plik.read()
        with open(nowy + "/widok.js", "rb") as plik:
            widok_js = plik.read()
        przypadki = [
            ("kolbrat.wasm cut to half", nowy, {"kolbrat.wasm": wasm[:len(wasm) // 2]}),
            ("kolbrat.js cut to half", nowy, {"kolbrat.js": js[:len(js) // 2]}),
            ("a host's page for kolbrat.wasm", nowy, {"kolbrat.wasm": STRONA_HOSTA}),
            # Whole and of the release, but of a type the page cannot use.
            ("index.html sent as text", nowy, {"index.html": (strona_html, "text/plain")}),
            ("a module sent as text", nowy, {"widok.js": (widok_js, "text/plain")}),
            # Uploaded file by file, the worker first.
            ("only sw.js uploaded yet", stary, {"sw.js": pracownik}),
        ]
        for nazwa, katalog, zamiast in przypadki:
            with self.subTest(nazwa):
                self.od_nowa()
                self.serwer.katalog, self.serwer.zamiast = stary, {}
                self.otworz(START)
                self.czekaj_na_pracownika()
                kopia = self.nazwa_kopii(stary)
                poczatek = len(self.serwer.zadania)
                self.zepsuj(katalog, zamiast)
                # The visit asks for the new worker, which fetches the files
                # of its release (the page's own come from the copy).
                self.otworz(START)
                czekaj(lambda: {"sw.js", "kolbrat.wasm"} <= {
                    sciezka[len(self.SCIEZKA):] for sciezka, _, _ in self.serwer.zadania[poczatek:]},
                    "the new worker's install")
                self.strona.czekaj_az(PO_INSTALACJI)
                self.assertEqual([nazwa for nazwa, _ in self.pamiec()], [kopia])
                self.driver.refresh()
                self.strona.ekran(START)
                self.assertFalse(self.czy_nowa())
                with self.bez_sieci():
                    self.otworz(START)
                    self.assertFalse(self.czy_nowa())
                # The server mended, the next visit takes the new release.
                self.serwer.katalog, self.serwer.zamiast = nowy, {}
                self.otworz()
                self.czekaj_na_nowa()
                self.strona.ekran(START)

    def test_wydanie_bez_miejsca_nie_zostawia_polowy_kopii(self):
        # The origin's storage full partway through the new release's copy:
        # what of it was kept goes, and the old copy plays on.
        self.otworz(START)
        self.czekaj_na_pracownika()
        kopia = self.nazwa_kopii(self.serwer.katalog)
        pochodzenie = self.serwer.adres.split(self.SCIEZKA)[0]
        zajete = self.driver.execute_cdp_cmd("Storage.getUsageAndQuota", {"origin": pochodzenie})["usage"]
        self.driver.execute_cdp_cmd("Storage.overrideQuotaForOrigin",
                                    {"origin": pochodzenie, "quotaSize": zajete + 50_000})
        self.addCleanup(self.driver.execute_cdp_cmd, "Storage.overrideQuotaForOrigin", {"origin": pochodzenie})
        poczatek = len(self.serwer.zadania)
        self.nowe_wydanie()
        self.otworz(START)
        czekaj(lambda: "kolbrat.wasm" in {sciezka[len(self.SCIEZKA):] for sciezka, _, _ in self.serwer.zadania[poczatek:]},
               "the new worker's install")
        self.strona.czekaj_az(PO_INSTALACJI)
        self.assertEqual([nazwa for nazwa, _ in self.pamiec()], [kopia])
        self.assertFalse(self.czy_nowa())

    def test_pierwsza_wizyta_z_plikiem_uszkodzonym(self):
        with open(self.serwer.katalog + "/kolbrat.wasm", "rb") as plik:
            wasm = plik.read()
        self.zepsuj(self.serwer.katalog, {"kolbrat.wasm": wasm[:len(wasm) // 2]})
        self.otworz()
        self.assertEqual(self.strona.czekaj_az(
            "const b = document.getElementById('blad'); return !b.hidden && b.firstChild.textContent"), OBCY_WASM)
        self.strona.czekaj_az(PO_INSTALACJI)
        self.assertEqual(self.pamiec(), [])
        # The server mended, a normal reload plays.
        self.serwer.zamiast = {}
        self.driver.refresh()
        self.strona.ekran(START)
        self.czekaj_na_pracownika()

    def test_polityka_bez_miejsca_na_polityke_gry_daje_gre_bez_kopii(self):
        # A host's policy that wants Trusted Types but allows none of the
        # page's: the game plays, without its offline copy, and says why
        # in the browser's console.
        self.serwer.naglowki = {"Content-Security-Policy": "require-trusted-types-for 'script'; trusted-types inna"}
        self.addCleanup(setattr, self.serwer, "naglowki", {})
        self.otworz(START)
        czekaj(lambda: [w for w in self.driver.get_log("browser")
                        if "Kolbrat offline: no copy for playing offline" in w["message"]], "the note of no copy")
        self.assertFalse(self.driver.execute_script("return navigator.serviceWorker.controller !== null"))


if __name__ == "__main__":
    unittest.main()

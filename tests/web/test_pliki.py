# SPDX-License-Identifier: MIT
"""The site's files as a host and a browser take them: the page's code page
852 table, a viewport that lets the player zoom, the service worker's cache
named by the files, the gzip copies beside the files, the manifest's
icons."""

import base64
import gzip
import hashlib
import json
import os
import re
import shutil
import struct
import subprocess
import tempfile
import unittest

ZRODLA = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..")
STRONA = os.environ.get("KOLBRAT_STRONA", "")


def polityka_strony(strona):
    return re.search(r'<meta http-equiv="Content-Security-Policy" content="([^"]*)"', strona).group(1)


def polityka_nginx(nginx):
    return re.search(r'add_header Content-Security-Policy "([^"]*)" always;', nginx).group(1)


def zrodlo(nazwa):
    with open(os.path.join(ZRODLA, nazwa), encoding="utf-8") as plik:
        return plik.read()


def w_stronie(nazwa):
    return os.path.join(STRONA, nazwa)


def wymiary_png(sciezka):
    """Width and height from a PNG file's header."""
    with open(sciezka, "rb") as plik:
        naglowek = plik.read(24)
    assert naglowek[:8] == b"\x89PNG\r\n\x1a\n" and naglowek[12:16] == b"IHDR", sciezka
    return struct.unpack(">II", naglowek[16:24])


class ZrodlaStrony(unittest.TestCase):
    def test_tablica_strony_to_kodek_cp852(self):
        kawalki = re.search(r"const CP852 =\s*((?:\"[^\"]*\"\s*\+?\s*)+);", zrodlo("web/cp852.js")).group(1)
        tablica = "".join(json.loads(kawalek) for kawalek in re.findall(r"\"[^\"]*\"", kawalki))
        self.assertEqual(tablica, bytes(range(0x80, 0x100)).decode("cp852"))

    def test_widok_nie_blokuje_powiekszania(self):
        widok = re.search(r'<meta name="viewport" content="([^"]*)"', zrodlo("web/index.html")).group(1)
        ustawienia = dict(pole.strip().split("=") for pole in widok.split(","))
        self.assertNotIn(ustawienia.get("user-scalable", "yes"), ("no", "0"))
        self.assertGreaterEqual(float(ustawienia.get("maximum-scale", "10")), 5)

    def test_pieczec_wydania(self):
        """The page names each file it loads by its digest, the worker every
        file the game needs with index.html's own; the same files give the
        same cache, and a change to any of them, an icon too, a new one;
        the icons are kept only once asked for."""
        cmake = shutil.which("cmake")
        with tempfile.TemporaryDirectory() as katalog, tempfile.TemporaryDirectory() as szablony:
            shutil.copy(os.path.join(ZRODLA, "web", "sw.js"), szablony)

            def zapisz(folder, **pliki):
                for nazwa, tresc in pliki.items():
                    with open(os.path.join(folder, nazwa.replace("_", ".")), "w") as plik:
                        plik.write(tresc)

            def pieczec(strona='<script src="gra.js" integrity="@gra.js@"></script>\n', **pliki):
                zapisz(szablony, index_html=strona)
                zapisz(katalog, **pliki)
                return subprocess.run([cmake, "-DSTRONA=" + katalog, "-DSZABLONY=" + szablony,
                                       "-DPLIKI=gra.js;gra.wasm", "-DIKONY=ikona.png", "-DGZIP=" + shutil.which("gzip"),
                                       "-P", os.path.join(ZRODLA, "cmake", "pamiec_strony.cmake")],
                                      capture_output=True, text=True)

            def pamiec(**pliki):
                self.assertEqual(pieczec(**pliki).returncode, 0)
                with open(os.path.join(katalog, "sw.js"), encoding="utf-8") as plik:
                    pracownik = plik.read()
                lista = json.loads(re.search(r"const PLIKI = (\{[^}]*\});", pracownik).group(1))
                return re.search(r'PRZEDROSTEK \+ "([0-9a-f]+)"', pracownik).group(1), lista

            def sri(nazwa):
                with open(os.path.join(katalog, nazwa), "rb") as plik:
                    return "sha256-" + base64.b64encode(hashlib.sha256(plik.read()).digest()).decode()

            def tresc(nazwa):
                with open(os.path.join(katalog, nazwa), encoding="utf-8") as plik:
                    return plik.read()

            # Every file named for its release, by a tag that the same files
            # give again, in the page, in the page's scripts and in the
            # worker's list; sealed again, a script keeps one tag.
            pierwsza, lista = pamiec(gra_js='fetch("gra.wasm")', gra_wasm="b", ikona_png="c")
            znacznik = re.search(r'"gra\.wasm\?v=([0-9a-f]{16})"', tresc("gra.js")).group(1)
            self.assertEqual(tresc("gra.js"), 'fetch("gra.wasm?v=%s")' % znacznik)
            self.assertEqual(lista, {"./": sri("index.html"), "index.html": sri("index.html"),
                                     "gra.js?v=" + znacznik: sri("gra.js"), "gra.wasm?v=" + znacznik: sri("gra.wasm")})
            self.assertEqual(tresc("index.html"),
                             '<script src="gra.js?v=%s" integrity="%s"></script>\n' % (znacznik, sri("gra.js")))
            self.assertEqual(pamiec(), (pierwsza, lista))
            self.assertNotEqual(pamiec(gra_wasm="B")[1], lista)
            self.assertEqual(pamiec(gra_wasm="b")[0], pierwsza)
            self.assertNotEqual(pamiec(ikona_png="C")[0], pierwsza)
            self.assertNotEqual(pamiec(ikona_png="c", gra_js='fetch("gra.wasm") ')[0], pierwsza)
            # A page that loads a file the release does not list.
            wynik = pieczec('<script src="inna.js" integrity="@inna.js@"></script>\n')
            self.assertNotEqual(wynik.returncode, 0)
            self.assertIn("index.html names inna.js", wynik.stderr)

    def test_nginx_wysyla_polityke_strony_a_readme_cytuje_jego_plik(self):
        nginx = zrodlo("web/nginx.conf")
        self.assertEqual(polityka_nginx(nginx), polityka_strony(zrodlo("web/index.html")))
        # The location block as the README quotes it, four spaces in.
        blok = nginx[nginx.index("\nlocation ") + 1:]
        self.assertIn("".join("    " + wiersz if wiersz.strip() else wiersz for wiersz in blok.splitlines(True)),
                      zrodlo("README.md"))


@unittest.skipUnless(STRONA, "KOLBRAT_STRONA names no built site")
class PlikiStrony(unittest.TestCase):
    def test_styl_w_stronie_dozwolony_jej_polityka_i_nginx_conf_budowy(self):
        with open(w_stronie("index.html"), encoding="utf-8") as plik:
            strona = plik.read()
        with open(os.environ["KOLBRAT_NGINX"], encoding="utf-8") as plik:
            polityka = polityka_nginx(plik.read())
        styl = re.search(r"<style>(.*?)</style>", strona, re.S).group(1)
        self.assertEqual(styl, zrodlo("web/style.css"))
        skrot = "'sha256-%s'" % base64.b64encode(hashlib.sha256(styl.encode()).digest()).decode()
        self.assertIn("style-src 'self' %s;" % skrot, polityka)
        self.assertEqual(polityka_strony(strona), polityka)

    def test_kazdy_plik_tekstowy_i_wasm_ma_obok_ta_sama_tresc_w_gzip(self):
        pliki = sorted(p for p in os.listdir(STRONA) if not p.endswith((".gz", ".png")))
        self.assertIn("kolbrat.wasm", pliki)
        for nazwa in pliki:
            with self.subTest(nazwa):
                with open(w_stronie(nazwa), "rb") as plik, gzip.open(w_stronie(nazwa + ".gz")) as spakowany:
                    self.assertEqual(spakowany.read(), plik.read())
        # Nothing stale: no copy without its file.
        for nazwa in os.listdir(STRONA):
            if nazwa.endswith(".gz"):
                self.assertIn(nazwa[:-3], pliki)

    def test_ikony_manifestu_maja_podane_wymiary(self):
        with open(w_stronie("manifest.webmanifest"), encoding="utf-8") as plik:
            manifest = json.load(plik)
        self.assertEqual((manifest["start_url"], manifest["scope"]), ("./", "./"))
        rozmiary = {}
        for ikona in manifest["icons"]:
            with self.subTest(ikona["src"]):
                self.assertFalse(re.match(r"/|\w+:", ikona["src"]), "an address that is not relative")
                if ikona["type"] == "image/png":
                    szerokosc, wysokosc = wymiary_png(w_stronie(ikona["src"]))
                    self.assertEqual(ikona["sizes"], "%dx%d" % (szerokosc, wysokosc))
                    rozmiary.setdefault(ikona["purpose"], set()).add(szerokosc)
        self.assertEqual(rozmiary, {"any": {192, 512}, "maskable": {512}})


if __name__ == "__main__":
    unittest.main()

# SPDX-License-Identifier: MIT
"""The site's files as a host and a browser take them: the page's code page
852 table, a viewport that lets the player zoom, the service worker's cache
named by the files, the gzip copies beside the files, the manifest's
icons."""

import gzip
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
        kawalki = re.search(r"const CP852 =\s*((?:\"[^\"]*\"\s*\+?\s*)+);", zrodlo("web/konsola.js")).group(1)
        tablica = "".join(json.loads(kawalek) for kawalek in re.findall(r"\"[^\"]*\"", kawalki))
        self.assertEqual(tablica, bytes(range(0x80, 0x100)).decode("cp852"))

    def test_widok_nie_blokuje_powiekszania(self):
        widok = re.search(r'<meta name="viewport" content="([^"]*)"', zrodlo("web/index.html")).group(1)
        ustawienia = dict(pole.strip().split("=") for pole in widok.split(","))
        self.assertNotIn(ustawienia.get("user-scalable", "yes"), ("no", "0"))
        self.assertGreaterEqual(float(ustawienia.get("maximum-scale", "10")), 5)

    def test_pamiec_pracownika_nazwana_od_wszystkich_plikow(self):
        """The same files give the same cache, and a change to any of them,
        an icon too, a new one; the icons are kept only once asked for."""
        cmake = shutil.which("cmake")
        with tempfile.TemporaryDirectory() as katalog:
            def pamiec(**pliki):
                for nazwa, tresc in pliki.items():
                    with open(os.path.join(katalog, nazwa.replace("_", ".")), "w") as plik:
                        plik.write(tresc)
                subprocess.run([cmake, "-DSTRONA=" + katalog, "-DSZABLON=" + os.path.join(ZRODLA, "web", "sw.js"),
                                "-DPLIKI=gra.js|gra.wasm", "-DIKONY=ikona.png", "-P",
                                os.path.join(ZRODLA, "cmake", "pamiec_strony.cmake")], check=True)
                with open(os.path.join(katalog, "sw.js"), encoding="utf-8") as plik:
                    pracownik = plik.read()
                lista = json.loads(re.search(r"const PLIKI = (\[[^\]]*\]);", pracownik).group(1))
                return re.search(r'PRZEDROSTEK \+ "([0-9a-f]+)"', pracownik).group(1), lista

            pierwsza, lista = pamiec(gra_js="a", gra_wasm="b", ikona_png="c")
            self.assertEqual(lista, ["./", "gra.js", "gra.wasm"])
            self.assertEqual(pamiec()[0], pierwsza)
            self.assertNotEqual(pamiec(ikona_png="C")[0], pierwsza)
            self.assertNotEqual(pamiec(ikona_png="c", gra_js="a ")[0], pierwsza)


@unittest.skipUnless(STRONA, "KOLBRAT_STRONA names no built site")
class PlikiStrony(unittest.TestCase):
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

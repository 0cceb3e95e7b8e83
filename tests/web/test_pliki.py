# SPDX-License-Identifier: MIT
"""The built site's files as a host and a browser take them: the page's
code page 852 table, the gzip copies beside the files, the manifest's
icons."""

import gzip
import json
import os
import re
import struct
import unittest

TERMINAL = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "web", "terminal.js")
STRONA = os.environ.get("KOLBRAT_STRONA", "")


def w_stronie(nazwa):
    return os.path.join(STRONA, nazwa)


def wymiary_png(sciezka):
    """Width and height from a PNG file's header."""
    with open(sciezka, "rb") as plik:
        naglowek = plik.read(24)
    assert naglowek[:8] == b"\x89PNG\r\n\x1a\n" and naglowek[12:16] == b"IHDR", sciezka
    return struct.unpack(">II", naglowek[16:24])


class TablicaCp852(unittest.TestCase):
    def test_tablica_strony_to_kodek_cp852(self):
        with open(TERMINAL, encoding="utf-8") as plik:
            zrodlo = plik.read()
        kawalki = re.search(r"const CP852 =\s*((?:\"[^\"]*\"\s*\+?\s*)+);", zrodlo).group(1)
        tablica = "".join(json.loads(kawalek) for kawalek in re.findall(r"\"[^\"]*\"", kawalki))
        self.assertEqual(tablica, bytes(range(0x80, 0x100)).decode("cp852"))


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

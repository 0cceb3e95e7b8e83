# SPDX-License-Identifier: MIT
"""The zip maker (tools/paczka_zip.py) as the release uses it: what it
makes unpacks for every user to read, its texts for Notepad have CR LF
and nothing more, a path keeps its own colon, and the same files give the
same bytes."""

import os
import stat
import subprocess
import tempfile
import unittest
import zipfile

ZRODLA = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..")
PACZKA_ZIP = os.path.join(ZRODLA, "tools", "paczka_zip.py")
ROZPAKUJ = os.path.join(ZRODLA, "tests", "rozpakuj.sh")


class PaczkaZip(unittest.TestCase):
    def setUp(self):
        self.katalog = tempfile.TemporaryDirectory()
        self.addCleanup(self.katalog.cleanup)
        self.pliki = {}
        for nazwa, tresc in (("tekst.txt", b"jeden\r\ndwa\ntrzy\n"), ("z:dwukropkiem", b"dwukropek"),
                             ("program", b"MZ")):
            sciezka = os.path.join(self.katalog.name, nazwa)
            with open(sciezka, "wb") as plik:
                plik.write(tresc)
            # As the builder's umask left them: for its owner alone.
            os.chmod(sciezka, 0o700 if nazwa == "program" else 0o600)
            self.pliki[nazwa] = sciezka

    def zrob(self, nazwa="paczka.zip"):
        archiwum = os.path.join(self.katalog.name, nazwa)
        subprocess.run(["/usr/bin/python3", PACZKA_ZIP, archiwum, "1797940800",
                        "gra/CZYTAJ.txt=%s:windows" % self.pliki["tekst.txt"],
                        "gra/kolbrat.exe=%s:program" % self.pliki["program"],
                        "gra/dane/plik=%s" % self.pliki["z:dwukropkiem"]], check=True)
        return archiwum

    def test_kazdy_przeczyta_co_rozpakowal(self):
        archiwum = self.zrob()
        with zipfile.ZipFile(archiwum) as paczka:
            prawa = {w.filename: stat.S_IMODE(w.external_attr >> 16) for w in paczka.infolist()}
        self.assertEqual(prawa, {"gra/": 0o755, "gra/CZYTAJ.txt": 0o644, "gra/kolbrat.exe": 0o755,
                                 "gra/dane/": 0o755, "gra/dane/plik": 0o644})
        subprocess.run(["sh", ROZPAKUJ, archiwum], check=True)

    def test_tresci_jak_podane_tekst_dla_notatnika(self):
        with zipfile.ZipFile(self.zrob()) as paczka:
            self.assertEqual(paczka.read("gra/CZYTAJ.txt"), b"\xef\xbb\xbfjeden\r\ndwa\r\ntrzy\r\n")
            self.assertEqual(paczka.read("gra/dane/plik"), b"dwukropek")
            self.assertEqual(paczka.read("gra/kolbrat.exe"), b"MZ")

    def test_te_same_pliki_te_same_bajty(self):
        with open(self.zrob("a.zip"), "rb") as a, open(self.zrob("b.zip"), "rb") as b:
            self.assertEqual(a.read(), b.read())


if __name__ == "__main__":
    unittest.main()

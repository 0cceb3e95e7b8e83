# SPDX-License-Identifier: MIT
"""The zip a Windows player downloads, as the player unpacks it: the exe
as built, and the licence and the read-me as Notepad shows them. KOLBRAT
is the exe, KOLBRAT_ZIP the archive, LICENCJA the project's LICENSE."""

import os
import re
import subprocess
import unittest
import zipfile

ROZPAKUJ = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "rozpakuj.sh")


class PaczkaDlaWindows(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.paczka = zipfile.ZipFile(os.environ["KOLBRAT_ZIP"])

    @classmethod
    def tearDownClass(cls):
        cls.paczka.close()

    def test_exe_licencja_i_czytaj_w_stalej_kolejnosci_i_czasie(self):
        wpisy = self.paczka.infolist()
        self.assertEqual([w.filename for w in wpisy], ["kolbrat.exe", "LICENSE.txt", "CZYTAJ.txt"])
        # The release's day, from NEWS, at noon in UTC, as debian/changelog has it.
        with open(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "NEWS"),
                  encoding="utf-8") as news:
            rok, miesiac, dzien = map(int, re.search(r", (\d+)-(\d+)-(\d+)$", news.readline().strip()).groups())
        self.assertEqual({w.date_time for w in wpisy}, {(rok, miesiac, dzien, 12, 0, 0)})
        with open(os.environ["KOLBRAT"], "rb") as exe:
            self.assertEqual(self.paczka.read("kolbrat.exe"), exe.read())

    def test_kazdy_przeczyta_co_rozpakowal(self):
        subprocess.run(["sh", ROZPAKUJ, os.environ["KOLBRAT_ZIP"]], check=True)

    def test_teksty_dla_notatnika(self):
        with open(os.environ["LICENCJA"], encoding="utf-8") as plik:
            licencja = plik.read()
        for nazwa in ("LICENSE.txt", "CZYTAJ.txt"):
            with self.subTest(nazwa):
                tresc = self.paczka.read(nazwa)
                self.assertTrue(tresc.startswith(b"\xef\xbb\xbf"), "no byte order mark")
                self.assertEqual(tresc.count(b"\n"), tresc.count(b"\r\n"), "a line end without CR")
                self.assertNotIn(b"\r\r", tresc)
                self.assertTrue(tresc.endswith(b"\r\n"))
                tekst = tresc[3:].decode("utf-8").replace("\r\n", "\n")
                if nazwa == "LICENSE.txt":
                    self.assertEqual(tekst, licencja)
                else:
                    # The folder Explorer proposes to unpack into, named after the zip.
                    folder = "\\" + os.path.basename(os.environ["KOLBRAT_ZIP"]).removesuffix(".zip")
                    for w_tekscie in ("Kolbrat " + os.environ["KOLBRAT_WERSJA"], "kolbrat.exe", "cmd", "Copyright (c) 2026 The Kolbrat developers",
                                      "licencji MIT", "LICENSE.txt", "Pobrane" + folder, "Downloads" + folder):
                        self.assertIn(w_tekscie, tekst)


if __name__ == "__main__":
    unittest.main()

# SPDX-License-Identifier: MIT
"""The command line, through pipes: the usage, the version, a mistake, and
the game only without arguments. Standard output and error get the texts in
the locale's character set on POSIX, and the game's own code page 852 bytes
on Windows, as its output into a pipe."""

import subprocess
import unittest

from ekrany import BANER, KONIEC, MENU, UZYCIE, UZYCIE_WINDOWS, WERSJA
from kolbrat import WINDOWS, bez_crlf, polecenie_gry, w_jezyku

POMOC = UZYCIE_WINDOWS if WINDOWS else UZYCIE


def uruchom(argumenty, jezyk="C.UTF-8"):
    proces = subprocess.run(polecenie_gry() + argumenty, input=b"0\n", capture_output=True, timeout=20,
                            env=w_jezyku(jezyk))
    return bez_crlf(proces.stdout), bez_crlf(proces.stderr), proces.returncode


class WierszPolecen(unittest.TestCase):
    def test_kazdy_argument(self):
        kodowanie = "cp852" if WINDOWS else "utf-8"
        przypadki = [
            (["--help"], POMOC, "", 0),
            (["-h"], POMOC, "", 0),
            (["--version"], WERSJA, "", 0),
            (["foo"], "", POMOC, 2),
            (["--help", "foo"], "", POMOC, 2),
            ([""], "", POMOC, 2),
            (["/?"], POMOC, "", 0) if WINDOWS else (["/?"], "", POMOC, 2),
            ([], BANER + MENU + KONIEC, "", 0),
        ]
        for argumenty, wyjscie, bledy, status in przypadki:
            with self.subTest(argumenty=argumenty):
                oczekiwane = (wyjscie.encode("cp852" if not argumenty else kodowanie), bledy.encode(kodowanie), status)
                self.assertEqual(uruchom(argumenty), oczekiwane)

    @unittest.skipIf(WINDOWS, "by design: the Windows build writes code page 852 into a pipe in every locale")
    def test_w_jezyku_bez_polskich_liter_litery_bez_ogonkow(self):
        self.assertEqual(uruchom(["--version"], "C"), (
            b"kolbrat 0.3\n"
            b"Copyright (c) 2026 The Kolbrat developers\n"
            b"Licencja MIT: gre wolno uzywac, kopiowac, zmieniac i rozpowszechniac;\n"
            b"nie ma na nia zadnej gwarancji.\n", b"", 0))

    def test_wyjscie_ktorego_nie_mozna_zapisac(self):
        with open("/dev/full", "wb") as pelny:
            proces = subprocess.run(polecenie_gry() + ["--version"], stdout=pelny, stderr=subprocess.PIPE,
                                    timeout=20, env=w_jezyku())
        self.assertEqual(proces.returncode, 1)
        if not WINDOWS:
            # The Windows build tells a failed stream by its status alone.
            self.assertEqual(proces.stderr,
                             "kolbrat: nie można pisać na standardowe wyjście: No space left on device\n".encode())

if __name__ == "__main__":
    unittest.main()

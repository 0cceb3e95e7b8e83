# SPDX-License-Identifier: MIT
"""The command line, through pipes: the usage, the version, a mistake, and
the game only without arguments. Standard output and error get the texts in
the locale's character set on POSIX, and the game's own code page 852 bytes
on Windows, as its output into a pipe."""

import os
import subprocess
import unittest

from ekrany import BANER, KONIEC, MENU, PROJEKT, UZYCIE, UZYCIE_WINDOWS, WERSJA
from kolbrat import WINDOWS, bez_crlf, polecenie_gry, w_jezyku

POMOC = UZYCIE_WINDOWS if WINDOWS else UZYCIE


def uruchom(argumenty, jezyk="C.UTF-8"):
    proces = subprocess.run(polecenie_gry() + argumenty, input=b"0\n", capture_output=True, timeout=20,
                            env=w_jezyku(jezyk))
    return bez_crlf(proces.stdout), bez_crlf(proces.stderr), proces.returncode


def pomylka(tekst, pomoc="--help"):
    """The message of a mistake of the command line."""
    return "kolbrat: %s\nOpis opcji: kolbrat %s\n" % (tekst, pomoc)


class WierszPolecen(unittest.TestCase):
    def test_kazdy_argument(self):
        kodowanie = "cp852" if WINDOWS else "utf-8"
        gra = BANER + MENU + KONIEC
        przypadki = [
            (["--help"], POMOC, "", 0),
            (["-h"], POMOC, "", 0),
            (["--version"], WERSJA, "", 0),
            (["--vers"], WERSJA, "", 0),
            (["--"], gra, "", 0),
            (["-x"], "", pomylka('nieznana opcja "-x"'), 2),
            (["foo"], "", pomylka('zbędny argument "foo"'), 2),
            (["--help", "foo"], "", pomylka('zbędny argument "foo"'), 2),
            ([""], "", pomylka('zbędny argument ""'), 2),
            (["/?"], POMOC, "", 0) if WINDOWS else (["/?"], "", pomylka('zbędny argument "/?"'), 2),
            (["--help=tak"], "", pomylka('opcja nie przyjmuje argumentu "--help=tak"'), 2),
            # Windows' options begin with a slash, and point to its own /?.
            (["/x"], "", pomylka('nieznana opcja "/x"', "/?"), 2) if WINDOWS
            else (["/x"], "", pomylka('zbędny argument "/x"'), 2),
            (["/?", "foo"], "", pomylka('zbędny argument "foo"', "/?"), 2) if WINDOWS
            else (["/?", "foo"], "", pomylka('zbędny argument "/?"'), 2),
            ([], gra, "", 0),
        ]
        for argumenty, wyjscie, bledy, status in przypadki:
            with self.subTest(argumenty=argumenty):
                oczekiwane = (wyjscie.encode("cp852" if wyjscie == gra else kodowanie), bledy.encode(kodowanie), status)
                self.assertEqual(uruchom(argumenty), oczekiwane)

    def test_konce_wierszy_w_potoku(self):
        # Into a pipe the Windows build ends its lines with CR LF, as Windows
        # programs do, and the POSIX one with LF alone.
        for argumenty in (["--help"], ["--version"], []):
            with self.subTest(argumenty=argumenty):
                wyjscie = subprocess.run(polecenie_gry() + argumenty, input=b"0\n", capture_output=True,
                                         timeout=20, env=w_jezyku()).stdout
                self.assertIn(b"\n", wyjscie)
                if WINDOWS:
                    self.assertEqual(wyjscie.count(b"\n"), wyjscie.count(b"\r\n"))
                    self.assertNotIn(b"\r\r", wyjscie)
                else:
                    self.assertNotIn(b"\r", wyjscie)

    @unittest.skipIf(WINDOWS, "by design: the Windows build writes code page 852 into a pipe in every locale")
    def test_w_jezyku_bez_polskich_liter_litery_bez_ogonkow(self):
        self.assertEqual(uruchom(["--version"], "C"), (
            b"kolbrat %s\n" % PROJEKT.encode() +
            b"Copyright (c) 2026 The Kolbrat developers\n"
            b"Licencja MIT: gre wolno uzywac, kopiowac, zmieniac i rozpowszechniac;\n"
            b"nie ma na nia zadnej gwarancji.\n", b"", 0))

    def test_wyjscie_ktorego_nie_mozna_zapisac(self):
        # A full disk on POSIX; on Windows, where wine fills /dev/full as no
        # Windows does, a pipe whose reader has gone.
        for argumenty in (["--help"], ["--version"]):
            with self.subTest(argumenty=argumenty):
                if WINDOWS:
                    odczyt, zapis = os.pipe()
                    os.close(odczyt)
                    with os.fdopen(zapis, "wb") as rura:
                        proces = subprocess.run(polecenie_gry() + argumenty, stdout=rura, stderr=subprocess.PIPE,
                                                timeout=20, env=w_jezyku())
                    powod = b""
                else:
                    with open("/dev/full", "wb") as pelny:
                        proces = subprocess.run(polecenie_gry() + argumenty, stdout=pelny, stderr=subprocess.PIPE,
                                                timeout=20, env=w_jezyku())
                    powod = b" No space left on device"
                self.assertEqual(proces.returncode, 1)
                bledy = bez_crlf(proces.stderr)
                wstep = "kolbrat: nie można pisać na standardowe wyjście:".encode("cp852" if WINDOWS else "utf-8")
                self.assertTrue(bledy.startswith(wstep + powod) and bledy.endswith(b"\n")
                                and bledy.count(b"\n") == 1, bledy)


if __name__ == "__main__":
    unittest.main()

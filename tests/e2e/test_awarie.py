# SPDX-License-Identifier: MIT
"""Standard input and output that fail, or would block: the game says so
and ends with status 1, or waits for them and loses nothing."""

import os
import subprocess
import tempfile
import time
import unittest

from ekrany import KONIEC, START
from gracz import zagraj_runde
from kolbrat import WINDOWS, polecenie_gry, przez_potok, w_jezyku

CZYTANIE = "kolbrat: nie mozna czytac standardowego wejscia: "
PISANIE = "kolbrat: nie mozna pisac na standardowe wyjscie: "


def zamknij(deskryptor):
    return lambda: os.close(deskryptor)


@unittest.skipIf(WINDOWS, "by design: the Windows build reports no stream failures")
class Awarie(unittest.TestCase):
    def uruchom(self, wejscie, wyjscie, przed_startem=None, jezyk="C"):
        proces = subprocess.run(polecenie_gry(), stdin=wejscie, stdout=wyjscie, stderr=subprocess.PIPE,
                                env=w_jezyku(jezyk), preexec_fn=przed_startem, timeout=10)
        return proces.returncode, proces.stderr.decode("utf-8")

    def test_awaria_odczytu_konczy_jak_koniec_wejscia_z_kodem_1(self):
        katalog = os.open("/", os.O_RDONLY | os.O_DIRECTORY)
        self.addCleanup(os.close, katalog)
        przypadki = (
            ("a directory", katalog, None, CZYTANIE + "Is a directory\n"),
            ("closed", subprocess.DEVNULL, zamknij(0), CZYTANIE + "Bad file descriptor\n"),
        )
        for nazwa, wejscie, przed_startem, blad in przypadki:
            with self.subTest("standard input " + nazwa), tempfile.TemporaryFile() as wyjscie:
                self.assertEqual(self.uruchom(wejscie, wyjscie, przed_startem), (1, blad))
                wyjscie.seek(0)
                # No "Zły wybór!": the game ends as at the end of input.
                self.assertEqual(wyjscie.read(), (START + KONIEC).encode("cp852"))

    def test_awaria_zapisu_zatrzymuje_gre_od_razu_z_kodem_1(self):
        with open("/dev/full", "wb") as pelne:
            przypadki = (
                ("/dev/full", pelne, None, PISANIE + "No space left on device\n"),
                ("closed", subprocess.DEVNULL, zamknij(1), PISANIE + "Bad file descriptor\n"),
            )
            for nazwa, wyjscie, przed_startem, blad in przypadki:
                with self.subTest("standard output " + nazwa), tempfile.TemporaryFile() as wejscie:
                    # Were the game to play on blind, this would take a minute.
                    wejscie.write(b"9\n" * 60 + b"0\n")
                    wejscie.seek(0)
                    poczatek = time.monotonic()
                    self.assertEqual(self.uruchom(wejscie, wyjscie, przed_startem), (1, blad))
                    self.assertLess(time.monotonic() - poczatek, 5)

    def test_komunikat_w_zestawie_znakow_z_ustawien_regionalnych(self):
        katalog = os.open("/", os.O_RDONLY | os.O_DIRECTORY)
        self.addCleanup(os.close, katalog)
        kod, blad = self.uruchom(katalog, subprocess.DEVNULL, jezyk="C.UTF-8")
        self.assertEqual((kod, blad), (1, "kolbrat: nie można czytać standardowego wejścia: Is a directory\n"))

    def test_nieblokujace_wejscie_gra_normalnie(self):
        zagraj_runde(self, "1", 100, bez_blokowania=True)

    def test_nieblokujace_wyjscie_z_powolnym_czytelnikiem_niczego_nie_gubi(self):
        # Every guess too large for 1..100: over a megabyte of hints.
        zgadywanie = b"1\n" + b"1000\n" * 20_000
        oczekiwane = przez_potok(zgadywanie)
        with tempfile.TemporaryFile() as wejscie:
            wejscie.write(zgadywanie)
            wejscie.seek(0)
            odczyt, zapis = os.pipe()
            os.set_blocking(zapis, False)
            gra = subprocess.Popen(polecenie_gry(), stdin=wejscie, stdout=zapis)
            os.close(zapis)
            time.sleep(0.5)
            with os.fdopen(odczyt, "rb") as czytelnik:
                wyjscie = czytelnik.read()
            self.assertEqual(gra.wait(timeout=10), 0)
        self.assertEqual(len(wyjscie), len(oczekiwane.wyjscie))
        self.assertEqual(wyjscie, oczekiwane.wyjscie)


if __name__ == "__main__":
    unittest.main()

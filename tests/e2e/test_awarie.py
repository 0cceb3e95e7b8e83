# SPDX-License-Identifier: MIT
"""Standard input and output that fail, or would block: the game says so
and ends with status 1, or waits for them and loses nothing."""

import os
import platform
import re
import socket
import subprocess
import tempfile
import time
import unittest

from ekrany import KONIEC, PONOWNIE, START, ZA_DUZA, ZLE_WYBORY, otwarcie
from gracz import zagraj_runde
from kolbrat import POTOK, WINDOWS, Sesja, bez_crlf, polecenie_gry, przez_potok, w_jezyku

CZYTANIE = "kolbrat: nie można czytać standardowego wejścia: "
PISANIE = "kolbrat: nie można pisać na standardowe wyjście: "


BEZ_OGONKOW = str.maketrans("ąćęłńóśźż", "acelnoszz")


def zamknij(deskryptor):
    return lambda: os.close(deskryptor)


class Awarie(unittest.TestCase):
    def uruchom(self, wejscie, wyjscie, przed_startem=None, jezyk="C"):
        proces = subprocess.run(polecenie_gry(), stdin=wejscie, stdout=wyjscie, stderr=subprocess.PIPE,
                                env=w_jezyku(jezyk), preexec_fn=przed_startem, timeout=10)
        return proces.returncode, bez_crlf(proces.stderr)

    def assertKomunikat(self, blad, poczatek, powod):
        """The line on standard error: in the C locale on POSIX, with bare
        letters and the system's reason; on Windows in code page 852, with
        Windows' own reason (wine's, here), which is only checked for being
        there."""
        if WINDOWS:
            self.assertRegex(blad, b"^" + re.escape(poczatek.encode("cp852")) + b"[^\n]+\n$")
        else:
            self.assertEqual(blad.decode(), poczatek.translate(BEZ_OGONKOW) + powod + "\n")

    def test_awaria_odczytu_konczy_jak_koniec_wejscia_z_kodem_1(self):
        katalog = os.open("/", os.O_RDONLY | os.O_DIRECTORY)
        self.addCleanup(os.close, katalog)
        przypadki = (
            ("a directory", katalog, None, "Is a directory"),
            ("closed", subprocess.DEVNULL, zamknij(0), "Bad file descriptor"),
        )
        for nazwa, wejscie, przed_startem, powod in przypadki:
            with self.subTest("standard input " + nazwa), tempfile.TemporaryFile() as wyjscie:
                kod, blad = self.uruchom(wejscie, wyjscie, przed_startem)
                self.assertEqual(kod, 1)
                self.assertKomunikat(blad, CZYTANIE, powod)
                wyjscie.seek(0)
                # No "Zły wybór!": the game ends as at the end of input.
                self.assertEqual(bez_crlf(wyjscie.read()), (START + KONIEC).encode("cp852"))

    def test_awaria_zapisu_zatrzymuje_gre_od_razu_z_kodem_1(self):
        with open("/dev/full", "wb") as pelne:
            przypadki = (
                ("/dev/full", pelne, None, "No space left on device"),
                ("closed", subprocess.DEVNULL, zamknij(1), "Bad file descriptor"),
            )
            for nazwa, wyjscie, przed_startem, powod in przypadki:
                with self.subTest("standard output " + nazwa), tempfile.TemporaryFile() as wejscie:
                    # Were the game to play on blind, this would take a minute.
                    wejscie.write((ZLE_WYBORY[0] + "\n").encode() * 60 + b"0\n")
                    wejscie.seek(0)
                    poczatek = time.monotonic()
                    kod, blad = self.uruchom(wejscie, wyjscie, przed_startem)
                    self.assertEqual(kod, 1)
                    self.assertKomunikat(blad, PISANIE, powod)
                    self.assertLess(time.monotonic() - poczatek, 5)

    @unittest.skipIf(WINDOWS, "by design: the Windows build writes code page 852 into a pipe in every locale")
    def test_komunikat_w_zestawie_znakow_z_ustawien_regionalnych(self):
        katalog = os.open("/", os.O_RDONLY | os.O_DIRECTORY)
        self.addCleanup(os.close, katalog)
        kod, blad = self.uruchom(katalog, subprocess.DEVNULL, jezyk="C.UTF-8")
        self.assertEqual((kod, blad.decode()), (1, CZYTANIE + "Is a directory\n"))

    def test_nieblokujace_wejscie_gra_normalnie(self):
        zagraj_runde(self, "1", 100, bez_blokowania=True)

    @unittest.skipIf(WINDOWS, "a non-blocking pipe is a POSIX set-up")
    @unittest.skipUnless(platform.machine() == "x86_64", "the system calls are named by their x86-64 numbers")
    def test_nieblokujace_wejscie_bez_danych_to_czekanie(self):
        # The choice written only once the game has read the empty pipe and
        # waits in poll(2): nothing yet is no failure.
        with Sesja(POTOK, bez_blokowania=True) as gra:
            gra.czekaj("     0. Wyjść\n")
            czekaj_w(gra.proces.pid, {"7", "271"}, "poll(2) for standard input")
            gra.pisz("0\n")
            self.assertEqual(gra.reszta(), (gra.koduj(KONIEC), 0))

    @unittest.skipIf(WINDOWS, "a socket for standard output is a POSIX set-up")
    def test_czesciowe_zapisy_do_gniazda_kazdy_bajt_raz_i_po_kolei(self):
        # A loopback TCP socket takes only part of a write when its buffer is
        # full; read slowly. The transcript is built from the texts, not from
        # another run of the game, so that a fault of every writer shows.
        ile = 20_000
        oczekiwane = (START + otwarcie(1, 100) + (ZA_DUZA + PONOWNIE) * ile + KONIEC).encode("cp852")
        with socket.create_server(("127.0.0.1", 0)) as serwer:
            gry = socket.create_connection(serwer.getsockname())
            czytany, _ = serwer.accept()
        # Small buffers, which the game's writes fill often.
        gry.setsockopt(socket.SOL_SOCKET, socket.SO_SNDBUF, 16384)
        czytany.setsockopt(socket.SOL_SOCKET, socket.SO_RCVBUF, 16384)
        with tempfile.TemporaryFile() as wejscie, czytany:
            wejscie.write(b"1\n" + b"1000\n" * ile)
            wejscie.seek(0)
            gry.setblocking(False)
            gra = subprocess.Popen(polecenie_gry(), stdin=wejscie, stdout=gry)
            gry.close()
            wyjscie = bytearray()
            while kawalek := czytany.recv(1500):
                wyjscie += kawalek
                time.sleep(0.0002)
            self.assertEqual(gra.wait(timeout=10), 0)
        self.assertEqual(len(wyjscie), len(oczekiwane))
        self.assertEqual(bytes(wyjscie), oczekiwane)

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
                wyjscie = bez_crlf(czytelnik.read())
            self.assertEqual(gra.wait(timeout=10), 0)
        self.assertEqual(len(wyjscie), len(oczekiwane.wyjscie))
        self.assertEqual(wyjscie, oczekiwane.wyjscie)


def czekaj_w(pid, wywolania, opis, limit=5):
    """Until the process waits in one of the system calls given by their
    x86-64 numbers, as /proc tells."""
    koniec = time.monotonic() + limit
    while time.monotonic() < koniec:
        with open("/proc/%d/syscall" % pid) as plik:
            if plik.read().split()[0] in wywolania:
                return
        time.sleep(0.01)
    raise AssertionError("the game never waited in " + opis)


if __name__ == "__main__":
    unittest.main()

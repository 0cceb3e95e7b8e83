# SPDX-License-Identifier: MIT
"""The key that ends a screen: taken whole on a terminal, nothing of it left
for the menu; through a pipe, nothing taken at all."""

import os
import subprocess
import tempfile
import time
import unittest

from ekrany import BANER, EKRAN, JAK_GRAC, KONIEC, MENU, START, ZLE_WYBORY, ZLY_WYBOR, na_ekranie
from gracz import do_klawisza
from kolbrat import KLAWIATURA, TERMINAL, WINDOWS, Sesja, cp852, przez_potok, w_jezyku

KLAWISZE = (
    ("Escape alone", b"\x1b", "C.UTF-8"),
    ("an arrow", b"\x1b[A", "C.UTF-8"),
    ("Ctrl and an arrow", b"\x1b[1;5A", "C.UTF-8"),
    ("F5", b"\x1b[15~", "C.UTF-8"),
    ("F1 as ESC O P", b"\x1bOP", "C.UTF-8"),
    ("Alt and a digit", b"\x1b1", "C.UTF-8"),
    ("a Polish letter", "ż".encode(), "C.UTF-8"),
    ("a four-byte character", "🙂".encode(), "C.UTF-8"),
)

# A key as its bytes come from the terminal, one write after another, then
# "6" and Enter once the menu is back: whether the key ended the wait whole
# and the menu gets the 6 alone (the how-to-play screen again), or some of
# its bytes came too late for the wait and reached the menu ("Zły wybór!").
# A key's character is as long as the locale's character set makes it.
ZNAKI = (
    ("ę in ISO-8859-2", "pl_PL.ISO-8859-2", [b"\xea"]),
    # The C locale's ASCII says nothing of the terminal's bytes above 127,
    # which are UTF-8 today; another single-byte set, one byte a key.
    ("ż in UTF-8 under the C locale", "C", ["ż".encode()]),
    ("a byte that starts no UTF-8 under the C locale", "C", [b"\xff"]),
    ("a four-byte character", "C.UTF-8", ["🙂".encode()]),
    ("ę in UTF-8, split over two writes", "C.UTF-8", [b"\xc4", b"\x99"]),
    ("a four-byte character in three writes", "C.UTF-8", [b"\xf0\x9f", b"\x99", b"\x82"]),
    ("an arrow whose rest comes 10 ms after ESC", "C.UTF-8", [b"\x1b", b"[A"]),
)

# What comes in one write with the key that ends a wait, as from a paste or
# two keys landing together: never echoed, so never read.
RAZEM = (
    ("two letters", b"ab"),
    ("two Up arrows", b"\x1b[A\x1b[A"),
    ("a letter and a digit", b"x7"),
    ("a key and a whole choice", b"\x1b[A6\r"),
    ("a paste longer than one read", b"7" * 5000),
)


@unittest.skipIf(WINDOWS, "by design: the Windows console hands the game whole keys itself")
class KlawiszWTerminalu(unittest.TestCase):
    def test_klawisz_zabierany_w_calosci(self):
        for nazwa, bajty, jezyk in KLAWISZE:
            with self.subTest(nazwa):
                self.menu_czyta_samo_zero(bajty, jezyk)

    def menu_czyta_samo_zero(self, bajty, jezyk="C.UTF-8"):
        """The bytes written in one go at a key wait, then 0 and Enter: the
        choice is read as typed, with nothing before it, and the game ends."""
        with Sesja(TERMINAL, srodowisko=w_jezyku(jezyk)) as gra:
            gra.czekaj("     0. Wyj")
            do_klawisza(gra)
            gra.pisz(bajty)
            gra.czekaj("     0. Wyj")
            gra.pisz("0\r")
            reszta, kod = gra.reszta()
            self.assertEqual(kod, 0, reszta)
            for zly_wybor in ("Zły wybór!", "Zly wybor!"):
                self.assertNotIn(zly_wybor.encode(), reszta)


    def test_wpisane_w_pauzie_porzucone_gdy_terminalem_jest_wejscie_nie_wyjscie(self):
        # The terminal echoed what was typed during the pause, and the clear
        # wiped it, wherever the output goes: the input's being a terminal is
        # what counts.
        with Sesja(KLAWIATURA, srodowisko=w_jezyku()) as gra:
            gra.czekaj("     0. Wyj")
            gra.pisz(ZLE_WYBORY[0] + "\r")
            gra.czekaj("y wyb")
            gra.pisz("6\r")
            gra.czekaj("     0. Wyj")
            gra.pisz("0\r")
            reszta, kod = gra.reszta()
            self.assertEqual(kod, 0)
            self.assertNotIn(b"dasz rad", reszta)

    def test_znak_klawisza_tak_dlugi_jak_w_zestawie_znakow_jezyka(self):
        with tempfile.TemporaryDirectory() as jezyki:
            subprocess.run(["localedef", "-c", "-i", "pl_PL", "-f", "ISO-8859-2",
                            os.path.join(jezyki, "pl_PL.ISO-8859-2")], check=True, capture_output=True)
            for nazwa, jezyk, zapisy in ZNAKI:
                with self.subTest(nazwa), Sesja(TERMINAL, srodowisko=w_jezyku(jezyk, LOCPATH=jezyki)) as gra:
                    gra.czekaj("     0. Wyj")
                    do_klawisza(gra)
                    for zapis in zapisy:
                        gra.pisz(zapis)
                        time.sleep(0.01)
                    gra.czekaj("     0. Wyj")
                    gra.czekaj(b"\r\n")
                    gra.pisz("6\r")
                    self.assertEqual(self.ktora_odpowiedz(gra), "to dasz rad")

    def ktora_odpowiedz(self, gra):
        """The menu's answer to what reached it: the how-to-play screen or
        "Zły wybór!", told by a piece of it in ASCII."""
        koniec = time.monotonic() + 10
        while time.monotonic() < koniec:
            for odpowiedz in ("to dasz rad", "y wyb"):
                if odpowiedz.encode() in gra.zapis[gra.odczytane:]:
                    return odpowiedz
            gra.cisza(0.05)
        return gra.zapis[gra.odczytane:]

    def test_nic_miedzy_klawiszem_a_czyszczeniem(self):
        # No echo of the key: the clear after it would wipe one from the
        # screen, so the bytes are compared rather than the screen.
        with Sesja(TERMINAL, srodowisko=w_jezyku()) as gra:
            gra.czekaj("     0. Wyj")
            do_klawisza(gra)
            gra.pisz("x")
            gra.czekaj("     0. Wyj")
            po_ekranie = gra.zapis.split("radę!\r\n".encode())[1]
            self.assertTrue(po_ekranie.startswith(b"\x1b[H\x1b[2J\x1b[3J"), po_ekranie[:40])

    def test_co_przyszlo_z_klawiszem_nie_jest_czytane(self):
        # The game reads what the player sees: the rest of the write was
        # never echoed, so the menu reads the 0 alone and the game ends.
        for nazwa, bajty in RAZEM:
            with self.subTest(nazwa):
                self.menu_czyta_samo_zero(bajty)

    def test_wpisane_po_klawiszu_czyta_menu_jak_widac(self):
        # Typed once the wait has ended, a key is the menu's, echoed there.
        with Sesja(TERMINAL, srodowisko=w_jezyku()) as gra:
            gra.czekaj("     0. Wyj")
            do_klawisza(gra)
            gra.pisz("x")
            gra.czekaj("     0. Wyjść\r\n")
            gra.pisz(ZLE_WYBORY[0])
            gra.czekaj(ZLE_WYBORY[0])
            gra.pisz("\r")
            gra.czekaj("y wyb")


@unittest.skipUnless(WINDOWS, "the POSIX terminal drops what came with the key (KlawiszWTerminalu)")
class KlawiszWKonsoliWindows(unittest.TestCase):
    def test_co_przyszlo_z_klawiszem_pokazane_na_wierszu_menu(self):
        # The console keeps what came with the key for the next read, and
        # echoes it there, on the menu's line before its answer.
        for nazwa, bajty, zostaje in (("two letters", b"ab", "b"), ("a letter and a digit", b"x7", "7")):
            with self.subTest(nazwa), Sesja(TERMINAL, srodowisko=w_jezyku()) as gra:
                gra.ekran(na_ekranie(BANER + MENU))
                gra.pisz("6\r")
                gra.ekran(na_ekranie(EKRAN + JAK_GRAC))
                gra.pisz(bajty)
                gra.ekran(na_ekranie(EKRAN + MENU + zostaje))
                gra.pisz("0\r")
                gra.ekran(na_ekranie(EKRAN + MENU + zostaje + "0\n" + ZLY_WYBOR))


class KlawiszPrzezPotok(unittest.TestCase):
    def test_czekanie_na_klawisz_niczego_nie_zabiera(self):
        wynik = przez_potok("6x\n0\n")
        self.assertEqual(wynik.wyjscie, cp852(START + EKRAN + JAK_GRAC + EKRAN + MENU + ZLY_WYBOR
                                              + EKRAN + MENU + KONIEC))


if __name__ == "__main__":
    unittest.main()

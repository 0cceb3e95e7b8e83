# SPDX-License-Identifier: MIT
"""The game in a terminal as its player sees it: what it writes is rendered
by a VT emulator of 80 columns by 25 rows and compared row by row. The same
tests run against the Windows build under wine, whose console draws on the
terminal in its own way; the screens must come out the same."""

import os
import tempfile
import unittest

from ekrany import (BANER, EKRAN, JAK_GRAC, MENU, O_NAS, PAUZY, PONOWNIE, UZYCIE, UZYCIE_WINDOWS, WERSJA,
                    WERSJE, ZA_DUZA, ZA_MALA, kursor_po, na_ekranie, otwarcie)
from gracz import zgaduj_na_ekranie
from kolbrat import TERMINAL, WINDOWS, Sesja, polecenie_gry, w_jezyku

TYTUL_GRY = "Kolbrat 0.3 Radar Ozovero"
TYTUL_PRZED = "powloka"


def przez_cmd(polecenie, argumenty=()):
    """The Windows game started by cmd after a command of its own."""
    *przez, gra = polecenie_gry()
    sciezka = "Z:" + os.path.abspath(gra).replace("/", "\\")
    return przez + ["cmd", "/c", " ".join(["%s&& %s" % (polecenie, sciezka), *argumenty])]


def w_terminalu(argumenty=()):
    """A session in a terminal whose window title was TYTUL_PRZED before the
    game, started with the arguments given. A POSIX terminal is given the
    title directly; the Windows console takes its title from the program
    that ran the game, here cmd's title command."""
    if not WINDOWS:
        return Sesja(TERMINAL, srodowisko=w_jezyku(), tytul=TYTUL_PRZED, polecenie=polecenie_gry() + list(argumenty))
    return Sesja(TERMINAL, srodowisko=w_jezyku(), polecenie=przez_cmd("title " + TYTUL_PRZED, argumenty))


class EkranTerminala(unittest.TestCase):
    def test_menu_z_literami_i_tytul_a_zero_zostawia_sam_baner(self):
        with w_terminalu() as gra:
            widok = gra.ekran(na_ekranie(BANER + MENU), kursor=kursor_po(BANER + MENU))
            self.assertEqual(widok.kursor(), kursor_po(BANER + MENU))
            self.assertEqual(widok.tytul(), TYTUL_GRY)
            gra.pisz("0\r")
            _, kod = gra.reszta()
            self.assertEqual(kod, 0)
            self.assertEqual(gra.widok.wiersze(), na_ekranie(BANER))
            self.assertEqual(gra.widok.kursor(), (4, 0))
            self.assertEqual(gra.widok.tytul(), TYTUL_PRZED)

    def test_co_wpisane_w_pauzie_wskazowki(self):
        # What the game reads is what the player sees. A POSIX terminal
        # echoes the keys at once, and the clear wipes them: the game reads
        # none of them. The Windows console echoes them only when the game
        # reads again, after the clear: there they are read.
        with w_terminalu() as gra:
            gra.ekran(na_ekranie(BANER + MENU))
            gra.pisz("4\r")
            gra.ekran(na_ekranie(otwarcie(1, 10000)))
            gra.pisz("32769\r")
            gra.ekran(na_ekranie(otwarcie(1, 10000) + "32769\n" + ZA_DUZA))
            gra.pisz("99999")
            wpisane = "99999" if WINDOWS else ""
            gra.ekran(na_ekranie(EKRAN + PONOWNIE + wpisane), limit=5)
            gra.pisz("0\r")
            gra.ekran(na_ekranie(EKRAN + PONOWNIE + wpisane + "0\n" + (ZA_DUZA if WINDOWS else ZA_MALA)))

    def test_opcje_odpowiadaja_nie_ruszajac_terminala_ani_tytulu(self):
        for argumenty, tekst, status in ((["--help"], UZYCIE_WINDOWS if WINDOWS else UZYCIE, 0),
                                         (["--version"], WERSJA, 0),
                                         (["foo"], 'kolbrat: zbędny argument "foo"\nOpis opcji: kolbrat --help\n', 2)):
            with self.subTest(argumenty=argumenty), w_terminalu(argumenty) as gra:
                # With the screen, which says why if the game could not write.
                self.assertEqual(gra.reszta()[1], status, gra.widok.wiersze())
                self.assertEqual(gra.widok.wiersze(), na_ekranie(tekst))
                self.assertEqual(gra.widok.tytul(), TYTUL_PRZED)
                self.assertEqual(gra.ustawienia(), gra.przed)
                if not WINDOWS:
                    # Not even set and given back: the game never took the terminal.
                    self.assertNotIn(b"\x1b", gra.surowe)

    @unittest.skipUnless(WINDOWS, "POSIX signals and titles are tested in test_sygnaly")
    def test_ctrl_c_konczy_gre_i_oddaje_tytul_takze_pusty(self):
        for tytul in (TYTUL_PRZED, ""):
            with self.subTest(tytul=tytul), \
                    Sesja(TERMINAL, srodowisko=w_jezyku(), polecenie=przez_cmd(("title " + tytul).strip())) as gra:
                gra.ekran(na_ekranie(BANER + MENU))
                self.assertEqual(gra.widok.tytul(), TYTUL_GRY)
                gra.pisz("\x03")
                gra.reszta()
                self.assertEqual(gra.widok.tytul(), tytul)

    @unittest.skipUnless(WINDOWS, "the POSIX terminal's keys are tested in test_klawisze")
    def test_strzalka_i_delete_zabierane_w_calosci(self):
        # Both come as the 0xE0 prefix and a code; a prefix taken without
        # its code would leave the code to end the next key wait at once.
        # (Function keys, with the 0 prefix, wine's console in a terminal
        # does not pass on at all.)
        for nazwa, bajty in (("an arrow", b"\x1b[A"), ("Delete", b"\x1b[3~")):
            with self.subTest(nazwa), w_terminalu() as gra:
                gra.ekran(na_ekranie(BANER + MENU))
                for _ in range(2):
                    gra.pisz("6\r")
                    gra.ekran(na_ekranie(EKRAN + JAK_GRAC))
                    self.assertEqual(gra.cisza(0.5), b"")
                    gra.pisz(bajty)
                    gra.ekran(na_ekranie(EKRAN + MENU))

    @unittest.skipUnless(WINDOWS, "POSIX scripts through a pipe are tested everywhere else")
    def test_skrypt_z_pliku_w_oknie_konsoli(self):
        # Input from a file, the screen a console's: the key waits find no
        # keyboard and return at once, so the script plays to its end.
        # From a Windows pipe too, whose writer's closing it is the input's
        # end, not a failure to read: wine's own pipes end otherwise.
        with tempfile.TemporaryDirectory() as katalog:
            skrypt = os.path.join(katalog, "skrypt.txt")
            with open(skrypt, "wb") as plik:
                plik.write(b"6\r\n7\r\n8\r\n")
            sciezka = "Z:" + skrypt.replace("/", "\\")
            *przez, gra_exe = polecenie_gry()
            gra_exe = "Z:" + os.path.abspath(gra_exe).replace("/", "\\")
            for nazwa, polecenie in (
                    ("a file", przez_cmd("title " + TYTUL_PRZED, ["<", sciezka])),
                    ("a pipe", przez + ["cmd", "/c", "title %s&& type %s | %s" % (TYTUL_PRZED, sciezka, gra_exe)])):
                with self.subTest(nazwa), Sesja(TERMINAL, srodowisko=w_jezyku(), polecenie=polecenie) as gra:
                    self.assertEqual(gra.reszta(limit=20)[1], 0)
                    self.assertEqual(gra.widok.wiersze(), na_ekranie(BANER))

    @unittest.skipUnless(WINDOWS, "code pages are the Windows console's; POSIX follows the locale")
    def test_litery_na_kazdej_stronie_kodowej_konsoli(self):
        for strona in (437, 852, 1250, 65001):
            with self.subTest(strona=strona), \
                    Sesja(TERMINAL, srodowisko=w_jezyku(), polecenie=przez_cmd("chcp %d >nul" % strona)) as gra:
                gra.ekran(na_ekranie(BANER + MENU))
                gra.pisz("0\r")
                self.assertEqual(gra.reszta()[1], 0)

    def test_ekrany_informacyjne_i_strzalka_z_powrotem_do_menu(self):
        with w_terminalu() as gra:
            gra.ekran(na_ekranie(BANER + MENU))
            for wybor, tekst in (("6", JAK_GRAC), ("7", O_NAS), ("8", WERSJE)):
                with self.subTest(wybor=wybor):
                    gra.pisz(wybor + "\r")
                    gra.ekran(na_ekranie(EKRAN + tekst))
                    self.assertEqual(gra.cisza(0.3), b"", "the screen must wait for a key")
                    gra.pisz("\x1b[A")
                    gra.ekran(na_ekranie(EKRAN + MENU))
            # Nothing of the arrows is left: the menu reads the choice as typed.
            gra.pisz("0\r")
            self.assertEqual(gra.reszta()[1], 0)
            self.assertEqual(gra.widok.wiersze(), na_ekranie(BANER))

    def test_dlugie_linie_zawijaja_sie_a_kursor_czeka_za_usmiechem(self):
        with w_terminalu() as gra:
            gra.ekran(na_ekranie(BANER + MENU))
            gra.pisz("6\r")
            widok = gra.ekran(na_ekranie(EKRAN + JAK_GRAC))
            self.assertEqual(widok.wiersze()[6:8], [
                "    - W menu wybierz tryb gry, kieruj sie poziomem trudości np. ......(1-100) oz",
                "nacza",
            ])
            gra.pisz("x")
            gra.ekran(na_ekranie(EKRAN + MENU))
            gra.pisz("7\r")
            widok = gra.ekran(na_ekranie(EKRAN + O_NAS))
            self.assertEqual(widok.wiersze()[-2:], [
                " PS. Jesteśmy młodzi, bardzo młodzi, nasza nauczycielka od infy nie wie, co to j",
                "ęzyk programowania :).",
            ])
            self.assertEqual(widok.kursor(), (len(widok.wiersze()) - 1, len("ęzyk programowania :).")))

    def test_runda_po_polowie_z_wskazowek_na_ekranie(self):
        with w_terminalu() as gra:
            gra.ekran(na_ekranie(BANER + MENU))
            gra.pisz("1\r")
            gra.ekran(na_ekranie(otwarcie(1, 100)))
            liczba, proby = zgaduj_na_ekranie(self, gra, 1, 100)
            self.assertTrue(1 <= liczba <= 100)
            self.assertLessEqual(proby, 7)
            gra.pisz("x")
            gra.ekran(na_ekranie(EKRAN + MENU))

    def test_tryb_pamieci_zaciera_wskazowke_po_dwoch_sekundach(self):
        with w_terminalu() as gra:
            gra.ekran(na_ekranie(BANER + MENU))
            gra.pisz("4\r")
            ekran = otwarcie(1, 10000)
            gra.ekran(na_ekranie(ekran))
            # Above and below every number the round can draw.
            for strzal, wskazowka in (("20000", ZA_DUZA), ("0", ZA_MALA)):
                with self.subTest(strzal=strzal):
                    gra.pisz(strzal + "\r")
                    ekran += strzal + "\n" + wskazowka
                    gra.ekran(na_ekranie(ekran))
                    self.assertEqual(gra.cisza(PAUZY["pamiec"] - 0.3), b"", "the hint was wiped too early")
                    ekran = EKRAN + PONOWNIE
                    gra.ekran(na_ekranie(ekran), limit=1)


if __name__ == "__main__":
    unittest.main()

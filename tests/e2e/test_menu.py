# SPDX-License-Identifier: MIT
import subprocess
import unittest

from ekrany import BANER, EKRAN, KONIEC, MENU, START, ZLE_WYBORY, ZLY_WYBOR
from gracz import do_klawisza
from kolbrat import TERMINAL, WINDOWS, Sesja, cp852, przez_potok, w_jezyku


class MenuPrzezPotok(unittest.TestCase):
    def test_zero_daje_baner_menu_wysuw_strony_i_baner(self):
        wynik = przez_potok("0\n")
        self.assertEqual(wynik.wyjscie, cp852(START + KONIEC))
        self.assertEqual(wynik.kod, 0)

    def test_koniec_wejscia_konczy_jak_zero(self):
        for wejscie in ("0", "", "\n\n"):
            with self.subTest(wejscie=wejscie):
                wynik = przez_potok(wejscie)
                self.assertEqual(wynik.wyjscie, cp852(START + KONIEC))
                self.assertEqual(wynik.kod, 0)

    def test_zly_wybor_czeka_sekunde_i_pokazuje_menu_od_nowa(self):
        for wejscie in (ZLE_WYBORY[0] + "\n0\n", "abc\n0\n", "-1\n0\n", ZLE_WYBORY[1] + "\n0\n"):
            with self.subTest(wejscie=wejscie):
                wynik = przez_potok(wejscie)
                self.assertEqual(wynik.wyjscie, cp852(START + ZLY_WYBOR + EKRAN + MENU + KONIEC))
                self.assertEqual(wynik.kod, 0)
                self.assertGreaterEqual(wynik.czas, 0.95)
                self.assertLess(wynik.czas, 5)


@unittest.skipIf(WINDOWS, "by design: the Windows build writes no escape sequences and sets no "
                          "terminal mode; its console does that, and test_ekran checks the screens")
class MenuWTerminalu(unittest.TestCase):
    CZYSZCZENIE = b"\x1b[H\x1b[2J\x1b[3J"

    def test_bajty_tytulu_i_czyszczenia_ekranu(self):
        with Sesja(TERMINAL, srodowisko=w_jezyku()) as gra:
            przed = gra.ustawienia()
            poczatek = gra.czekaj("     0. Wyj")
            gra.czekaj("\n")
            self.assertTrue(poczatek.startswith(b"\x1b[22;0t\x1b]0;Kolbrat 0.3 Radar Ozovero\x07"))
            self.assertIn("Co chcesz zrobić?".encode(), poczatek)
            self.assertIn("tryb średni".encode(), poczatek)
            gra.pisz("0\r")
            reszta, kod = gra.reszta()
            self.assertEqual(kod, 0)
            baner = BANER.replace("\n", "\r\n").encode()
            self.assertEqual(reszta, b"0\r\n" + self.CZYSZCZENIE + baner + b"\x1b[23;0t")
            self.assertEqual(gra.ustawienia(), przed)

    def test_w_kodowaniu_ascii_polskie_litery_bez_ogonkow(self):
        with Sesja(TERMINAL, srodowisko=w_jezyku("C")) as gra:
            menu = gra.czekaj("     0. Wyj")
            self.assertIn(b"Co chcesz zrobic? ", menu)
            self.assertIn(b"w tryb srednio zaawansowany", menu)
            self.assertIn(b"swoj wlasny tryb", menu)
            gra.pisz("0\r")
            _, kod = gra.reszta()
            self.assertEqual(kod, 0)

    def test_glupi_terminal_bez_sekwencji_sterujacych_z_literami(self):
        for term in ("dumb", "", None):
            srodowisko = w_jezyku(TERM=term or "")
            if term is None:
                del srodowisko["TERM"]
            with self.subTest(TERM=term), Sesja(TERMINAL, srodowisko=srodowisko) as gra:
                self.assertEqual(jak_grac_i_wyjscie(gra, "x"), 0)
                self.assertNotIn(b"\x1b", gra.zapis)
                self.assertEqual(gra.zapis.count(b"\f"), 3)

    def test_stty_po_grze_jak_przed_nia(self):
        with Sesja(TERMINAL, srodowisko=w_jezyku()) as gra:
            przed = subprocess.run(["stty", "-g"], stdin=gra.slave, capture_output=True).stdout
            self.assertEqual(jak_grac_i_wyjscie(gra, "\x1b[A"), 0)
            po = subprocess.run(["stty", "-g"], stdin=gra.slave, capture_output=True).stdout
            self.assertEqual(po, przed)


def jak_grac_i_wyjscie(gra, klawisz):
    """On the terminal: the how-to-play screen, left with the key, then
    choice 0; the exit status."""
    gra.czekaj("     0. Wyjść\r\n")
    do_klawisza(gra)
    gra.pisz(klawisz)
    gra.czekaj("     0. Wyjść\r\n")
    gra.pisz("0\r")
    return gra.reszta()[1]


if __name__ == "__main__":
    unittest.main()

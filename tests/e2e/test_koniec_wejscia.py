# SPDX-License-Identifier: MIT
import signal
import time
import unittest

from ekrany import CZY_ZNIKA, DZIESIETNY, EKRAN, KONIEC, O_NAS, SEKUNDY, START, dolna, gorna, otwarcie
from kolbrat import KLAWIATURA, TERMINAL, WINDOWS, Sesja, w_jezyku


class KoniecWejscia(unittest.TestCase):
    """Wherever the input ends, the game ends at once: exit status 0, no
    word on standard error, and nothing after the screen it was on but the
    closing clear and banner."""

    def sprawdz(self, gra, wejscie, ekran):
        gra.pisz(wejscie)
        self.assertEqual(gra.czekaj(START + ekran), gra.koduj(START + ekran))
        gra.bez_klawiatury()
        koniec = time.monotonic()
        self.assertEqual(gra.reszta(), (gra.koduj(KONIEC), 0))
        self.assertLess(time.monotonic() - koniec, 1)
        self.assertEqual(gra.bledy(), b"")

    def test_przy_kazdym_odczycie(self):
        przypadki = (
            ("menu", "", ""),
            ("guess", "1\n", otwarcie(1, 100)),
            ("guess after a failed read", "1\nabc\n", otwarcie(1, 100) + DZIESIETNY),
            ("t/n", "5\n", CZY_ZNIKA),
            ("seconds", "5\nt\n", CZY_ZNIKA + SEKUNDY),
            ("lower bound", "5\nn\n", CZY_ZNIKA + EKRAN + EKRAN + dolna()),
            ("upper bound", "5\nn\n1\n", CZY_ZNIKA + EKRAN + EKRAN + dolna() + EKRAN + gorna(1)),
        )
        for nazwa, wejscie, ekran in przypadki:
            with self.subTest(nazwa), Sesja() as gra:
                self.sprawdz(gra, wejscie, ekran)

    @unittest.skipIf(WINDOWS, "by design: a Windows console that goes away takes the game with it, "
                              "so its key wait never sees the keyboard gone")
    def test_przy_klawiszu_gdy_terminal_znika(self):
        with Sesja(KLAWIATURA) as gra:
            # A terminal that hangs up is the keyboard's end, not a failure.
            self.sprawdz(gra, "7\n", EKRAN + O_NAS)


    @unittest.skipIf(WINDOWS, "by design: a Windows console that goes away takes the game with it")
    def test_terminal_rozlaczony_gdy_sighup_zignorowany(self):
        # As under nohup: the hang-up comes as the end of input, or as a
        # write that fails; either way the game ends as choice 0 does, with
        # nothing said of a terminal that is gone.
        przypadki = (
            ("at the menu", "", ""),
            ("in a hint's pause, before the screen is cleared", "4\r32769\r", "liczba jest za du"),
        )
        for nazwa, wejscie, ekran in przypadki:
            with self.subTest(nazwa), Sesja(TERMINAL, srodowisko=w_jezyku(), osobne_bledy=True,
                                           przed_startem=lambda: signal.signal(signal.SIGHUP, signal.SIG_IGN)) as gra:
                gra.czekaj("     0. Wyj")
                gra.pisz(wejscie)
                gra.czekaj(ekran)
                gra.bez_klawiatury()
                self.assertEqual(gra.bledy(), b"")
                self.assertEqual(gra.proces.wait(timeout=5), 0)


if __name__ == "__main__":
    unittest.main()

# SPDX-License-Identifier: MIT
import os
import signal
import subprocess
import tempfile
import unittest

from ekrany import CZY_ZNIKA, DZIESIETNY, EKRAN, KONIEC, MENU, SEKUNDY, START, ZLY_WYBOR, dolna, gorna, otwarcie
from kolbrat import WINDOWS, Sesja, cp852, polecenie_gry, przez_potok

WROGIE = {
    "a megabyte of letters": b"x" * 1_000_000,
    "digits far past 4294967295": b"9" * 1_000_000,
    "NUL bytes": b"\0\0\0",
    "escape sequences": b"\x1b[A\x1b[2J\x1b]0;tytul\x07",
    "code page 852 bytes": cp852("żółć"),
    "invalid UTF-8": b"\xff\xfe\xc3\x28\xa0",
}

# Each numeric question: the input that reaches it, what it has written by
# then, and how it answers a line that is no number it can take.
PYTANIA = {
    "menu": (b"", "", ZLY_WYBOR + EKRAN + MENU),
    "guess": (b"1\n", otwarcie(1, 100), DZIESIETNY),
    "seconds": (b"5\nt\n", CZY_ZNIKA + SEKUNDY, DZIESIETNY),
    "lower bound": (b"5\nn\n", CZY_ZNIKA + EKRAN + EKRAN + dolna(), DZIESIETNY),
    "upper bound": (b"5\nn\n7\n", CZY_ZNIKA + EKRAN + EKRAN + dolna() + EKRAN + gorna(7), DZIESIETNY),
}


class WrogieWejscie(unittest.TestCase):
    def test_kazde_pytanie_odpowiada_na_smieci_jak_zawsze(self):
        for pytanie, (dojscie, ekran, odpowiedz) in PYTANIA.items():
            for rodzaj, smieci in WROGIE.items():
                with self.subTest(rodzaj + " at the " + pytanie):
                    wynik = przez_potok(dojscie + smieci + b"\n")
                    self.assertEqual(wynik.wyjscie, cp852(START + ekran + odpowiedz + KONIEC))
                    self.assertEqual(wynik.kod, 0)

    @unittest.skipIf(WINDOWS or os.environ.get("KOLBRAT_SANITIZED") == "1",
                     "resident memory is measured on the plain POSIX build")
    def test_stumegabajtowa_linia_w_stalej_pamieci(self):
        for rodzaj, bajt in (("letters", b"x"), ("digits", b"9")):
            with self.subTest(rodzaj), Sesja() as gra:
                gra.czekaj(MENU)
                gra.pisz("1\n")
                gra.czekaj("odgadnać: \n")
                for _ in range(100):
                    gra.pisz(bajt * 1_000_000)
                gra.pisz("\n")
                self.assertEqual(gra.czekaj(DZIESIETNY), gra.koduj(DZIESIETNY))
                # The game now waits for the next line: its peak so far is
                # the whole line's.
                with open("/proc/%d/status" % gra.proces.pid) as status:
                    szczyt = next(int(wiersz.split()[1]) for wiersz in status if wiersz.startswith("VmHWM:"))
                self.assertLess(szczyt, 8 * 1024, "peak resident memory in KiB")
                gra.bez_klawiatury()
                self.assertEqual(gra.reszta(), (gra.koduj(KONIEC), 0))


class CzytelnikZnika(unittest.TestCase):
    @unittest.skipIf(WINDOWS, "by design: Windows has no SIGPIPE")
    def test_gra_konczy_sie_od_razu_i_po_cichu(self):
        zgadywanie = b"1\n" + b"1000\n" * 200_000
        for nazwa, poczatek in (("as is", None),
                                ("with SIGPIPE ignored", lambda: signal.signal(signal.SIGPIPE, signal.SIG_IGN))):
            with self.subTest(nazwa), tempfile.TemporaryFile() as wejscie:
                wejscie.write(zgadywanie)
                wejscie.seek(0)
                gra = subprocess.Popen(polecenie_gry(), stdin=wejscie, stdout=subprocess.PIPE,
                                       stderr=subprocess.PIPE, preexec_fn=poczatek)
                head = subprocess.run(["head", "-n", "3"], stdin=gra.stdout, capture_output=True)
                gra.stdout.close()
                self.assertEqual(gra.wait(timeout=10), -signal.SIGPIPE)
                self.assertEqual(gra.stderr.read(), b"")
                gra.stderr.close()
                self.assertEqual(head.stdout.count(b"\n"), 3)


    @unittest.skipUnless(WINDOWS, "POSIX ends through SIGPIPE, above")
    def test_bez_konca_wejscia_gra_konczy_sie_z_kodem_1(self):
        # "y" after "y", an invalid choice each, and the reader gone after
        # 100 bytes: the first write that fails ends the game.
        yes = subprocess.Popen(["yes"], stdout=subprocess.PIPE)
        gra = subprocess.Popen(polecenie_gry(), stdin=yes.stdout, stdout=subprocess.PIPE, stderr=subprocess.PIPE)
        yes.stdout.close()
        self.assertEqual(len(gra.stdout.read(100)), 100)
        gra.stdout.close()
        try:
            self.assertEqual(gra.wait(timeout=10), 1)
        finally:
            gra.kill()
            yes.kill()
            yes.wait()
        self.assertTrue(gra.stderr.read().startswith("kolbrat: nie można pisać na standardowe wyjście: ".encode("cp852")))
        gra.stderr.close()


if __name__ == "__main__":
    unittest.main()

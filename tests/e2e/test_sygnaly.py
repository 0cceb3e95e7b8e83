import os
import shlex
import tempfile
import signal
import unittest

from gracz import do_klawisza, w_surowym_trybie
from kolbrat import TERMINAL, WINDOWS, Sesja, polecenie_gry, w_jezyku


def w_pauzie(gra):
    gra.pisz("4\r")
    gra.czekaj("odgadnać: \r\n")
    gra.pisz("20000\r")
    gra.czekaj("za duża.\r\n")


def w_odczycie(gra):
    pass


@unittest.skipIf(WINDOWS, "by design: Windows has no POSIX signals or job control; Ctrl-C "
                          "reaches the game as a console event")
class Sygnaly(unittest.TestCase):
    """A signal ends the game with its usual status, and the terminal is
    left exactly as the game found it."""

    def test_sygnal_w_kazdym_miejscu(self):
        miejsca = {"a key wait": do_klawisza, "a hint's pause": w_pauzie, "a line read": w_odczycie}
        sposoby = {
            "SIGINT": lambda gra: gra.sygnal(signal.SIGINT),
            "Ctrl-C": lambda gra: gra.pisz("\x03"),
            "SIGTERM": lambda gra: gra.sygnal(signal.SIGTERM),
            "SIGHUP": lambda gra: gra.sygnal(signal.SIGHUP),
        }
        numery = {"SIGINT": signal.SIGINT, "Ctrl-C": signal.SIGINT,
                  "SIGTERM": signal.SIGTERM, "SIGHUP": signal.SIGHUP}
        for miejsce, dojdz in miejsca.items():
            for sposob, wyslij in sposoby.items():
                with self.subTest(sposob + " during " + miejsce), \
                        Sesja(TERMINAL, srodowisko=w_jezyku()) as gra:
                    gra.czekaj("     0. Wyjść\r\n")
                    dojdz(gra)
                    wyslij(gra)
                    _, kod = gra.reszta()
                    self.assertEqual(kod, -numery[sposob])
                    self.assertEqual(gra.ustawienia(), gra.przed)


    def test_ctrl_z_oddaje_terminal_powlosce_a_fg_wraca_do_klawisza(self):
        with tempfile.TemporaryDirectory() as katalog:
            env = dict(w_jezyku(), PS1="gotowe> ", HISTFILE="/dev/null", TERM="dumb")
            powloka = ["bash", "--norc", "--noprofile", "--noediting", "-i"]

            def stty(nazwa):
                plik = os.path.join(katalog, nazwa)
                gra.pisz("stty -g >%s\r" % plik)
                gra.czekaj("gotowe> ")
                with open(plik) as odczyt:
                    return odczyt.read()

            with Sesja(TERMINAL, srodowisko=env, polecenie=powloka) as gra:
                gra.czekaj("gotowe> ")
                przed = stty("przed")
                gra.pisz(shlex.join(polecenie_gry()) + "\r")
                gra.czekaj("     0. Wyjść\r\n")
                do_klawisza(gra)
                gra.pisz("\x1a")
                self.assertIn(b"Stopped", gra.czekaj("gotowe> "))
                self.assertEqual(stty("zatrzymana"), przed)
                gra.pisz("fg\r")
                w_surowym_trybie(gra)
                gra.pisz("x")
                gra.czekaj("     0. Wyjść\r\n")
                gra.pisz("0\r")
                gra.czekaj("gotowe> ")
                self.assertEqual(stty("po"), przed)
                gra.pisz("exit\r")
                self.assertEqual(gra.reszta()[1], 0)


if __name__ == "__main__":
    unittest.main()

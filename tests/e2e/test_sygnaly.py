# SPDX-License-Identifier: MIT
import fcntl
import os
import shlex
import tempfile
import signal
import time
import unittest

from gracz import do_klawisza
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
        sposoby = (
            ("SIGINT", lambda gra: gra.sygnal(signal.SIGINT), signal.SIGINT),
            ("Ctrl-C", lambda gra: gra.pisz("\x03"), signal.SIGINT),
            ("SIGTERM", lambda gra: gra.sygnal(signal.SIGTERM), signal.SIGTERM),
            ("SIGHUP", lambda gra: gra.sygnal(signal.SIGHUP), signal.SIGHUP),
            ("SIGQUIT", lambda gra: gra.sygnal(signal.SIGQUIT), signal.SIGQUIT),
            ("Ctrl-\\", lambda gra: gra.pisz("\x1c"), signal.SIGQUIT),
        )
        for miejsce, dojdz in miejsca.items():
            for sposob, wyslij, numer in sposoby:
                with self.subTest(sposob + " during " + miejsce), \
                        Sesja(TERMINAL, srodowisko=w_jezyku(), tytul="powloka") as gra:
                    gra.czekaj("     0. Wyjść\r\n")
                    dojdz(gra)
                    wyslij(gra)
                    _, kod = gra.reszta()
                    self.assertEqual(kod, -numer)
                    self.assertEqual(gra.ustawienia(), gra.przed)
                    self.assertEqual(gra.widok.tytul(), "powloka")

    def test_sygnal_konczy_gre_gdy_terminal_nic_nie_czyta(self):
        # A stalled ssh session at shutdown: the terminal takes nothing more,
        # the game waits in a write, and the signal must still end it.
        for numer in (signal.SIGTERM, signal.SIGINT, signal.SIGHUP):
            with self.subTest(signal.Signals(numer).name), \
                    Sesja(TERMINAL, srodowisko=w_jezyku(), tytul="powloka") as gra:
                gra.czekaj("     0. Wyjść\r\n")
                gra.pisz("1\r")
                gra.czekaj("odgadnać: \r\n")
                # Guesses that the game answers into a terminal nobody reads,
                # until it can take no more of them either.
                os.set_blocking(gra.wejscie, False)
                try:
                    while True:
                        os.write(gra.wejscie, b"101\r" * 256)
                except BlockingIOError:
                    pass
                time.sleep(0.3)
                gra.sygnal(numer)
                poczatek = time.monotonic()
                kod = gra.proces.wait(timeout=10)
                self.assertLess(time.monotonic() - poczatek, 1.5)
                self.assertEqual(kod, -numer)

    def test_dwa_sygnaly_przy_wstrzymanym_terminalu_nie_zostawiaja_go_nieblokujacym(self):
        # The terminal stopped with ^S at the menu, so that the title cannot
        # be given back, and a second signal while the first is handled: the
        # terminal the game shares with its shell must be left as it was,
        # or a script's read after the game fails with EAGAIN.
        pary = ((signal.SIGTERM, None), (signal.SIGINT, signal.SIGINT), (signal.SIGINT, signal.SIGTERM),
                (signal.SIGHUP, signal.SIGTERM), (signal.SIGINT, signal.SIGQUIT), (signal.SIGTERM, signal.SIGKILL))
        for pierwszy, drugi in pary:
            nazwa = " then ".join(signal.Signals(n).name for n in (pierwszy, drugi) if n is not None)
            with self.subTest(nazwa), Sesja(TERMINAL, srodowisko=w_jezyku(), tytul="powloka") as gra:
                gra.czekaj("     0. Wyjść\r\n")
                gra.pisz("\x13")
                time.sleep(0.1)
                poczatek = time.monotonic()
                gra.sygnal(pierwszy)
                if drugi is not None:
                    time.sleep(0.3)
                    gra.sygnal(drugi)
                kod = gra.proces.wait(timeout=10)
                self.assertLess(time.monotonic() - poczatek, 2)
                self.assertIn(kod, (-pierwszy, -(drugi or pierwszy)))
                self.assertFalse(fcntl.fcntl(gra.slave, fcntl.F_GETFL) & os.O_NONBLOCK)
                self.assertEqual(gra.ustawienia(), gra.przed)

    def test_terminal_ktory_rusza_w_ciagu_sekundy_dostaje_tytul_z_powrotem(self):
        # Stopped with ^S when the signal comes, and going on with ^Q 0.3 s
        # later: a terminal that is only slow still gets its title back.
        with Sesja(TERMINAL, srodowisko=w_jezyku(), tytul="powloka") as gra:
            gra.czekaj("     0. Wyjść\r\n")
            gra.pisz("\x13")
            time.sleep(0.1)
            gra.sygnal(signal.SIGTERM)
            time.sleep(0.3)
            gra.pisz("\x11")
            _, kod = gra.reszta()
            self.assertEqual(kod, -signal.SIGTERM)
            self.assertEqual(gra.widok.tytul(), "powloka")

    def test_sygnal_zignorowany_przez_uruchamiajacego_zostaje_zignorowany(self):
        for numer in (signal.SIGHUP, signal.SIGINT, signal.SIGQUIT):
            with self.subTest(signal.Signals(numer).name), \
                    Sesja(TERMINAL, srodowisko=w_jezyku(),
                          przed_startem=lambda: signal.signal(numer, signal.SIG_IGN)) as gra:
                gra.czekaj("     0. Wyjść\r\n")
                do_klawisza(gra)
                gra.sygnal(numer)
                self.assertEqual(gra.cisza(0.3), b"")
                self.assertIsNone(gra.proces.poll(), "the game must go on, as under nohup")
                gra.pisz("x")
                gra.czekaj("     0. Wyjść\r\n")
                gra.pisz("0\r")
                self.assertEqual(gra.reszta()[1], 0)

    def test_ctrl_z_oddaje_terminal_powlosce_a_fg_wraca_do_klawisza(self):
        # bash sets its own terminal modes back when a job stops; dash does
        # not, so under dash only the game can have given them back.
        for powloka in POWLOKI:
            with self.subTest(powloka[0]), tempfile.TemporaryDirectory() as katalog, w_powloce(powloka) as gra:
                self.zatrzymaj_przy_klawiszu(gra, katalog)

    def zatrzymaj_przy_klawiszu(self, gra, katalog):
        przed = stty(gra, katalog, "przed")
        gra.pisz(shlex.join(polecenie_gry()) + "\r")
        gra.czekaj("     0. Wyjść\r\n")
        do_klawisza(gra)
        gra.pisz("\x1a")
        self.assertIn(b"Stopped", gra.czekaj("gotowe> "))
        self.assertEqual(stty(gra, katalog, "zatrzymana"), przed)
        gra.pisz("fg\r")
        gra.w_surowym_trybie()
        gra.pisz("x")
        gra.czekaj("     0. Wyjść\r\n")
        gra.pisz("0\r")
        gra.czekaj("gotowe> ")
        self.assertEqual(stty(gra, katalog, "po"), przed)
        gra.pisz("exit\r")
        self.assertEqual(gra.reszta()[1], 0)

    def test_ctrl_z_w_pauzie_wskazowki_a_po_fg_reszta_pauzy(self):
        with w_powloce() as gra:
            gra.pisz(shlex.join(polecenie_gry()) + "\r")
            gra.czekaj("     0. Wyjść\r\n")
            w_pauzie(gra)
            gra.pisz("\x1a")
            self.assertIn(b"Stopped", gra.czekaj("gotowe> "))
            # Stopped for longer than the whole pause: the time stopped does
            # not count, so after fg the hint is not wiped at once.
            time.sleep(2.2)
            gra.pisz("fg\r")
            self.assertNotIn(gra.koduj("jescze raz"), gra.cisza(0.5))
            gra.czekaj("Spróbuj jescze raz: \r\n", limit=3)


POWLOKI = (["bash", "--norc", "--noprofile", "--noediting", "-i"], ["dash", "-i"])


def w_powloce(powloka=POWLOKI[0]):
    """An interactive shell with job control in a terminal, at its prompt.
    Its TERM is dumb, as the shell would otherwise edit its line with
    escapes."""
    env = dict(w_jezyku(), PS1="gotowe> ", HISTFILE="/dev/null", TERM="dumb", ENV="/dev/null")
    gra = Sesja(TERMINAL, srodowisko=env, polecenie=powloka)
    gra.czekaj("gotowe> ")
    return gra


def stty(gra, katalog, nazwa):
    """The terminal's settings as the shell's stty sees them."""
    plik = os.path.join(katalog, nazwa)
    gra.pisz("stty -g >%s\r" % plik)
    gra.czekaj("gotowe> ")
    with open(plik) as odczyt:
        return odczyt.read()


if __name__ == "__main__":
    unittest.main()

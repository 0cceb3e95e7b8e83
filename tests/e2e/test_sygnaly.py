# SPDX-License-Identifier: MIT
import fcntl
import itertools
import os
import random
import select
import shlex
import shutil
import subprocess
import sys
import tempfile
import signal
import termios
import time
import unittest

from ekrany import PAUZY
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


@unittest.skipIf(WINDOWS, "by design: Windows has no POSIX signals")
class SygnalyPrzyWstrzymanymTerminalu(unittest.TestCase):
    """A signal while the terminal takes nothing: full, or stopped with ^S."""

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
                # The second waits while the first is handled, and the first,
                # raised again as the handler ends, goes first: a second run
                # of the handler inside the first would end with the second.
                self.assertEqual(kod, -signal.SIGKILL if drugi == signal.SIGKILL else -pierwszy)
                self.assertFalse(fcntl.fcntl(gra.slave, fcntl.F_GETFL) & os.O_NONBLOCK)
                self.assertEqual(gra.ustawienia(), gra.przed)

    def test_terminal_wstrzymany_przed_startem_nie_wstrzymuje_sygnalu(self):
        # Output stopped before the game starts, as by ^S: the game waits to
        # push its title, and a signal must still end it there.
        with Sesja(TERMINAL, srodowisko=w_jezyku(), tytul="powloka",
                   przed_startem=lambda: termios.tcflow(0, termios.TCOOFF)) as gra:
            time.sleep(0.3)
            poczatek = time.monotonic()
            gra.sygnal(signal.SIGTERM)
            kod = gra.proces.wait(timeout=10)
            self.assertLess(time.monotonic() - poczatek, 1.5)
            self.assertEqual(kod, -signal.SIGTERM)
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


@unittest.skipIf(WINDOWS, "by design: Windows has no POSIX signals")
class SygnalPrzyStarcie(unittest.TestCase):
    """A signal in the game's first milliseconds."""

    def test_sygnal_przy_starcie_oddaje_tytul_tylko_wypchniety(self):
        # SIGTERM at a random moment of the first milliseconds, many times:
        # the title is given back if, and only if, it was pushed.
        losowe = random.Random(1)
        for _ in range(1500):
            wypisane = sygnal_przy_starcie(losowe.uniform(0, 0.004))
            self.assertEqual(wypisane.count(b"\x1b[22;0t"), wypisane.count(b"\x1b[23;0t"), wypisane[:60])


@unittest.skipIf(WINDOWS, "by design: Windows has no POSIX signals or job control")
class ZatrzymanieIFg(unittest.TestCase):
    """^Z gives the terminal back to the shell as the game found it, and fg
    goes on where the game was."""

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
            time.sleep(PAUZY["pamiec"] + 0.2)
            gra.pisz("fg\r")
            self.assertNotIn(gra.koduj("jescze raz"), gra.cisza(0.5))
            gra.czekaj("Spróbuj jescze raz: \r\n", limit=PAUZY["pamiec"] + 1)


@unittest.skipIf(WINDOWS, "by design: Windows has no POSIX signals or job control")
class SygnalyWPowloce(unittest.TestCase):
    """A signal at the edges of job control: a stop inside the ending
    handler's wait, and a stopped game killed from its shell."""

    def test_ctrl_z_w_czekaniu_obslugi_zostawia_terminal_jak_byl(self):
        # The signal comes with the terminal stopped by ^S, so the handler
        # waits to give the title back; ^Z stops it there, and fg goes on.
        # dash repairs nothing after a job: the terminal is as the game
        # left it.
        for miejsce in (do_klawisza, w_odczycie):
            with self.subTest(miejsce.__name__), tempfile.TemporaryDirectory() as katalog, \
                    w_powloce(POWLOKI[1]) as gra:
                przed = stty(gra, katalog, "przed")
                gra.pisz(z_tytulem() + "\r")
                gra.czekaj("     0. Wyjść\r\n")
                miejsce(gra)
                gra.pisz("\x13")
                time.sleep(0.1)
                os.kill(gra_powloki(gra), signal.SIGTERM)
                time.sleep(0.3)
                gra.pisz("\x1a")
                time.sleep(0.3)
                gra.pisz("\x11")
                gra.czekaj("gotowe> ")
                gra.pisz("fg\r")
                gra.czekaj("gotowe> ")
                self.assertEqual(stty(gra, katalog, "po"), przed)
                self.assertEqual(gra.surowe.count(b"\x1b[22;0t"), gra.surowe.count(b"\x1b[23;0t"))

    def test_zatrzymana_gra_zabita_konczy_sie_od_razu(self):
        # ^Z, then bash's kill %1 (SIGTERM, then SIGCONT): the game ends at
        # once, never stopped again, with the terminal as it found it and
        # the title given back.
        miejsca = {"the menu": w_odczycie, "a line read": lambda gra: (gra.pisz("1\r"), gra.czekaj("odgadnać: \r\n")),
                   "a key wait": do_klawisza, "a hint's pause": w_pauzie}
        for nazwa, miejsce in miejsca.items():
            with self.subTest(nazwa), tempfile.TemporaryDirectory() as katalog, w_powloce() as gra:
                przed = stty(gra, katalog, "przed")
                proces = self.zatrzymana(gra, miejsce)
                gra.pisz("kill %1\r")
                gra.czekaj("gotowe> ")
                # bash may say the job is stopped for seconds after the game
                # has ended: the game's own process tells. Once reaped, the
                # title given back once says that the ending handler ran.
                self.assertIn(proces.koniec(), (-signal.SIGTERM, None))
                self.assertEqual(stty(gra, katalog, "po"), przed)
                self.assertEqual(gra.surowe.count(b"\x1b[22;0t"), 1)
                self.assertEqual(gra.surowe.count(b"\x1b[23;0t"), 1)

    def zatrzymana(self, gra, miejsce):
        """The game started from the shell, taken to the place, and stopped
        there with ^Z; its process."""
        gra.pisz(z_tytulem() + "\r")
        gra.czekaj("     0. Wyjść\r\n")
        miejsce(gra)
        gra.pisz("\x1a")
        self.assertIn(b"Stopped", gra.czekaj("gotowe> "))
        return Proces(gra_powloki(gra))

    def test_gra_w_tle_zabita_zostawia_tryb_edytora_powloki(self):
        # ^Z at a key wait, then bg: the game, going on in the background,
        # is stopped again as it asks for its raw mode. kill %1 then ends it
        # while bash's line editor has the terminal in a mode of its own,
        # which the game must leave alone.
        with w_powloce(POWLOKA_Z_EDYCJA) as gra:
            proces = self.zatrzymana(gra, do_klawisza)
            gra.pisz("bg\r")
            gra.czekaj("gotowe> ")
            proces.zatrzymany()
            przy_zachecie = gra.ustawienia()
            self.assertFalse(przy_zachecie[3] & termios.ICANON, "bash's editor has the terminal raw")
            gra.pisz("kill %1\r")
            gra.czekaj("gotowe> ")
            self.assertIn(proces.koniec(), (-signal.SIGTERM, None))
            self.assertEqual(gra.ustawienia(), przy_zachecie)
            gra.pisz("exit\r")
            gra.reszta()


@unittest.skipIf(WINDOWS, "by design: Windows has no POSIX signals or job control")
class WlasnaPowloka(unittest.TestCase):
    """The same edges under the tests' own job control, which repairs
    nothing: what the terminal is after the game is the game's doing."""

    def w_czekaniu_obslugi(self, powloka, po):
        """The game run by the shell, at a key wait, its terminal stopped
        with ^S and SIGTERM sent: its handler waits to give the title back.
        Returns the game's session po seconds after the signal."""
        gra = powloka.uruchom()
        gra.czekaj("     0. Wyjść\r\n")
        do_klawisza(gra)
        gra.pisz("\x13")
        time.sleep(0.1)
        os.kill(powloka.pid, signal.SIGTERM)
        time.sleep(po)
        return gra

    def test_ctrl_z_w_czekaniu_obslugi_a_potem_fg(self):
        with Powloka() as powloka:
            przed = powloka.polecenie("stty")
            gra = self.w_czekaniu_obslugi(powloka, 0.3)
            gra.pisz("\x1a")
            self.assertEqual(powloka.odpowiedz(), "stopped")
            gra.pisz("\x11")
            self.assertEqual(powloka.polecenie("fg"), "ended %d" % -signal.SIGTERM)
            self.assertEqual(powloka.polecenie("stty"), przed)

    def test_zatrzymanie_sygnalem_w_czekaniu_obslugi_a_potem_fg(self):
        # The same stop sent by kill rather than typed: a typed ^Z also
        # restarts output stopped by ^S, this leaves it stopped, so the
        # handler's wait for room is cut short by the stop and goes on
        # after fg, and the title comes when the terminal moves within the
        # second.
        with Powloka() as powloka:
            gra = self.w_czekaniu_obslugi(powloka, 0.1)
            os.kill(powloka.pid, signal.SIGTSTP)
            self.assertEqual(powloka.odpowiedz(), "stopped")
            print("fg", file=powloka.polecenia)
            time.sleep(0.1)
            gra.pisz("\x11")
            self.assertEqual(powloka.odpowiedz(), "ended %d" % -signal.SIGTERM)
            gra.czekaj(b"\x1b[23;0t")

    def test_kill_zatrzymanej_gry_konczy_ja(self):
        # With tostop, a write from the background stops the game: the
        # handler's title must not.
        miejsca = {"the menu": w_odczycie, "a key wait": do_klawisza, "a hint's pause": w_pauzie}
        for (nazwa, miejsce), tostop in itertools.product(miejsca.items(), (False, True)):
            with self.subTest(nazwa, tostop=tostop), Powloka(tostop) as powloka:
                przed = powloka.polecenie("stty")
                gra = powloka.uruchom()
                gra.czekaj("     0. Wyjść\r\n")
                miejsce(gra)
                gra.pisz("\x1a")
                self.assertEqual(powloka.odpowiedz(), "stopped")
                self.assertEqual(powloka.polecenie("kill"), "ended %d" % -signal.SIGTERM)
                self.assertEqual(powloka.polecenie("stty"), przed)
                gra.czekaj(b"\x1b[23;0t")
                self.assertEqual(gra.surowe.count(b"\x1b[23;0t"), 1)


# The tests' own job-control shell, as bash and dash do it: the game in a
# process group of its own, made the terminal's foreground; the terminal
# taken back when it stops or ends; fg, and kill %1 (SIGTERM, then SIGCONT,
# the game left in the background). Commands come, one a line, from the
# FIFO named first, and each answer goes, one a line, to the second.
POWLOKA = r"""
import os, signal, sys, termios
for numer in (signal.SIGTTOU, signal.SIGTTIN, signal.SIGTSTP, signal.SIGINT, signal.SIGQUIT):
    signal.signal(numer, signal.SIG_IGN)
polecenia = open(sys.argv[1])
odpowiedzi = open(sys.argv[2], "w", buffering=1)
gra = None

def czekaj():
    _, stan = os.waitpid(gra, os.WUNTRACED)
    os.tcsetpgrp(0, os.getpgrp())
    return "stopped" if os.WIFSTOPPED(stan) else "ended %d" % os.waitstatus_to_exitcode(stan)

for wiersz in polecenia:
    polecenie = wiersz.split()
    if polecenie[0] == "run":
        gra = os.fork()
        if gra == 0:
            os.setpgid(0, 0)
            os.tcsetpgrp(0, os.getpid())
            for numer in (signal.SIGTTOU, signal.SIGTTIN, signal.SIGTSTP, signal.SIGINT, signal.SIGQUIT):
                signal.signal(numer, signal.SIG_DFL)
            os.execvp(polecenie[1], polecenie[1:])
        os.setpgid(gra, gra)
        os.tcsetpgrp(0, gra)
        print("pid %d" % gra, file=odpowiedzi)
        print(czekaj(), file=odpowiedzi)
    elif polecenie[0] == "fg":
        os.tcsetpgrp(0, gra)
        os.killpg(gra, signal.SIGCONT)
        print(czekaj(), file=odpowiedzi)
    elif polecenie[0] == "kill":
        os.killpg(gra, signal.SIGTERM)
        os.killpg(gra, signal.SIGCONT)
        print(czekaj(), file=odpowiedzi)
    elif polecenie[0] == "stty":
        print(repr(termios.tcgetattr(0)), file=odpowiedzi)
"""


class Powloka:
    """The shell above on a terminal of its own: uruchom() runs the game
    in it and gives the session, whose keys and screen are the game's."""

    def __init__(self, tostop=False):
        self.tostop = tostop

    def __enter__(self):
        self.katalog = tempfile.mkdtemp(prefix="kolbrat-powloka-")
        fifo = [os.path.join(self.katalog, nazwa) for nazwa in ("polecenia", "odpowiedzi")]
        for sciezka in fifo:
            os.mkfifo(sciezka)
        self.sesja = Sesja(TERMINAL, srodowisko=w_jezyku(), polecenie=[sys.executable, "-c", POWLOKA, *fifo])
        if self.tostop:
            tryb = self.sesja.ustawienia()
            tryb[3] |= termios.TOSTOP
            termios.tcsetattr(self.sesja.slave, termios.TCSANOW, tryb)
        self.polecenia = open(fifo[0], "w", buffering=1)
        self.odpowiedzi = open(fifo[1])
        return self

    def __exit__(self, *_):
        self.polecenia.close()
        self.odpowiedzi.close()
        self.sesja.zamknij()
        shutil.rmtree(self.katalog, ignore_errors=True)

    def odpowiedz(self, limit=10):
        if not select.select([self.odpowiedzi], [], [], limit)[0]:
            raise AssertionError("the shell did not answer")
        return self.odpowiedzi.readline().strip()

    def polecenie(self, tekst):
        print(tekst, file=self.polecenia)
        return self.odpowiedz()

    def uruchom(self):
        print("run " + shlex.join(polecenie_gry()), file=self.polecenia)
        self.pid = int(self.odpowiedz().split()[1])
        return self.sesja


POWLOKI = (["bash", "--norc", "--noprofile", "--noediting", "-i"], ["dash", "-i"])
# bash with its line editor, which takes the terminal raw at its prompt.
POWLOKA_Z_EDYCJA = ["bash", "--norc", "--noprofile", "-i"]


def sygnal_przy_starcie(po):
    """All the game writes on its terminal when SIGTERM comes po seconds
    after it was started: lean, for it is done many times."""
    glowny, terminal = os.openpty()
    try:
        proces = subprocess.Popen(polecenie_gry(), stdin=terminal, stdout=terminal, stderr=terminal,
                                  env=w_jezyku(), start_new_session=True)
        os.close(terminal)
        terminal = None
        time.sleep(po)
        proces.send_signal(signal.SIGTERM)
        wypisane = b""
        while select.select([glowny], [], [], 5)[0]:
            try:
                kawalek = os.read(glowny, 65536)
            except OSError:
                break
            if not kawalek:
                break
            wypisane += kawalek
        proces.wait(5)
        return wypisane
    finally:
        os.close(glowny)
        if terminal is not None:
            os.close(terminal)


class Proces:
    """A process of the shell's, as the kernel has it, known by its start
    time too, so that another process given its number is not taken for
    it."""

    def __init__(self, pid):
        self.pid = pid
        self.start = self.stan()[19]

    def stan(self):
        """The fields of /proc/PID/stat from the third (the state) on, or
        None once the process is gone."""
        try:
            with open("/proc/%d/stat" % self.pid) as plik:
                return plik.read().rsplit(")", 1)[1].split()
        except (FileNotFoundError, ProcessLookupError):
            # Gone, or reaped between the open and the read.
            return None

    def koniec(self, limit=5):
        """How the process ended, as waitpid would say, from the zombie the
        shell has not reaped yet; None once the shell has reaped it, when
        only the shell knows (and bash may have forgotten). An
        AssertionError when it still runs, or is stopped, after the limit."""
        koniec = time.monotonic() + limit
        while True:
            pola = self.stan()
            if pola is None or pola[19] != self.start:
                return None
            if pola[0] == "Z":
                return os.waitstatus_to_exitcode(int(pola[49]))
            if time.monotonic() > koniec:
                raise AssertionError("the game has not ended: its state is %s" % pola[0])
            time.sleep(0.01)

    def zatrzymany(self, limit=5):
        """Waits until the process is stopped."""
        koniec = time.monotonic() + limit
        while (self.stan() or ["gone"])[0] != "T":
            if time.monotonic() > koniec:
                raise AssertionError("the game was not stopped: %s" % (self.stan() or ["gone"])[0])
            time.sleep(0.01)


def z_tytulem():
    """The game's command line for the shell, in a terminal that takes
    titles (the shell's own is dumb)."""
    return "TERM=xterm " + shlex.join(polecenie_gry())


def gra_powloki(gra):
    """The game the shell runs: its one child."""
    dzieci = subprocess.run(["pgrep", "-P", str(gra.proces.pid)], capture_output=True, text=True).stdout.split()
    assert len(dzieci) == 1, dzieci
    return int(dzieci[0])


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

# SPDX-License-Identifier: MIT
"""Runs the built game as a player or a script would. The program comes from
the environment when a session starts: KOLBRAT is its path, KOLBRAT_PRZEZ an
optional launcher (such as wine), and KOLBRAT_WINDOWS=1 says it is the
Windows build, whose lines end with CR LF; pipe transcripts are compared
without them."""

import errno
import fcntl
import os
import re
import resource
import select
import shlex
import signal
import subprocess
import sys
import termios
import time

import pyte

from ekrany import przytnij

WINDOWS = os.environ.get("KOLBRAT_WINDOWS") == "1"

# The ways a session can reach the game.
POTOK = "pipe"                  # standard input and output are pipes
TERMINAL = "terminal"           # a pseudo-terminal, the game's controlling one
KLAWIATURA = "keyboard"         # a pseudo-terminal for input, a pipe for output

KOLUMNY, WIERSZE = 80, 25


def polecenie_gry():
    """The command that starts the game."""
    return shlex.split(os.environ.get("KOLBRAT_PRZEZ", "")) + [os.environ["KOLBRAT"]]


def cp852(tekst):
    """A text as the player reads it, as the bytes the game writes into a pipe."""
    return tekst.encode("cp852")


def w_jezyku(jezyk="C.UTF-8", **inne):
    """This environment with the locale set by LANG alone, and other
    variables as given."""
    env = dict(os.environ, LANG=jezyk, TERM="xterm")
    env.update(inne)
    for zmienna in ("LC_ALL", "LC_CTYPE", "LANGUAGE"):
        env.pop(zmienna, None)
    return env


def bez_crlf(dane):
    return dane.replace(b"\r\n", b"\n") if WINDOWS else dane


def ktory_z(moznosci, widac, doczytaj, limit, wiecej=lambda: ""):
    """Waits until widac() gives the rows of one of the screens given by
    name, reading on with doczytaj(most seconds), which is false once
    nothing more can come; returns the name. A failure shows what was seen,
    what was expected, and wiecej()."""
    koniec = time.monotonic() + limit
    while True:
        wiersze = widac()
        for nazwa, oczekiwane in moznosci.items():
            if wiersze == oczekiwane:
                return nazwa
        zostalo = koniec - time.monotonic()
        if zostalo <= 0 or not doczytaj(min(zostalo, 0.05)):
            raise AssertionError("the screen shows\n%s\ninstead of any of\n%s%s" % (
                "\n".join(wiersze), "\n--\n".join("\n".join(w) for w in moznosci.values()), wiecej()))


class Wynik:
    def __init__(self, wyjscie, kod, czas):
        self.wyjscie = wyjscie
        self.kod = kod
        self.czas = czas


def przez_potok(wejscie, limit=20, srodowisko=None):
    """The whole game fed from a pipe; its output, exit status and run time."""
    if isinstance(wejscie, str):
        wejscie = wejscie.encode("cp852")
    poczatek = time.monotonic()
    proces = subprocess.run(polecenie_gry(), input=wejscie, stdout=subprocess.PIPE,
                            timeout=limit, env=srodowisko)
    return Wynik(bez_crlf(proces.stdout), proces.returncode, time.monotonic() - poczatek)


class Widok:
    """What a terminal of 80 columns by 25 rows shows: a VT emulator fed with
    everything the game wrote. It keeps a stack of window titles, as xterm
    does for the sequences that save and restore the title."""

    TYTUL = re.compile(rb"\x1b\[(22|23);0t")
    WZORY = (b"\x1b[22;0t", b"\x1b[23;0t")

    def __init__(self, tytul=""):
        self.emulator = pyte.Screen(KOLUMNY, WIERSZE)
        self.strumien = pyte.ByteStream(self.emulator)
        self.emulator.title = tytul
        self.tytuly = []
        self.zaleglosc = b""

    def karm(self, dane):
        dane = self.zaleglosc + dane
        # A title sequence split between two reads waits for its end.
        ostatni = dane.rfind(b"\x1b")
        if ostatni >= 0 and any(w.startswith(dane[ostatni:]) and w != dane[ostatni:] for w in self.WZORY):
            dane, self.zaleglosc = dane[:ostatni], dane[ostatni:]
        else:
            self.zaleglosc = b""
        poczatek = 0
        for sekwencja in self.TYTUL.finditer(dane):
            self.strumien.feed(dane[poczatek:sekwencja.start()])
            if sekwencja.group(1) == b"22":
                self.tytuly.append(self.emulator.title)
            elif self.tytuly:
                self.emulator.title = self.tytuly.pop()
            poczatek = sekwencja.end()
        self.strumien.feed(dane[poczatek:])

    def wiersze(self):
        """The visible rows, without trailing spaces; empty rows at the bottom
        left off."""
        return przytnij(self.emulator.display)

    def kursor(self):
        """The cursor as (row, column), from 0."""
        return self.emulator.cursor.y, self.emulator.cursor.x

    def tytul(self):
        return self.emulator.title


# Wine's processes outlive the one a test starts: at a Ctrl-C cmd ends at
# once, while the game, double-forked away from it, and its console still
# give the title back. A player's shell holds the terminal meanwhile; were
# cmd the session leader, its end would hang up the terminal's foreground
# and cut them off. This stands in for that shell: the command runs as the
# terminal's foreground job, in a process group of its own; what wine leaves
# orphaned is reparented here (a child subreaper) and reaped; and it ends
# with the command's status once nothing of the job is left.
PRZYWODCA = r"""
import ctypes, os, signal, sys
PR_SET_CHILD_SUBREAPER = 36
ctypes.CDLL(None).prctl(PR_SET_CHILD_SUBREAPER, 1, 0, 0, 0)
signal.signal(signal.SIGTTOU, signal.SIG_IGN)
zadanie = os.fork()
if zadanie == 0:
    os.setpgid(0, 0)
    os.tcsetpgrp(0, os.getpid())
    signal.signal(signal.SIGTTOU, signal.SIG_DFL)
    os.execvp(sys.argv[1], sys.argv[1:])
try:
    os.setpgid(zadanie, zadanie)
    os.tcsetpgrp(0, zadanie)
except PermissionError:
    pass  # the job already did both and started the command
_, stan = os.waitpid(zadanie, 0)
while True:
    try:
        os.killpg(zadanie, 0)
        os.waitpid(-1, 0)
    except (ProcessLookupError, ChildProcessError):
        break
kod = os.waitstatus_to_exitcode(stan)
if kod < 0:
    signal.signal(-kod, signal.SIG_DFL)
    os.kill(os.getpid(), -kod)
sys.exit(kod)
"""


class Sesja:
    """A game played interactively, reached in one of three ways:
    POTOK, through pipes; TERMINAL, in a pseudo-terminal that is the game's
    controlling terminal, as in a console window, with an emulator showing
    its screen; KLAWIATURA, reading a pseudo-terminal that is not its
    controlling one and writing into a pipe, so that the test can take the
    keyboard away and still read all the game writes. Every way runs the
    command it is given, the game itself by default."""

    def __init__(self, tryb=POTOK, srodowisko=None, polecenie=None, tytul="",
                 bez_blokowania=False, przed_startem=None, osobne_bledy=False, przywodca=WINDOWS):
        """bez_blokowania: the game's pipes are non-blocking, as some
        launchers hand them; przed_startem: run in the new process before
        the game starts; osobne_bledy: on the terminal, standard error is a
        pipe of its own; przywodca: on the terminal, the command runs under
        PRZYWODCA, as wine's processes do on a player's."""
        env = dict(os.environ if srodowisko is None else srodowisko)
        polecenie = polecenie or polecenie_gry()
        if tryb == TERMINAL and przywodca:
            polecenie = [sys.executable, "-c", PRZYWODCA, *polecenie]

        def start():
            # No core files of the signal tests in the source tree.
            resource.setrlimit(resource.RLIMIT_CORE, (0, 0))
            # The game starts as from a terminal's shell, with the signals at
            # their defaults: a suite run in the background of a script
            # has SIGINT and SIGQUIT ignored, which the game would keep.
            for numer in (signal.SIGINT, signal.SIGQUIT, signal.SIGHUP, signal.SIGTERM):
                signal.signal(numer, signal.SIG_DFL)
            if tryb == TERMINAL:
                fcntl.ioctl(0, termios.TIOCSCTTY, 0)
            if przed_startem is not None:
                przed_startem()
        self.tryb = tryb
        self.surowe = b""
        self.zapis = b""
        self.odczytane = 0
        self.master = self.slave = None
        self.widok = Widok(tytul) if tryb == TERMINAL else None
        if tryb != POTOK:
            self.master, self.slave = os.openpty()
            fcntl.ioctl(self.slave, termios.TIOCSWINSZ, bytes([WIERSZE, 0, KOLUMNY, 0, 0, 0, 0, 0]))
            self.przed = termios.tcgetattr(self.slave)
        if tryb == TERMINAL:
            self.proces = subprocess.Popen(
                polecenie, stdin=self.slave, stdout=self.slave,
                stderr=subprocess.PIPE if osobne_bledy else self.slave,
                env=env, start_new_session=True, preexec_fn=start)
            self.wejscie = self.wyjscie = self.master
        elif tryb == KLAWIATURA:
            self.proces = subprocess.Popen(polecenie, stdin=self.slave, stdout=subprocess.PIPE,
                                           stderr=subprocess.PIPE, env=env, start_new_session=True,
                                           preexec_fn=start)
            self.wejscie = self.master
            self.wyjscie = self.proces.stdout.fileno()
        else:
            wejscie_gry, self.wejscie = os.pipe()
            self.wyjscie, wyjscie_gry = os.pipe()
            for koniec in (wejscie_gry, wyjscie_gry):
                os.set_blocking(koniec, not bez_blokowania)
            self.proces = subprocess.Popen(polecenie, stdin=wejscie_gry, stdout=wyjscie_gry,
                                           stderr=subprocess.PIPE, env=env, preexec_fn=start)
            os.close(wejscie_gry)
            os.close(wyjscie_gry)

    def bez_klawiatury(self):
        """Closes the game's input: the pipe's end, or the terminal hung up."""
        if self.tryb == POTOK:
            os.close(self.wejscie)
            self.wejscie = None
        else:
            os.close(self.master)
            os.close(self.slave)
            self.master = self.slave = None

    def ustawienia(self):
        """The terminal's settings as tcgetattr gives them."""
        return termios.tcgetattr(self.slave)

    def koduj(self, tekst):
        """A text as this session's reader gets it: code page 852 through a
        pipe, UTF-8 on the terminal (the tests run it under a UTF-8 locale)."""
        return tekst.encode("utf-8" if self.tryb == TERMINAL else "cp852")

    def pisz(self, tekst):
        if isinstance(tekst, str):
            tekst = self.koduj(tekst)
        if WINDOWS and self.tryb == TERMINAL:
            # Wine's console takes the terminal over, in raw mode, once the
            # game first reads; keys typed before that would meet the
            # terminal's own line editing and reach the console changed.
            self.w_surowym_trybie()
        while tekst:
            tekst = tekst[os.write(self.wejscie, tekst):]

    def w_surowym_trybie(self, limit=10):
        """Waits until the terminal is in raw mode: the game's key wait, or
        wine's console."""
        koniec = time.monotonic() + limit
        while self.ustawienia()[3] & termios.ICANON:
            if time.monotonic() > koniec:
                raise AssertionError("nothing ever took the terminal into raw mode")
            time.sleep(0.01)

    def _doczytaj(self, limit):
        """True when output came within the limit, False when none did, None
        at the end of the output."""
        gotowe, _, _ = select.select([self.wyjscie], [], [], max(limit, 0))
        if not gotowe:
            return False
        try:
            dane = os.read(self.wyjscie, 65536)
        except OSError as blad:
            if blad.errno != errno.EIO:
                raise
            dane = b""
        if not dane:
            return None
        # Line ends are compared on the whole record, so that a CR LF split
        # between two reads is still one line end.
        self.surowe += dane
        self.zapis = self.surowe if self.tryb == TERMINAL else bez_crlf(self.surowe)
        if self.widok is not None:
            self.widok.karm(dane)
        return True

    def czekaj(self, wzor, limit=10):
        """Reads until the output since the last wait holds the pattern; returns
        that output up to and including the pattern."""
        if isinstance(wzor, str):
            wzor = self.koduj(wzor)
        koniec = time.monotonic() + limit
        while True:
            miejsce = self.zapis.find(wzor, self.odczytane)
            if miejsce >= 0:
                kawalek = self.zapis[self.odczytane:miejsce + len(wzor)]
                self.odczytane = miejsce + len(wzor)
                return kawalek
            zostalo = koniec - time.monotonic()
            if zostalo <= 0 or self._doczytaj(zostalo) is None:
                raise AssertionError("no %r in %r" % (wzor, self.zapis[self.odczytane:]))

    def ekran(self, wiersze, limit=10, kursor=None):
        """Reads until the terminal shows exactly these rows (as Widok.wiersze
        gives them) and, if given, the cursor there: the line end after the
        last row may come a moment after it. Returns the emulator."""
        koniec = time.monotonic() + limit
        self.ktory_ekran({None: wiersze}, limit)
        while kursor is not None and self.widok.kursor() != kursor and time.monotonic() < koniec:
            self._doczytaj(0.05)
        return self.widok

    def ktory_ekran(self, moznosci, limit=10):
        """Reads until the terminal shows one of the screens given by name;
        returns its name."""
        nazwa = ktory_z(moznosci, self.widok.wiersze, lambda czas: self._doczytaj(czas) is not None, limit,
                        lambda: "\nlast bytes written: %r" % self.surowe[-300:])
        self.odczytane = len(self.zapis)
        return nazwa

    def cisza(self, czas):
        """Reads for the given time; returns what was written meanwhile."""
        przed = len(self.zapis)
        koniec = time.monotonic() + czas
        while time.monotonic() < koniec:
            if self._doczytaj(koniec - time.monotonic()) is None:
                break
        return self.zapis[przed:]

    def reszta(self, limit=10):
        """Everything written from the last wait to the end; the exit status."""
        koniec = time.monotonic() + limit
        while True:
            doczytane = self._doczytaj(0.05)
            if doczytane is None or (doczytane is False and self.proces.poll() is not None):
                break
            if time.monotonic() > koniec:
                self.proces.kill()
                raise AssertionError("the game did not end: %r" % self.zapis[self.odczytane:])
        kawalek = self.zapis[self.odczytane:]
        self.odczytane = len(self.zapis)
        return kawalek, self.proces.wait()

    def bledy(self):
        """What the game wrote on standard error, once it has ended; through
        pipes, or on a terminal with osobne_bledy."""
        self.proces.wait()
        return self.proces.stderr.read()

    def sygnal(self, numer):
        self.proces.send_signal(numer)

    def zamknij(self):
        if self.proces.poll() is None:
            self.proces.kill()
            self.proces.wait()
        deskryptory = (self.master, self.slave)
        if self.tryb == POTOK:
            deskryptory = (self.wejscie, self.wyjscie)
        for fd in deskryptory:
            if fd is not None:
                os.close(fd)
        for strumien in (self.proces.stdout, self.proces.stderr):
            if strumien is not None:
                strumien.close()

    def __enter__(self):
        return self

    def __exit__(self, *_):
        self.zamknij()

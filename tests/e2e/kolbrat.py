"""Runs the built game as a player or a script would: through pipes, or in a
pseudo-terminal. The program comes from the environment: KOLBRAT is its path,
KOLBRAT_PRZEZ an optional launcher (such as wine) and KOLBRAT_WINDOWS=1 says
it is the Windows build: its lines end with CR LF, which the transcripts are
compared without, and it has no pseudo-terminal to run in."""

import errno
import fcntl
import os
import select
import shlex
import subprocess
import termios
import time

GRA = os.environ.get("KOLBRAT", "")
PRZEZ = shlex.split(os.environ.get("KOLBRAT_PRZEZ", ""))
WINDOWS = os.environ.get("KOLBRAT_WINDOWS") == "1"
POLECENIE = PRZEZ + [GRA]


def cp852(tekst):
    """A text as the player reads it, as the bytes the game writes into a pipe."""
    return tekst.encode("cp852")


def w_jezyku(jezyk="C.UTF-8"):
    """This environment with the locale set by LANG alone."""
    env = dict(os.environ, LANG=jezyk)
    for zmienna in ("LC_ALL", "LC_CTYPE", "LANGUAGE"):
        env.pop(zmienna, None)
    return env


def bez_crlf(dane):
    return dane.replace(b"\r\n", b"\n") if WINDOWS else dane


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
    proces = subprocess.run(POLECENIE, input=wejscie, stdout=subprocess.PIPE,
                            timeout=limit, env=srodowisko)
    return Wynik(bez_crlf(proces.stdout), proces.returncode, time.monotonic() - poczatek)


class Sesja:
    """A game played interactively. Through pipes by default; with
    terminal=True in a pseudo-terminal that is the game's controlling terminal,
    as in a console window; with klawiatura=True the game reads a
    pseudo-terminal, not its controlling one, and writes into a pipe, so the
    test can take the keyboard away and still read all the game writes."""

    def __init__(self, terminal=False, klawiatura=False, srodowisko=None, polecenie=POLECENIE):
        env = dict(os.environ if srodowisko is None else srodowisko)
        self.terminal = terminal
        self.surowe = b""
        self.zapis = b""
        self.odczytane = 0
        if terminal or klawiatura:
            self.master, self.slave = os.openpty()
            fcntl.ioctl(self.slave, termios.TIOCSWINSZ, bytes([24, 0, 80, 0, 0, 0, 0, 0]))
            self.przed = termios.tcgetattr(self.slave)
        if terminal:
            self.proces = subprocess.Popen(
                polecenie, stdin=self.slave, stdout=self.slave, stderr=self.slave,
                env=env, start_new_session=True,
                preexec_fn=lambda: fcntl.ioctl(0, termios.TIOCSCTTY, 0))
            self.wejscie = self.wyjscie = self.master
        elif klawiatura:
            self.proces = subprocess.Popen(POLECENIE, stdin=self.slave, stdout=subprocess.PIPE,
                                           env=env, start_new_session=True)
            self.wejscie = self.master
            self.wyjscie = self.proces.stdout.fileno()
        else:
            self.proces = subprocess.Popen(POLECENIE, stdin=subprocess.PIPE,
                                           stdout=subprocess.PIPE, env=env)
            self.wejscie = self.proces.stdin.fileno()
            self.wyjscie = self.proces.stdout.fileno()

    def bez_klawiatury(self):
        """Closes the game's input: the pipe's end, or the terminal hung up."""
        if self.proces.stdin is not None:
            self.proces.stdin.close()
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
        return tekst.encode("utf-8" if self.terminal else "cp852")

    def pisz(self, tekst):
        if isinstance(tekst, str):
            tekst = self.koduj(tekst)
        while tekst:
            tekst = tekst[os.write(self.wejscie, tekst):]

    def _doczytaj(self, limit):
        """True when output came within the limit, False when none did, None
        at the end of the output."""
        gotowe, _, _ = select.select([self.wyjscie], [], [], limit)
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
        self.zapis = self.surowe if self.terminal else bez_crlf(self.surowe)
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

    def sygnal(self, numer):
        self.proces.send_signal(numer)

    def zamknij(self):
        if self.proces.poll() is None:
            self.proces.kill()
            self.proces.wait()
        for fd in (getattr(self, "master", None), getattr(self, "slave", None)):
            if fd is not None:
                os.close(fd)
        for strumien in (self.proces.stdin, self.proces.stdout):
            if strumien is not None:
                strumien.close()

    def __enter__(self):
        return self

    def __exit__(self, *_):
        self.zamknij()

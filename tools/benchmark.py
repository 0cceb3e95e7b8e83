# SPDX-License-Identifier: MIT
"""Kolbrat's figures: start-up, memory, a million wrong guesses, and the CPU
time it spends waiting. Run by `tools/dev.sh benchmark`, never by the tests.
A figure set beside a C program's is measured in pairs, both on one CPU and
in turn, so that neither the scheduler nor the machine's load favours one:
the median of the pairs' ratios, with their spread. A figure past its
target says so on its row.

usage: benchmark.py GAME"""

import os
import platform
import re
import statistics
import subprocess
import sys
import tempfile
import time

sys.path.insert(0, os.path.join(os.path.dirname(__file__), "..", "tests", "e2e"))
os.environ["KOLBRAT"] = os.path.abspath(sys.argv[1])

from ekrany import KONIEC, PONOWNIE, START, ZA_DUZA, otwarcie  # noqa: E402
from gracz import do_klawisza  # noqa: E402
from kolbrat import TERMINAL, Sesja, cp852, w_jezyku  # noqa: E402

GRA = os.environ["KOLBRAT"]
# Pairs of measurements of the game and the C program beside it.
PARY = 11
# Runs a measurement of start-up: the median of that many, timed in C.
RUNDY = 200
# The CPU every paired measurement runs on.
PROCESOR = min(os.sched_getaffinity(0))


def na_procesorze():
    os.sched_setaffinity(0, {PROCESOR})


def w_parach(pomiar, a, b):
    """pomiar(a) against pomiar(b), PARY times, in turn (a first in every
    other pair); pomiar gives one figure or several at once. For each
    figure: the median ratio, its least and greatest, and the medians of
    each (one such tuple for one figure, a list of them for several)."""
    wyniki_a, wyniki_b = [], []
    for i in range(PARY):
        kolejnosc = ((a, wyniki_a), (b, wyniki_b)) if i % 2 == 0 else ((b, wyniki_b), (a, wyniki_a))
        for program, wyniki in kolejnosc:
            wynik = pomiar(program)
            wyniki.append(wynik if isinstance(wynik, list) else [wynik])
    podsumowania = []
    for figura_a, figura_b in zip(zip(*wyniki_a), zip(*wyniki_b)):
        ilorazy = [x / y for x, y in zip(figura_a, figura_b)]
        podsumowania.append((statistics.median(ilorazy), min(ilorazy), max(ilorazy), statistics.median(figura_a),
                             statistics.median(figura_b)))
    return podsumowania if isinstance(wynik, list) else podsumowania[0]


def cel(spelniony, opis):
    """The target's words on a row, and whether the figure missed it."""
    return "(target %s)" % opis if spelniony else "(target %s: MISSED)" % opis

# A timer without Python in its loop: RUNDY runs of the program, each with
# its input and output pipes; for each, the nanoseconds from the spawn to
# the whole menu read from its output, and to its exit after "0\n" (the
# medians of both are printed).
CZASOMIERZ_C = r"""
#include <spawn.h>
#include <stdio.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>
extern char** environ;
static long long teraz(void)
{
    struct timespec t;
    clock_gettime(CLOCK_MONOTONIC, &t);
    return t.tv_sec * 1000000000LL + t.tv_nsec;
}
static int porownaj(const void* a, const void* b)
{
    long long x = *(const long long*)a, y = *(const long long*)b;
    return (x > y) - (x < y);
}
int main(int argc, char** argv)
{
    const int rundy = atoi(argv[1]);
    const long menu = atol(argv[2]);
    long long* do_menu = calloc(rundy, sizeof *do_menu);
    long long* calosc = calloc(rundy, sizeof *calosc);
    char bufor[65536];
    for (int i = 0; i < rundy; i++) {
        int we[2], wy[2];
        if (pipe(we) || pipe(wy))
            return 1;
        posix_spawn_file_actions_t akcje;
        posix_spawn_file_actions_init(&akcje);
        posix_spawn_file_actions_adddup2(&akcje, we[0], 0);
        posix_spawn_file_actions_adddup2(&akcje, wy[1], 1);
        posix_spawn_file_actions_addclose(&akcje, we[1]);
        posix_spawn_file_actions_addclose(&akcje, wy[0]);
        pid_t pid;
        const long long poczatek = teraz();
        if (posix_spawn(&pid, argv[3], &akcje, NULL, argv + 3, environ))
            return 1;
        close(we[0]);
        close(wy[1]);
        long odebrane = 0;
        ssize_t n;
        while (odebrane < menu && (n = read(wy[0], bufor, sizeof bufor)) > 0)
            odebrane += n;
        do_menu[i] = teraz() - poczatek;
        if (write(we[1], "0\n", 2) != 2)
            return 1;
        close(we[1]);
        while (read(wy[0], bufor, sizeof bufor) > 0) {}
        waitpid(pid, NULL, 0);
        calosc[i] = teraz() - poczatek;
        close(wy[0]);
        posix_spawn_file_actions_destroy(&akcje);
    }
    qsort(do_menu, rundy, sizeof *do_menu, porownaj);
    qsort(calosc, rundy, sizeof *calosc, porownaj);
    printf("%lld %lld\n", do_menu[rundy / 2], calosc[rundy / 2]);
    return 0;
}
"""

# The same bytes, written by the plainest C program that can.
MINIMALNY_C = r"""
#include <stdio.h>
#include <unistd.h>
static const char menu[] = %s;
static const char koniec[] = %s;
int main(void)
{
    char wiersz[64];
    fwrite(menu, 1, sizeof menu - 1, stdout);
    fflush(stdout);
    if (fgets(wiersz, sizeof wiersz, stdin)) {}
    fwrite(koniec, 1, sizeof koniec - 1, stdout);
    return 0;
}
"""


def literal_c(dane):
    return '"' + "".join("\\x%02x" % b for b in dane) + '"'


def zbuduj_c(katalog, nazwa, kod):
    zrodlo = os.path.join(katalog, nazwa + ".c")
    program = os.path.join(katalog, nazwa)
    with open(zrodlo, "w") as plik:
        plik.write(kod)
    subprocess.run(["gcc", "-O2", "-o", program, zrodlo], check=True)
    return program


def zbuduj_minimalny(katalog):
    return zbuduj_c(katalog, "minimalny", MINIMALNY_C % (literal_c(cp852(START)), literal_c(cp852(KONIEC))))


# A C program that plays the scripted session as the game does, with the
# game's bytes from a file: the menu first; then its input read 64 KiB at a
# time, as the game's buffer reads it, each number parsed, and for each the
# session's next answer written by the loop given (the round's opening for
# the first, a hint for each after it); at the input's end, the rest.
# Its arguments: the file, and the lengths of the menu, the opening and a
# hint.
PISZACY_C = r"""
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <unistd.h>
static char dane[1 << 26];
static size_t ile, od;
static int wypisz(size_t dlugosc)
{
    const size_t do_ = od + dlugosc < ile ? od + dlugosc : ile;
    while (od < do_) {
%s
    }
    return 0;
}
int main(int argc, char** argv)
{
    FILE* plik = fopen(argv[1], "rb");
    ile = fread(dane, 1, sizeof dane, plik);
    const size_t menu = strtoul(argv[2], 0, 10), otwarcie = strtoul(argv[3], 0, 10);
    const size_t podpowiedz = strtoul(argv[4], 0, 10);
    if (wypisz(menu))
        return 1;
    static char wejscie[65536];
    unsigned long liczba = 0, suma = 0, liczby = 0;
    int cyfry = 0;
    ssize_t przeczytane;
    while ((przeczytane = read(0, wejscie, sizeof wejscie)) > 0) {
        for (ssize_t i = 0; i < przeczytane; i++) {
            const char znak = wejscie[i];
            if (znak >= '0' && znak <= '9') {
                liczba = liczba * 10 + (unsigned long)(znak - '0');
                cyfry = 1;
            } else if (cyfry) {
                if (wypisz(liczby++ == 0 ? otwarcie : podpowiedz))
                    return 1;
                suma += liczba;
                liczba = 0;
                cyfry = 0;
            }
        }
    }
    if (wypisz(ile - od))
        return 1;
    return suma == 0;
}
"""

# A line a write, as the game writes them: the yardstick of its writer.
WIERSZAMI_C = PISZACY_C % r"""
        const char* koniec = memchr(dane + od, '\n', do_ - od);
        const size_t dlugosc = koniec ? (size_t)(koniec - dane) + 1 - od : do_ - od;
        if (write(1, dane + od, dlugosc) < 0)
            return 1;
        od += dlugosc;"""

# Each answer at once, in as few writes as the system takes: the limit of a
# program that answers each guess.
RAZEM_C = PISZACY_C % r"""
        const ssize_t zapisane = write(1, dane + od, do_ - od);
        if (zapisane < 0)
            return 1;
        od += (size_t)zapisane;"""

PODPOWIEDZI = 200_000
POMYLKI = 1_000_000


def podpowiedzi(katalog):
    """200,000 hints (1..100, every guess 1000), into a real pipe that cat
    reads, on the same CPU, and into /dev/null: the game's seconds against a
    C program's playing the session as the game does, reading and parsing
    each guess and writing the same bytes line by line, and against one's
    writing each answer at once. For "pipe" and
    "null", the pairs' results (w_parach) against each."""
    wejscie = os.path.join(katalog, "podpowiedzi")
    with open(wejscie, "wb") as plik:
        plik.write(b"1\n" + b"1000\n" * PODPOWIEDZI)
    transkrypt = os.path.join(katalog, "transkrypt")
    with open(wejscie, "rb") as we, open(transkrypt, "wb") as wy:
        subprocess.run([GRA], stdin=we, stdout=wy, check=True)
    gra = (GRA,)
    dlugosci = [str(len(cp852(tekst))) for tekst in (START, otwarcie(1, 100), ZA_DUZA + PONOWNIE)]
    wierszami = (zbuduj_c(katalog, "wierszami", WIERSZAMI_C), transkrypt, *dlugosci)
    razem = (zbuduj_c(katalog, "razem", RAZEM_C), transkrypt, *dlugosci)

    def raz(polecenie, do_potoku):
        with open(wejscie, "rb") as we:
            poczatek = time.perf_counter()
            if do_potoku:
                czytelnik = subprocess.Popen(["cat"], stdin=subprocess.PIPE, stdout=subprocess.DEVNULL,
                                             preexec_fn=na_procesorze)
                subprocess.run(polecenie, stdin=we, stdout=czytelnik.stdin, check=True, preexec_fn=na_procesorze)
                czytelnik.stdin.close()
                czytelnik.wait()
            else:
                subprocess.run(polecenie, stdin=we, stdout=subprocess.DEVNULL, check=True, preexec_fn=na_procesorze)
            return time.perf_counter() - poczatek
    wyniki = {}
    for ujscie, do_potoku in (("pipe", True), ("null", False)):
        def pomiar(polecenie):
            return raz(list(polecenie), do_potoku)
        wyniki[ujscie] = (w_parach(pomiar, gra, wierszami), w_parach(pomiar, gra, razem))
    return wyniki


def czyta_wejscie(pid):
    """True once the process sits in read(0, ...)."""
    try:
        with open("/proc/%d/syscall" % pid) as plik:
            pola = plik.read().split()
    except OSError:
        return False
    return len(pola) > 1 and pola[0] == "0" and int(pola[1], 16) == 0


def start(czasomierz):
    """A measurement of start-up by the C timer, on the one CPU: the median
    seconds to the menu received, and to the whole run's end."""
    def pomiar(program):
        wynik = subprocess.run([czasomierz, str(RUNDY), str(len(cp852(START))), program], capture_output=True,
                               check=True, preexec_fn=na_procesorze)
        return [int(pole) / 1e9 for pole in wynik.stdout.split()]
    return pomiar


def szczyt_pamieci():
    """Peak resident set in KiB, by GNU time: started from a small process,
    not from this interpreter, whose own pages would count."""
    wynik = subprocess.run(["/usr/bin/time", "-f", "%M", GRA], input=b"0\n",
                           stdout=subprocess.DEVNULL, stderr=subprocess.PIPE, check=True)
    return int(wynik.stderr.split()[-1])


def milion_pomylek(katalog):
    wejscie = os.path.join(katalog, "pomylki")
    with open(wejscie, "wb") as plik:
        plik.write(b"5\nn\n1\n2\n" + b"3\n" * POMYLKI)
    with open(wejscie, "rb") as plik:
        dane = plik.read()
    poczatek = time.perf_counter()
    wynik = subprocess.run([GRA], input=dane, stdout=subprocess.PIPE, check=True)
    czas = time.perf_counter() - poczatek
    assert wynik.stdout.count(cp852("za duża.\n")) == POMYLKI
    log = os.path.join(katalog, "strace")
    with open(wejscie, "rb") as plik:
        subprocess.run(["strace", "-c", "-o", log, GRA], stdin=plik, stdout=subprocess.DEVNULL, check=True)
    wywolania = {}
    with open(log) as plik:
        for wiersz in plik:
            pola = wiersz.split()
            if len(pola) >= 5 and re.fullmatch(r"[\d.]+", pola[0]) and pola[-1] != "total":
                wywolania[pola[-1]] = int(pola[3])
    return czas, wywolania


def dluga_linia(katalog, bajt, megabajty):
    """Seconds to answer a line of that many MB at a guess: the discard must
    be linear in the line's length."""
    wejscie = os.path.join(katalog, "linia")
    with open(wejscie, "wb") as plik:
        plik.write(b"1\n" + bajt * (megabajty * 1_000_000) + b"\n")
    with open(wejscie, "rb") as plik:
        poczatek = time.perf_counter()
        subprocess.run([GRA], stdin=plik, stdout=subprocess.DEVNULL, check=True)
    return time.perf_counter() - poczatek


def cpu_w_czekaniu(dojscie):
    """CPU milliseconds the game uses in 5 seconds of waiting."""
    with Sesja(TERMINAL, srodowisko=w_jezyku()) as gra:
        gra.czekaj("     0. Wyjść\r\n")
        dojscie(gra)
        while not czyta_wejscie(gra.proces.pid):
            time.sleep(0.01)
        przed = cpu_ms(gra.proces.pid)
        time.sleep(5)
        return cpu_ms(gra.proces.pid) - przed


def cpu_ms(pid):
    with open("/proc/%d/stat" % pid) as plik:
        pola = plik.read().rsplit(")", 1)[1].split()
    return (int(pola[11]) + int(pola[12])) * 1000 / os.sysconf("SC_CLK_TCK")


def main():
    with tempfile.TemporaryDirectory() as katalog:
        minimalny = zbuduj_minimalny(katalog)
        czasomierz = zbuduj_c(katalog, "czasomierz", CZASOMIERZ_C)
        pomiar = start(czasomierz)
        menu, caly = w_parach(pomiar, GRA, minimalny)
        pamiec = szczyt_pamieci()
        hinty = podpowiedzi(katalog)
        czas, wywolania = milion_pomylek(katalog)
        linie = {(bajt, mb): dluga_linia(katalog, bajt, mb) for bajt in (b"x", b"9") for mb in (50, 100)}
        klawisz = cpu_w_czekaniu(do_klawisza)
        odczyt = cpu_w_czekaniu(lambda gra: None)
    print("machine: %s, %d cores, %s; paired figures on CPU %d, %d pairs in turn"
          % (platform.processor() or platform.machine(), os.cpu_count(), platform.platform(), PROCESOR, PARY))
    for opis, (iloraz, od, do, gra_s, c_s) in (
            ("start-up, spawn to the whole menu received", menu),
            ("whole run answering 0, spawn to exit", caly)):
        print("%s (timed in C, median of %d runs a measurement):" % (opis, RUNDY))
        print("  kolbrat %.2f ms, minimal C program %.2f ms, ratio %.2f (%.2f-%.2f) %s"
              % (gra_s * 1e3, c_s * 1e3, iloraz, od, do, cel(iloraz <= 1.5, "at most 1.5")))
    print("peak resident memory of that run: %d KiB %s" % (pamiec, cel(pamiec < 4096, "under 4096")))
    for ujscie, opis in (("pipe", "into a pipe that cat reads on the same CPU"), ("null", "into /dev/null")):
        (iloraz, od, do, gra_s, wierszami_s), (granica, g_od, g_do, _, razem_s) = hinty[ujscie]
        print("200,000 hints %s, against C programs that read and parse each guess and write the same bytes:"
              % opis)
        print("  kolbrat %.3f s; a line a write, as the game: %.3f s, ratio %.2f (%.2f-%.2f) %s"
              % (gra_s, wierszami_s, iloraz, od, do, cel(iloraz <= 1.08, "at most 1.08, aim 1.05")))
        print("  each answer in one write: %.3f s, ratio %.1f (%.1f-%.1f), the cost of a write a line, kept"
              " by design" % (razem_s, granica, g_od, g_do))
    print("1,000,000 wrong guesses through a pipe (custom mode 1..2, every guess 3):")
    print("  wall time %.2f s, %.2f us a guess" % (czas, czas / POMYLKI * 1e6))
    zapisy = wywolania.get("write", 0) / POMYLKI
    print("  write calls a guess %.3f %s, read calls a guess %.4f, all system calls a guess %.3f"
          % (zapisy, cel(round(zapisy, 3) <= 2, "at most 2"), wywolania.get("read", 0) / POMYLKI,
             sum(wywolania.values()) / POMYLKI))
    for bajt, nazwa in ((b"x", "letters"), (b"9", "digits")):
        krotka, dluga = linie[(bajt, 50)], linie[(bajt, 100)]
        print("a line of %s at a guess: 50 MB %.3f s, 100 MB %.3f s, ratio %.2f %s"
              % (nazwa, krotka, dluga, dluga / krotka, cel(dluga / krotka <= 2.5, "linear: at most about 2")))
    print("CPU time while waiting 5 s in a pseudo-terminal:")
    print("  at a key wait %.0f ms, at a line read %.0f ms %s"
          % (klawisz, odczyt, cel(klawisz + odczyt <= 50, "close to 0, at most 50 together")))

if __name__ == "__main__":
    main()

# SPDX-License-Identifier: MIT
"""Kolbrat's figures: start-up, memory, a million wrong guesses, and the CPU
time it spends waiting. Run by `tools/dev.sh benchmark`, never by the tests.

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

from ekrany import KONIEC, START  # noqa: E402
from gracz import do_klawisza  # noqa: E402
from kolbrat import TERMINAL, Sesja, cp852, w_jezyku  # noqa: E402

GRA = os.environ["KOLBRAT"]
RUNDY = 200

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


# A C program writing the scripted session's bytes from a file, once the
# first line of its input has come, by the loop given.
PISZACY_C = r"""
#include <stdio.h>
#include <string.h>
#include <unistd.h>
int main(int argc, char** argv)
{
    static char dane[1 << 26];
    FILE* plik = fopen(argv[1], "rb");
    const size_t ile = fread(dane, 1, sizeof dane, plik);
    char wiersz[64];
    if (fgets(wiersz, sizeof wiersz, stdin)) {}
    for (size_t od = 0; od < ile;) {
%s
    }
    return 0;
}
"""

# A line a write, as the game writes them: the yardstick of its writer.
WIERSZAMI_C = PISZACY_C % r"""
        const char* koniec = memchr(dane + od, '\n', ile - od);
        const size_t dlugosc = koniec ? (size_t)(koniec - dane) + 1 - od : ile - od;
        if (write(1, dane + od, dlugosc) < 0)
            return 1;
        od += dlugosc;"""

# All at once, in as few writes as the system takes: the physical limit.
RAZEM_C = PISZACY_C % r"""
        const ssize_t zapisane = write(1, dane + od, ile - od);
        if (zapisane < 0)
            return 1;
        od += (size_t)zapisane;"""

PODPOWIEDZI = 200_000


def podpowiedzi(katalog):
    """Seconds for 200,000 hints (1..100, every guess 1000), into a real
    pipe that cat reads and into /dev/null: the game's, a C program's
    writing the same bytes line by line as the game does, and one's writing
    them at once, the physical limit (medians of 10). Returns, for "pipe"
    and "null", the game's, the line by line and the at once times."""
    wejscie = os.path.join(katalog, "podpowiedzi")
    with open(wejscie, "wb") as plik:
        plik.write(b"1\n" + b"1000\n" * PODPOWIEDZI)
    transkrypt = os.path.join(katalog, "transkrypt")
    with open(wejscie, "rb") as we, open(transkrypt, "wb") as wy:
        subprocess.run([GRA], stdin=we, stdout=wy, check=True)
    programy = ([GRA], [zbuduj_c(katalog, "wierszami", WIERSZAMI_C), transkrypt],
                [zbuduj_c(katalog, "razem", RAZEM_C), transkrypt])

    def raz(polecenie, do_potoku):
        with open(wejscie, "rb") as we:
            poczatek = time.perf_counter()
            if do_potoku:
                czytelnik = subprocess.Popen(["cat"], stdin=subprocess.PIPE, stdout=subprocess.DEVNULL)
                subprocess.run(polecenie, stdin=we, stdout=czytelnik.stdin, check=True)
                czytelnik.stdin.close()
                czytelnik.wait()
            else:
                subprocess.run(polecenie, stdin=we, stdout=subprocess.DEVNULL, check=True)
            return time.perf_counter() - poczatek
    wyniki = {}
    for ujscie, do_potoku in (("pipe", True), ("null", False)):
        # Side by side, so that the machine's load falls on all alike.
        czasy = [[], [], []]
        for _ in range(10):
            for czas, polecenie in zip(czasy, programy):
                czas.append(raz(polecenie, do_potoku))
        wyniki[ujscie] = [statistics.median(czas) for czas in czasy]
    return wyniki


def czyta_wejscie(pid):
    """True once the process sits in read(0, ...)."""
    try:
        with open("/proc/%d/syscall" % pid) as plik:
            pola = plik.read().split()
    except OSError:
        return False
    return len(pola) > 1 and pola[0] == "0" and int(pola[1], 16) == 0


def do_menu(program):
    """Seconds from the start of the process to the menu fully written and
    the first read of the choice."""
    menu = cp852(START)
    poczatek = time.perf_counter()
    proces = subprocess.Popen([program], stdin=subprocess.PIPE, stdout=subprocess.PIPE)
    odebrane = b""
    while len(odebrane) < len(menu):
        odebrane += os.read(proces.stdout.fileno(), 65536)
    while not czyta_wejscie(proces.pid):
        pass
    czas = time.perf_counter() - poczatek
    proces.communicate(b"0\n")
    return czas


def caly_przebieg(program):
    poczatek = time.perf_counter()
    subprocess.run([program], input=b"0\n", stdout=subprocess.PIPE, check=True)
    return time.perf_counter() - poczatek


def mediana(pomiar, program):
    pomiar(program)
    return statistics.median(pomiar(program) for _ in range(RUNDY))


def szczyt_pamieci():
    """Peak resident set in KiB, by GNU time: started from a small process,
    not from this interpreter, whose own pages would count."""
    wynik = subprocess.run(["/usr/bin/time", "-f", "%M", GRA], input=b"0\n",
                           stdout=subprocess.DEVNULL, stderr=subprocess.PIPE, check=True)
    return int(wynik.stderr.split()[-1])


def milion_pomylek(katalog):
    wejscie = os.path.join(katalog, "pomylki")
    with open(wejscie, "wb") as plik:
        plik.write(b"5\nn\n1\n2\n" + b"3\n" * 1_000_000)
    with open(wejscie, "rb") as plik:
        dane = plik.read()
    poczatek = time.perf_counter()
    wynik = subprocess.run([GRA], input=dane, stdout=subprocess.PIPE, check=True)
    czas = time.perf_counter() - poczatek
    assert wynik.stdout.count(cp852("za duża.\n")) == 1_000_000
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


def dluga_linia(katalog, bajt):
    """Seconds to answer a 100 MB line at a guess: the discard must be
    linear in the line's length."""
    wejscie = os.path.join(katalog, "linia")
    with open(wejscie, "wb") as plik:
        plik.write(b"1\n" + bajt * 100_000_000 + b"\n")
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
        menu_gra, menu_c = mediana(do_menu, GRA), mediana(do_menu, minimalny)
        caly_gra, caly_c = mediana(caly_przebieg, GRA), mediana(caly_przebieg, minimalny)
        pamiec = szczyt_pamieci()
        hinty = podpowiedzi(katalog)
        czas, wywolania = milion_pomylek(katalog)
        litery, cyfry = dluga_linia(katalog, b"x"), dluga_linia(katalog, b"9")
        klawisz = cpu_w_czekaniu(do_klawisza)
        odczyt = cpu_w_czekaniu(lambda gra: None)
    print("machine: %s, %d cores, %s" % (platform.processor() or platform.machine(), os.cpu_count(),
                                           platform.platform()))
    print("start-up, exec to the whole menu written and the first read (median of %d):" % RUNDY)
    print("  kolbrat %.2f ms, minimal C program %.2f ms, ratio %.2f (target at most 1.5)"
          % (menu_gra * 1e3, menu_c * 1e3, menu_gra / menu_c))
    print("whole run of printf '0\\n' | kolbrat (median of %d):" % RUNDY)
    print("  kolbrat %.2f ms, minimal C program %.2f ms, ratio %.2f (target at most 1.5)"
          % (caly_gra * 1e3, caly_c * 1e3, caly_gra / caly_c))
    print("peak resident memory of that run: %d KiB (target under 4096)" % pamiec)
    for ujscie, opis in (("pipe", "into a pipe that cat reads"), ("null", "into /dev/null")):
        gra_s, wierszami_s, razem_s = hinty[ujscie]
        print("200,000 hints %s, side by side with C programs writing the same bytes (median of 10):" % opis)
        print("  kolbrat %.3f s; a line a write, as the game: %.3f s, ratio %.2f (target at most 1.08, aim 1.05);"
              " all in one write, the physical limit: %.3f s, ratio %.2f (the cost of a write a line, kept by"
              " design)" % (gra_s, wierszami_s, gra_s / wierszami_s, razem_s, gra_s / razem_s))
    print("1,000,000 wrong guesses through a pipe (custom mode 1..2, every guess 3):")
    print("  wall time %.2f s, %.2f us a guess" % (czas, czas))
    print("  write calls a guess %.3f (target at most 2), read calls a guess %.4f, all system calls a guess %.3f"
          % (wywolania.get("write", 0) / 1e6, wywolania.get("read", 0) / 1e6, sum(wywolania.values()) / 1e6))
    print("a 100 MB line at a guess: of letters %.2f s, of digits %.2f s" % (litery, cyfry))
    print("CPU time while waiting 5 s in a pseudo-terminal (no busy waiting: close to 0):")
    print("  at a key wait %.0f ms, at a line read %.0f ms" % (klawisz, odczyt))


if __name__ == "__main__":
    main()

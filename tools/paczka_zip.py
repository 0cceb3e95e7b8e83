#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""Writes a zip archive that is the same bytes from the same files: the
entries in the order given, each folder before its first file, all with
the same time, and permissions that let anyone read what is unpacked: 0644
for a file, 0755 for a program and a folder, whatever the machine that
made it had.

    paczka_zip.py ARCHIVE TIME ENTRY=FILE[:windows|:program] ...

TIME is in seconds since 1970 (SOURCE_DATE_EPOCH). A file marked :windows
is UTF-8 text made for Notepad: with a byte order mark and CR LF line
ends; one marked :program is one to run."""

import stat
import sys
import time
import zipfile

ZNACZNIKI = (":windows", ":program")


def dla_windows(tresc):
    tekst = tresc.decode("utf-8").replace("\r\n", "\n").replace("\n", "\r\n")
    return ("\ufeff" + tekst).encode("utf-8")


def wpis(nazwa, data, prawa):
    """An entry made on Unix, with prawa for its mode."""
    informacja = zipfile.ZipInfo(nazwa, data)
    informacja.create_system = 3
    informacja.external_attr = prawa << 16
    if stat.S_ISDIR(prawa):
        informacja.external_attr |= 0x10
    else:
        informacja.compress_type = zipfile.ZIP_DEFLATED
    return informacja


def main(archiwum, czas, *wpisy):
    data = time.gmtime(int(czas))[:6]
    katalogi = set()
    with zipfile.ZipFile(archiwum, "w") as paczka:
        for opis in wpisy:
            nazwa, plik = opis.split("=", 1)
            # Only a mark at the end: a path may hold a colon of its own.
            znacznik = next((z for z in ZNACZNIKI if plik.endswith(z)), "")
            with open(plik.removesuffix(znacznik), "rb") as zrodlo:
                tresc = zrodlo.read()
            if znacznik == ":windows":
                tresc = dla_windows(tresc)
            czesci = nazwa.split("/")[:-1]
            for i in range(1, len(czesci) + 1):
                katalog = "/".join(czesci[:i]) + "/"
                if katalog not in katalogi:
                    katalogi.add(katalog)
                    paczka.writestr(wpis(katalog, data, stat.S_IFDIR | 0o755), b"")
            prawa = 0o755 if znacznik == ":program" else 0o644
            paczka.writestr(wpis(nazwa, data, stat.S_IFREG | prawa), tresc, compresslevel=9)


if __name__ == "__main__":
    main(*sys.argv[1:])

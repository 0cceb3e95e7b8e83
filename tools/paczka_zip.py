#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""Writes a zip archive that is the same bytes from the same files: the
entries in the order given, each with the same time and no owner or
permissions of the machine that made it.

    paczka_zip.py ARCHIVE TIME ENTRY=FILE[:windows] ...

TIME is in seconds since 1970 (SOURCE_DATE_EPOCH). A file marked :windows
is UTF-8 text made for Notepad: with a byte order mark and CR LF line
ends."""

import sys
import time
import zipfile


def dla_windows(tresc):
    tekst = tresc.decode("utf-8").replace("\r\n", "\n").replace("\n", "\r\n")
    return ("\ufeff" + tekst).encode("utf-8")


def main(archiwum, czas, *wpisy):
    data = time.gmtime(int(czas))[:6]
    with zipfile.ZipFile(archiwum, "w") as paczka:
        for wpis in wpisy:
            nazwa, plik = wpis.split("=", 1)
            # Only the mark at the end: a path may hold a colon of its own.
            windows = plik.endswith(":windows")
            with open(plik.removesuffix(":windows") if windows else plik, "rb") as zrodlo:
                tresc = zrodlo.read()
            if windows:
                tresc = dla_windows(tresc)
            informacja = zipfile.ZipInfo(nazwa, data)
            informacja.create_system = 0
            informacja.external_attr = 0
            informacja.compress_type = zipfile.ZIP_DEFLATED
            paczka.writestr(informacja, tresc, compresslevel=9)


if __name__ == "__main__":
    main(*sys.argv[1:])

#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""How soon the web page shows the game's menu: from asking the browser for
the page, served from 127.0.0.1, to the menu's last row on the terminal. The
median of ten loads in headless Chromium; the target is a second."""

import statistics
import sys
import time

from ekrany import BANER, MENU, na_ekranie
from strona import Serwer, Strona, przegladarka


def main(katalog):
    serwer = Serwer(katalog)
    driver = przegladarka()
    try:
        czasy = []
        for _ in range(10):
            # A fresh load each time, nothing from the cache.
            driver.execute_cdp_cmd("Network.clearBrowserCache", {})
            strona = Strona(driver, serwer.adres)
            strona.ekran(na_ekranie(BANER + MENU))
            czasy.append(time.monotonic() - strona.poczatek)
        print("menu on screen after %.0f ms (median of 10; target under 1000 ms)" % (statistics.median(czasy) * 1000))
    finally:
        driver.quit()
        serwer.zamknij()


if __name__ == "__main__":
    main(sys.argv[1])

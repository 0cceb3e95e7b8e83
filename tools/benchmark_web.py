#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""The web page's figures, the site served from 127.0.0.1 with its gzip
copies as a compressing host serves them:
- the site's size, as stored and as sent compressed (goal: under 250 KiB);
- how soon the menu is on the terminal, from asking for the page, fresh
  from the server each time: on the loopback (goal: under 1 s) and on an
  emulated slow 4G line (goal: under 2 s); medians of ten loads;
- Lighthouse's four scores for mobile and desktop (goals: performance 95
  or more on mobile, accessibility, best practices and SEO 100; best
  practices on mobile loses its font-size audit, as 80 columns on a phone
  must).
Lighthouse is the one that tools/lighthouse pins; it drives Debian's
chromium (CHROMIUM, or chromium on PATH)."""

import json
import os
import shutil
import statistics
import subprocess
import sys
import time

from ekrany import BANER, MENU, na_ekranie
from strona import Serwer, Strona, przegladarka

LIGHTHOUSE = os.path.join(os.path.dirname(os.path.abspath(__file__)), "lighthouse", "node_modules", "lighthouse",
                          "cli", "index.js")

# Lighthouse's own slow 4G: 150 ms round trips, 1.6 Mbit/s down, 750 kbit/s up.
WOLNE_4G = {"offline": False, "latency": 150, "downloadThroughput": 1.6e6 / 8, "uploadThroughput": 750e3 / 8}


def rozmiar(katalog):
    """The site's bytes as stored, and as sent to a browser that takes gzip."""
    pliki = [p for p in os.listdir(katalog) if not p.endswith(".gz")]
    surowe = sum(os.path.getsize(os.path.join(katalog, p)) for p in pliki)
    spakowane = sum(os.path.getsize(os.path.join(katalog, p + ".gz" if os.path.exists(os.path.join(katalog, p + ".gz"))
                                                 else p)) for p in pliki)
    return surowe, spakowane


def do_menu(driver, adres, siec=None):
    """The median of ten fresh loads, in ms, until the menu is on screen."""
    driver.execute_cdp_cmd("Network.enable", {})
    driver.execute_cdp_cmd("Network.setCacheDisabled", {"cacheDisabled": True})
    driver.execute_cdp_cmd("Network.setBypassServiceWorker", {"bypass": True})
    driver.execute_cdp_cmd("Network.emulateNetworkConditions", siec or {
        "offline": False, "latency": 0, "downloadThroughput": -1, "uploadThroughput": -1})
    czasy = []
    for _ in range(10):
        strona = Strona(driver, adres)
        strona.ekran(na_ekranie(BANER + MENU), limit=30)
        czasy.append(time.monotonic() - strona.poczatek)
    return statistics.median(czasy) * 1000


def lighthouse(adres, urzadzenie):
    """Lighthouse's four scores, 0 to 100, for "mobile" or "desktop"."""
    flagi = "--headless=new --disable-gpu --disable-quic --no-first-run --disable-background-networking " \
            "--disable-component-update --disable-sync"
    if hasattr(os, "geteuid") and os.geteuid() == 0:
        flagi += " --no-sandbox"
    polecenie = ["node", LIGHTHOUSE, adres, "--quiet", "--output=json", "--output-path=stdout",
                 "--chrome-flags=" + flagi]
    if urzadzenie == "desktop":
        polecenie.append("--preset=desktop")
    srodowisko = dict(os.environ, CHROME_PATH=os.environ.get("CHROMIUM") or shutil.which("chromium") or "/usr/bin/chromium")
    raport = json.loads(subprocess.run(polecenie, env=srodowisko, check=True, capture_output=True, text=True).stdout)
    oceny = {nazwa: round(kategoria["score"] * 100) for nazwa, kategoria in raport["categories"].items()}
    chybione = sorted(ref["id"] for kategoria in raport["categories"].values() for ref in kategoria["auditRefs"]
                      if ref["weight"] and (raport["audits"][ref["id"]].get("score") or 0) < 1
                      and raport["audits"][ref["id"]]["scoreDisplayMode"] in ("binary", "numeric", "metricSavings"))
    return oceny, chybione


def main(katalog):
    surowe, spakowane = rozmiar(katalog)
    print("site: %.0f KiB as stored, %.0f KiB sent compressed (goal under 250 KiB)" % (surowe / 1024, spakowane / 1024))
    serwer = Serwer(katalog)
    try:
        driver = przegladarka()
        try:
            print("menu on screen after %.0f ms on the loopback (median of 10; goal under 1000 ms)"
                  % do_menu(driver, serwer.adres))
            print("menu on screen after %.0f ms on slow 4G (median of 10; goal under 2000 ms)"
                  % do_menu(driver, serwer.adres, WOLNE_4G))
        finally:
            driver.quit()
            shutil.rmtree(driver.profil, ignore_errors=True)
        for urzadzenie in ("mobile", "desktop"):
            oceny, chybione = lighthouse(serwer.adres, urzadzenie)
            print("Lighthouse %s: performance %d, accessibility %d, best practices %d, SEO %d%s" % (
                urzadzenie, oceny["performance"], oceny["accessibility"], oceny["best-practices"], oceny["seo"],
                "; short of full marks in: " + ", ".join(chybione) if chybione else ""))
    finally:
        serwer.zamknij()


if __name__ == "__main__":
    main(sys.argv[1])

#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""The web page's figures, the site served from 127.0.0.1 with its gzip
copies and ETags as a compressing host serves them:
- the site's size, as stored and as sent compressed;
- the bytes of a first visit, the page alone (until its menu is up and it
  has loaded) and with the service worker's fetches (goals: at most
  100 KiB and 200 KiB), as the server counts the bodies it sent;
- how soon the menu is on screen, from asking for the page, fresh from the
  server each time: on the loopback and on an emulated slow 4G line (goal:
  under 1 s); medians of ten loads;
- Lighthouse's four scores for mobile (goals: performance 98 or more,
  accessibility, best practices and SEO 100), with every audit short of
  full marks named.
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


def pierwsza_wizyta(adres, serwer):
    """The bytes the server sent for a first visit: until the page has
    loaded with its menu up, and once its service worker keeps the site."""
    driver = przegladarka()
    try:
        strona = Strona(driver, adres)
        strona.ekran(na_ekranie(BANER + MENU), limit=30)
        strona_sama = sum(bajty for _, _, bajty in serwer.zadania)
        strona.czekaj_az("return (async () => navigator.serviceWorker.controller !== null &&"
                         " (await caches.keys()).length > 0)()", limit=30)
        return strona_sama, sum(bajty for _, _, bajty in serwer.zadania)
    finally:
        driver.quit()
        shutil.rmtree(driver.profil, ignore_errors=True)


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


def lighthouse(adres):
    """Lighthouse's four mobile scores, 0 to 100, and the audits that fell
    short of full marks."""
    flagi = "--headless=new --disable-gpu --disable-quic --no-first-run --disable-background-networking " \
            "--disable-component-update --disable-sync"
    if hasattr(os, "geteuid") and os.geteuid() == 0:
        flagi += " --no-sandbox"
    polecenie = ["node", LIGHTHOUSE, adres, "--quiet", "--output=json", "--output-path=stdout",
                 "--chrome-flags=" + flagi]
    srodowisko = dict(os.environ, CHROME_PATH=os.environ.get("CHROMIUM") or shutil.which("chromium") or "/usr/bin/chromium")
    raport = json.loads(subprocess.run(polecenie, env=srodowisko, check=True, capture_output=True, text=True).stdout)
    oceny = {nazwa: round(kategoria["score"] * 100) for nazwa, kategoria in raport["categories"].items()}
    chybione = sorted(ref["id"] for kategoria in raport["categories"].values() for ref in kategoria["auditRefs"]
                      if ref["weight"] and (raport["audits"][ref["id"]].get("score") or 0) < 1
                      and raport["audits"][ref["id"]]["scoreDisplayMode"] in ("binary", "numeric", "metricSavings"))
    return oceny, chybione


def main(katalog):
    surowe, spakowane = rozmiar(katalog)
    print("site: %.0f KiB as stored, %.0f KiB sent compressed" % (surowe / 1024, spakowane / 1024))
    serwer = Serwer(katalog)
    try:
        strona_sama, cala = pierwsza_wizyta(serwer.adres, serwer)
        print("first visit: %.0f KiB for the page (goal at most 100 KiB), %.0f KiB with the service worker's"
              " fetches (goal at most 200 KiB)" % (strona_sama / 1024, cala / 1024))
        driver = przegladarka()
        try:
            print("menu on screen after %.0f ms on the loopback (median of 10)" % do_menu(driver, serwer.adres))
            print("menu on screen after %.0f ms on slow 4G (median of 10; goal under 1000 ms)"
                  % do_menu(driver, serwer.adres, WOLNE_4G))
        finally:
            driver.quit()
            shutil.rmtree(driver.profil, ignore_errors=True)
        oceny, chybione = lighthouse(serwer.adres)
        print("Lighthouse mobile: performance %d, accessibility %d, best practices %d, SEO %d%s" % (
            oceny["performance"], oceny["accessibility"], oceny["best-practices"], oceny["seo"],
            "; short of full marks in: " + ", ".join(chybione) if chybione else ""))
    finally:
        serwer.zamknij()


if __name__ == "__main__":
    main(sys.argv[1])

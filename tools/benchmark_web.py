#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""The web page's figures, the site served from 127.0.0.1 with its gzip
copies and ETags as a compressing host serves them:
- the site's size, as stored and as sent compressed;
- the bytes of a first visit, the page alone (until its menu is up and it
  has loaded) and with the service worker's fetches (goals: at most
  100 KiB and 200 KiB), as the server counts the bodies it sent;
- how soon the menu is on screen, the page's first paint as the browser
  times it from asking for the page, fresh from the server each time: on
  the loopback and on an emulated slow 4G line with the CPU four times
  slower, as Lighthouse's mobile profile has them (goal: under 1 s),
  beside the limit, a static page of the menu's text, the page without its
  preloads, and the game ready for the first key (its first read), the
  four loaded in turn ten times: the medians, and of the ratios to the
  static page their median and spread (goal: at most 1.4 times); the page
  and the static one at 400 kbit/s (goal: at most 2 times), and from
  Debian's nginx speaking HTTP/2 with the build's nginx.conf
  (KOLBRAT_NGINX), when it is installed (goal: at most 1.4 times);
- a paste of 1,000 and of 16,000 guesses in a round, answered (goal: at
  most 24 times as long for 16 times the lines);
- in WebKit (MiniBrowser under Xvfb), after 10 MB on the X clipboard is
  pasted with Ctrl-V in a round and Enter: a key's echo and the answer to
  50 (goals: 1 s and 5 s);
- Lighthouse's four scores for mobile (goals: performance 98 or more,
  accessibility, best practices and SEO 100), with every audit short of
  full marks named.
Lighthouse is the one that tools/lighthouse pins; it drives Debian's
chromium (CHROMIUM, or chromium on PATH)."""

import html
import json
import os
import re
import shutil
import statistics
import subprocess
import sys
import tempfile
import time

import silniki
from ekrany import BANER, DZIESIETNY, MENU, PONOWNIE, ZA_DUZA, na_ekranie, otwarcie
from selenium.webdriver.common.action_chains import ActionChains
from selenium.webdriver.common.keys import Keys
from strona import Nginx, Serwer, Strona, przegladarka

LIGHTHOUSE = os.path.join(os.path.dirname(os.path.abspath(__file__)), "lighthouse", "node_modules", "lighthouse",
                          "cli", "index.js")

# The game's screen hook says the game has come to its first read.
GOTOWA = "return window.kolbrat?.ready === true"
# Lighthouse's own slow 4G: 150 ms round trips, 1.6 Mbit/s down, 750 kbit/s up.
WOLNE_4G = {"offline": False, "latency": 150, "downloadThroughput": 1.6e6 / 8, "uploadThroughput": 750e3 / 8}
# A slower line still: 400 kbit/s each way, the same round trips.
WOLNE_400 = {"offline": False, "latency": 150, "downloadThroughput": 400e3 / 8, "uploadThroughput": 400e3 / 8}
# When the page's first text was painted, in ms from asking for it: for the
# game's page and the static page alike, their menu.
PIERWSZY_OBRAZ = "return performance.getEntriesByName('first-contentful-paint')[0]?.startTime ?? null"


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


def w_kolejce(driver, strony, siec=None, procesor=1):
    """Ten rounds of fresh loads of the pages given (an address, and the
    page's script that says it is ready, or None for its first paint, the
    menu, as the browser times it), each round loading every page in turn,
    so that a drift of the machine falls on all alike: each page's ten
    times, in ms, on the network given and with the CPU slowed down
    procesor times. The driver waits for no page to load
    (przegladarka("none")): the menu is on screen before the load event,
    which waits for the game's files."""
    driver.execute_cdp_cmd("Network.enable", {})
    driver.execute_cdp_cmd("Network.setCacheDisabled", {"cacheDisabled": True})
    driver.execute_cdp_cmd("Network.setBypassServiceWorker", {"bypass": True})
    driver.execute_cdp_cmd("Network.emulateNetworkConditions", siec or {
        "offline": False, "latency": 0, "downloadThroughput": -1, "uploadThroughput": -1})
    driver.execute_cdp_cmd("Emulation.setCPUThrottlingRate", {"rate": procesor})
    czasy = [[] for _ in strony]
    for _ in range(10):
        for (adres, gotowa), czasy_strony in zip(strony, czasy):
            # Nothing of the page before is read as this one's.
            driver.get("about:blank")
            strona = Strona(driver, adres)
            if gotowa:
                strona.czekaj_az(gotowa, limit=30)
                czasy_strony.append((time.monotonic() - strona.poczatek) * 1000)
            else:
                czasy_strony.append(strona.czekaj_az(PIERWSZY_OBRAZ, limit=30))
    return czasy


def iloraz(a, b):
    """The median of the rounds' ratios a / b, with the least and the greatest."""
    ilorazy = [x / y for x, y in zip(a, b)]
    return statistics.median(ilorazy), min(ilorazy), max(ilorazy)


def razy(gra, dolna, cel=1.4):
    """The game's times against the static page's, against the goal."""
    sredni, najmniej, najwiecej = iloraz(gra, dolna)
    return "%.2f (%.2f-%.2f) times it (goal at most %g)%s" % (
        sredni, najmniej, najwiecej, cel, "" if sredni <= cel else ": PAST ITS GOAL")


def granica():
    """The limit of a page's time to its menu: a static page whose HTML
    holds the menu's text, as served, and the script that finds it up."""
    strona = ("<!DOCTYPE html><html lang=\"pl\"><head><meta charset=\"utf-8\"><title>Kolbrat</title>"
              "<meta name=\"viewport\" content=\"width=device-width, initial-scale=1\"></head>"
              "<body><pre>%s</pre></body></html>" % html.escape(BANER + MENU))
    return (strona.encode(), "text/html; charset=utf-8")


def bez_preloadow(katalog):
    """The page as it was before its scripts and the wasm were preloaded:
    each then waits for the one that imports it."""
    with open(os.path.join(katalog, "index.html"), encoding="utf-8") as plik:
        return re.sub(r"\s*<link rel=\"(modulepreload|preload)\"[^>]*>", "", plik.read()).encode()


def wklejone(driver, adres, ile):
    """Seconds from a paste of ile guesses in the easy round to the last
    answer on screen."""
    strona = Strona(driver, adres)
    strona.ekran(na_ekranie(BANER + MENU), limit=30)
    strona.pisz("1\r")
    strona.ekran(na_ekranie(otwarcie(1, 100)))
    poczatek = time.monotonic()
    strona.wklej("101\n" * ile)
    strona.ekran(na_ekranie(otwarcie(1, 100) + ("101\n" + ZA_DUZA + PONOWNIE) * ile), limit=600)
    return time.monotonic() - poczatek


def wklejone_w_webkit(adres):
    """In WebKit, after 10 MB on the X clipboard pasted with Ctrl-V in a
    round and Enter: the seconds to a key's echo, and to 50's answer."""
    x = silniki.Xvfb()
    driver = silniki.WebKit(x.ekran)
    schowek = None
    try:
        strona = Strona(driver, adres)
        strona.ekran(na_ekranie(BANER + MENU), limit=30)
        strona.pisz("1\r")
        strona.ekran(na_ekranie(otwarcie(1, 100)))
        schowek = silniki.Schowek(x.ekran, "7" * 10_000_000)
        ActionChains(driver).key_down(Keys.CONTROL).send_keys("v").key_up(Keys.CONTROL).perform()
        strona.czekaj_az("return window.kolbrat.screen().join('').endsWith('7777777777')", limit=300)
        strona.pisz("\r")
        tekst = otwarcie(1, 100) + "7" * 10_000_000 + "\n" + DZIESIETNY
        strona.ekran(na_ekranie(tekst), limit=300)
        poczatek = time.monotonic()
        strona.pisz("5")
        strona.ekran(na_ekranie(tekst + "5"), limit=300)
        echo = time.monotonic() - poczatek
        strona.pisz("0")
        strona.ekran(na_ekranie(tekst + "50"), limit=300)
        poczatek = time.monotonic()
        strona.pisz("\r")
        strona.czekaj_az("return /50\\n\\S/.test(window.kolbrat.screen().join('\\n'))", limit=300)
        return echo, time.monotonic() - poczatek
    finally:
        if schowek:
            schowek.zamknij()
        driver.quit()
        shutil.rmtree(driver.profil, ignore_errors=True)
        x.zamknij()


def przez_http2(katalog, statyczna):
    """The game's and the static page's times to their menus, in turn, from
    nginx speaking HTTP/2, on slow 4G with the CPU four times slower; None
    without nginx."""
    if not (shutil.which("nginx") or os.path.exists("/usr/sbin/nginx")):
        return None
    with tempfile.TemporaryDirectory() as kopia:
        shutil.copytree(katalog, kopia, dirs_exist_ok=True)
        with open(os.path.join(kopia, "granica.html"), "wb") as plik:
            plik.write(statyczna[0])
        serwer = Nginx(kopia, http2=True)
        driver = przegladarka("none", niepewny=True)
        try:
            return w_kolejce(driver, [(serwer.adres, None), (serwer.adres + "granica.html", None)], WOLNE_4G, 4)
        finally:
            driver.quit()
            shutil.rmtree(driver.profil, ignore_errors=True)
            serwer.zamknij()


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
        driver = przegladarka("none")
        try:
            petla, = w_kolejce(driver, [(serwer.adres, None)])
            print("menu on screen after %.0f ms on the loopback (median of 10)" % statistics.median(petla))
            statyczna = granica()
            serwer.zamiast = {"granica.html": statyczna, "bez-preloadow.html": bez_preloadow(katalog)}
            gra, dolna, przed, gotowosc = w_kolejce(
                driver, [(serwer.adres, None), (serwer.adres + "granica.html", None),
                         (serwer.adres + "bez-preloadow.html", None), (serwer.adres, GOTOWA)], WOLNE_4G, 4)
            gra_400, dolna_400 = w_kolejce(driver, [(serwer.adres, None), (serwer.adres + "granica.html", None)],
                                           WOLNE_400, 4)
            serwer.zamiast = {}
            print("menu on screen after %.0f ms on slow 4G with the CPU 4 times slower (median of 10; goal under"
                  " 1000 ms)%s" % (statistics.median(gra), "" if statistics.median(gra) < 1000 else ": PAST ITS GOAL"))
            print("  a static page of the menu's text, the limit, loaded in turn with the game: %.0f ms; the game"
                  " %s, and %.2f (%.2f-%.2f) times without its preloads (%.0f ms)" % (
                      statistics.median(dolna), razy(gra, dolna), *iloraz(przed, dolna), statistics.median(przed)))
            print("  the game ready for the first key after %.0f ms" % statistics.median(gotowosc))
            print("  at 400 kbit/s with the CPU 4 times slower: the menu after %.0f ms, the static page %.0f ms: %s" % (
                statistics.median(gra_400), statistics.median(dolna_400), razy(gra_400, dolna_400, 2)))
            http2 = przez_http2(katalog, statyczna)
            if http2:
                print("  from nginx over HTTP/2: the menu after %.0f ms, the static page %.0f ms: %s" % (
                    statistics.median(http2[0]), statistics.median(http2[1]), razy(*http2)))
            driver.execute_cdp_cmd("Emulation.setCPUThrottlingRate", {"rate": 1})
            tysiac, szesnascie = wklejone(driver, serwer.adres, 1000), wklejone(driver, serwer.adres, 16000)
            print("1,000 guesses pasted in a round answered in %.2f s, 16,000 in %.2f s: %.1f times (goal at most"
                  " 24)%s" % (tysiac, szesnascie, szesnascie / tysiac, "" if szesnascie / tysiac <= 24
                              else ": PAST ITS GOAL"))
        finally:
            driver.quit()
            shutil.rmtree(driver.profil, ignore_errors=True)
        echo, odpowiedz = wklejone_w_webkit(serwer.adres)
        print("WebKit, after a real paste of 10 MB and Enter: a key echoed in %.2f s, 50 answered in %.2f s"
              " (goals: 1 s, 5 s)%s" % (echo, odpowiedz, "" if echo <= 1 and odpowiedz <= 5 else ": PAST ITS GOAL"))
        oceny, chybione = lighthouse(serwer.adres)
        print("Lighthouse mobile: performance %d, accessibility %d, best practices %d, SEO %d%s" % (
            oceny["performance"], oceny["accessibility"], oceny["best-practices"], oceny["seo"],
            "; short of full marks in: " + ", ".join(chybione) if chybione else ""))
    finally:
        serwer.zamknij()


if __name__ == "__main__":
    main(sys.argv[1])

# SPDX-License-Identifier: MIT
"""The web page played in headless Chromium, driven by Selenium, as it is
served from a static server on 127.0.0.1. KOLBRAT_STRONA is the folder of
the built page (build-web); the browser and its driver are Debian's
chromium and chromedriver, or those that CHROMIUM and CHROMEDRIVER name."""

import functools
import http.server
import os
import shutil
import tempfile
import threading
import time

from selenium import webdriver
from selenium.webdriver.chrome.service import Service
from selenium.webdriver.common.action_chains import ActionChains
from selenium.webdriver.common.keys import Keys

WIERSZE = 25


class BezDziennika(http.server.SimpleHTTPRequestHandler):
    def log_message(self, *_):
        pass


class Serwer:
    """A static server of the page's folder, on a free port of 127.0.0.1."""

    def __init__(self, katalog):
        obsluga = functools.partial(BezDziennika, directory=katalog)
        self.serwer = http.server.ThreadingHTTPServer(("127.0.0.1", 0), obsluga)
        self.adres = "http://127.0.0.1:%d/" % self.serwer.server_address[1]
        threading.Thread(target=self.serwer.serve_forever, daemon=True).start()

    def zamknij(self):
        self.serwer.shutdown()
        self.serwer.server_close()


def przegladarka():
    """Headless Chromium with its console's messages kept for the test."""
    opcje = webdriver.ChromeOptions()
    opcje.binary_location = os.environ.get("CHROMIUM") or shutil.which("chromium") or "/usr/bin/chromium"
    profil = tempfile.mkdtemp(prefix="kolbrat-chromium-")
    # The machine's network is closed: nothing of the browser's own may call out.
    for flaga in ("--headless=new", "--disable-gpu", "--disable-quic", "--no-first-run",
                  "--disable-background-networking", "--disable-component-update", "--disable-sync",
                  "--user-data-dir=" + profil, "--window-size=1000,700"):
        opcje.add_argument(flaga)
    if hasattr(os, "geteuid") and os.geteuid() == 0:
        opcje.add_argument("--no-sandbox")
    opcje.set_capability("goog:loggingPrefs", {"browser": "ALL"})
    sterownik = os.environ.get("CHROMEDRIVER") or shutil.which("chromedriver") or "/usr/bin/chromedriver"
    driver = webdriver.Chrome(service=Service(sterownik), options=opcje)
    driver.profil = profil
    return driver


class Strona:
    """The page open in the browser: keys typed into its terminal, and the
    terminal's visible rows read through window.kolbrat.screen()."""

    def __init__(self, driver, adres):
        self.driver = driver
        self.poczatek = time.monotonic()
        driver.get(adres)

    def wiersze(self):
        """The visible rows, without trailing spaces; empty rows at the bottom
        left off."""
        wiersze = [w.rstrip(" ") for w in self.driver.execute_script(
            "return window.kolbrat ? window.kolbrat.screen() : []")]
        while wiersze and not wiersze[-1]:
            wiersze.pop()
        return wiersze

    def ekran(self, oczekiwane, limit=10):
        """Waits until the terminal shows exactly these rows."""
        return self.ktory_ekran({None: oczekiwane}, limit)

    def ktory_ekran(self, moznosci, limit=10):
        """Waits until the terminal shows one of the screens given by name."""
        koniec = time.monotonic() + limit
        while True:
            widac = self.wiersze()
            for nazwa, wiersze in moznosci.items():
                if widac == wiersze:
                    return nazwa
            if time.monotonic() > koniec:
                raise AssertionError("the page shows\n%s\ninstead of any of\n%s" % (
                    "\n".join(widac), "\n--\n".join("\n".join(w) for w in moznosci.values())))
            time.sleep(0.02)

    def pisz(self, *klawisze):
        """Keys typed as the player types them, into whatever has the focus:
        a carriage return is the Enter key."""
        ActionChains(self.driver).send_keys(*(k.replace("\r", Keys.ENTER) for k in klawisze)).perform()

    def tytul(self):
        return self.driver.title

    def zakonczona(self):
        return self.driver.execute_script("return window.kolbrat.ended")

# SPDX-License-Identifier: MIT
"""The other two engines players have: Firefox ESR, driven over WebDriver
BiDi (which Firefox has built in, so no geckodriver is needed), and WebKit,
WebKitGTK's MiniBrowser driven by WebKitWebDriver under a private Xvfb.
Each gives the little of Selenium's driver that the page's tests use:
get, execute_script, title, the window's size, keys typed, quit.
FIREFOX, WEBKITWEBDRIVER and MINIBROWSER name other binaries."""

import asyncio
import glob
import json
import os
import re
import shutil
import subprocess
import tempfile

import websockets
from selenium import webdriver
from selenium.webdriver.common.action_chains import ActionChains
from selenium.webdriver.common.keys import Keys

# WebDriver's codes of the keys the tests press.
KLAWISZE = {"\r": Keys.ENTER, "\t": Keys.TAB, "\x7f": Keys.BACKSPACE}


class Firefox:
    """Headless Firefox of a fresh profile, over a BiDi WebSocket; what the
    page logs as a warning or an error is kept in dziennik."""

    def __init__(self, preferencje=()):
        """preferencje: more of Firefox's own settings, as (name, value)."""
        self.profil = tempfile.mkdtemp(prefix="kolbrat-firefox-")
        # Nothing of the browser's own may call out of this closed machine.
        with open(os.path.join(self.profil, "user.js"), "w", encoding="utf-8") as plik:
            for nazwa, wartosc in (("browser.startup.homepage", "about:blank"), ("browser.startup.page", 0),
                                   ("network.captive-portal-service.enabled", False),
                                   ("network.connectivity-service.enabled", False),
                                   ("browser.safebrowsing.update.enabled", False),
                                   ("extensions.getAddons.cache.enabled", False), *preferencje):
                plik.write("user_pref(%s, %s);\n" % (json.dumps(nazwa), json.dumps(wartosc)))
        self.proces = subprocess.Popen(
            [os.environ.get("FIREFOX") or shutil.which("firefox-esr") or shutil.which("firefox") or "firefox",
             "--headless", "--no-remote", "--profile", self.profil, "--remote-debugging-port", "0"],
            stdout=subprocess.DEVNULL, stderr=subprocess.PIPE, text=True)
        self.petla = asyncio.new_event_loop()
        try:
            self.polacz()
        except BaseException:
            self.proces.kill()
            self.proces.wait()
            self.petla.close()
            raise

    def polacz(self):
        for wiersz in self.proces.stderr:
            adres = re.search(r"WebDriver BiDi listening on (ws://\S+)", wiersz)
            if adres:
                break
        else:
            raise RuntimeError("Firefox did not start its WebDriver BiDi")
        # The rest of its messages are read away, so that it never blocks.
        self.czytnik = subprocess.Popen(["cat"], stdin=self.proces.stderr, stdout=subprocess.DEVNULL)

        async def polaczenie():
            return await websockets.connect(adres.group(1) + "/session", max_size=None)
        self.gniazdo = self.petla.run_until_complete(polaczenie())
        self.numer = 0
        self.dziennik = []
        self.polecenie("session.new", capabilities={})
        self.polecenie("session.subscribe", events=["log.entryAdded"])
        self.kontekst = self.polecenie("browsingContext.getTree")["contexts"][0]["context"]

    def polecenie(self, metoda, **parametry):
        return self.petla.run_until_complete(self._polecenie(metoda, parametry))

    async def _polecenie(self, metoda, parametry):
        self.numer += 1
        await self.gniazdo.send(json.dumps({"id": self.numer, "method": metoda, "params": parametry}))
        while True:
            wiadomosc = json.loads(await self.gniazdo.recv())
            if wiadomosc.get("method") == "log.entryAdded":
                if wiadomosc["params"]["level"] in ("warn", "error"):
                    self.dziennik.append(wiadomosc["params"]["text"])
            elif wiadomosc.get("id") == self.numer:
                if wiadomosc["type"] == "error":
                    raise RuntimeError("%s: %s: %s" % (metoda, wiadomosc["error"], wiadomosc.get("message")))
                return wiadomosc["result"]

    def get(self, adres):
        self.polecenie("browsingContext.navigate", context=self.kontekst, url=adres, wait="complete")

    def refresh(self):
        self.polecenie("browsingContext.reload", context=self.kontekst, wait="complete")

    def execute_script(self, skrypt, *argumenty):
        wynik = self.polecenie("script.callFunction", functionDeclaration="async function () {%s}" % skrypt,
                               arguments=[naBidi(a) for a in argumenty], awaitPromise=True,
                               target={"context": self.kontekst})
        if wynik["type"] == "exception":
            raise RuntimeError(wynik["exceptionDetails"]["text"])
        return zBidi(wynik["result"])

    @property
    def title(self):
        return self.execute_script("return document.title")

    def okno(self, szerokosc, wysokosc):
        self.polecenie("browsingContext.setViewport", context=self.kontekst,
                       viewport={"width": szerokosc, "height": wysokosc})

    def klawisze(self, tekst):
        akcje = []
        for znak in tekst:
            znak = KLAWISZE.get(znak, znak)
            akcje += [{"type": "keyDown", "value": znak}, {"type": "keyUp", "value": znak}]
        self.polecenie("input.performActions", context=self.kontekst,
                       actions=[{"type": "key", "id": "klawiatura", "actions": akcje}])

    def quit(self):
        try:
            self.polecenie("session.end")
        finally:
            self.petla.run_until_complete(self.gniazdo.close())
            self.petla.close()
            self.proces.terminate()
            self.proces.wait(30)
            self.czytnik.wait(30)


def naBidi(wartosc):
    if isinstance(wartosc, str):
        return {"type": "string", "value": wartosc}
    if isinstance(wartosc, bool):
        return {"type": "boolean", "value": wartosc}
    if isinstance(wartosc, (int, float)):
        return {"type": "number", "value": wartosc}
    if isinstance(wartosc, (list, tuple)):
        return {"type": "array", "value": [naBidi(w) for w in wartosc]}
    raise TypeError(wartosc)


def zBidi(wartosc):
    rodzaj = wartosc["type"]
    if rodzaj in ("undefined", "null"):
        return None
    if rodzaj == "array":
        return [zBidi(w) for w in wartosc["value"]]
    if rodzaj == "object":
        return {klucz: zBidi(w) for klucz, w in wartosc["value"]}
    return wartosc.get("value")


class Xvfb:
    """A private X server for the engine that needs one."""

    def __init__(self):
        odczyt, zapis = os.pipe()
        self.proces = subprocess.Popen(["Xvfb", "-displayfd", str(zapis), "-screen", "0", "1280x800x24", "-nolisten",
                                        "tcp"], pass_fds=[zapis], stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        os.close(zapis)
        with os.fdopen(odczyt) as plik:
            self.ekran = ":" + plik.readline().strip()

    def zamknij(self):
        self.proces.terminate()
        self.proces.wait(30)


# Owns the X server's CLIPBOARD with the text of the file named, until it
# is killed; Debian's python3-gi and GTK 3.
WLASCICIEL_SCHOWKA = """
import sys
import gi
gi.require_version("Gtk", "3.0")
from gi.repository import Gdk, Gtk
Gtk.Clipboard.get(Gdk.SELECTION_CLIPBOARD).set_text(open(sys.argv[1]).read(), -1)
print("ready", flush=True)
Gtk.main()
"""


class Schowek:
    """The X server's clipboard holding the text, as a player's own program
    holds what was copied, until zamknij()."""

    def __init__(self, ekran, tekst):
        self.plik = tempfile.NamedTemporaryFile("w", suffix=".txt")
        self.plik.write(tekst)
        self.plik.flush()
        self.proces = subprocess.Popen(["/usr/bin/python3", "-c", WLASCICIEL_SCHOWKA, self.plik.name],
                                       stdout=subprocess.PIPE, text=True, env=dict(os.environ, DISPLAY=ekran))
        if self.proces.stdout.readline() != "ready\n":
            self.zamknij()
            raise RuntimeError("nothing took the X clipboard")

    def zamknij(self):
        self.proces.kill()
        self.proces.wait()
        self.proces.stdout.close()
        self.plik.close()


class WebKit(webdriver.WebKitGTK):
    """MiniBrowser in automation mode, on the X server given."""

    def __init__(self, ekran):
        opcje = webdriver.WebKitGTKOptions()
        opcje.binary_location = os.environ.get("MINIBROWSER") or (
            sorted(glob.glob("/usr/lib/*/webkit2gtk-4.*/MiniBrowser")) or ["MiniBrowser"])[-1]
        opcje.add_argument("--automation")
        os.environ["DISPLAY"] = ekran
        super().__init__(executable_path=os.environ.get("WEBKITWEBDRIVER") or shutil.which("WebKitWebDriver")
                         or "/usr/bin/WebKitWebDriver", options=opcje)
        self.profil = tempfile.mkdtemp(prefix="kolbrat-webkit-")
        self.dziennik = []

    def okno(self, szerokosc, wysokosc):
        # The window's outside, sized until its inside is as asked, or as
        # near as the window goes.
        for _ in range(3):
            w, h = self.execute_script("return [innerWidth, innerHeight]")
            rozmiar = self.get_window_size()
            self.set_window_size(rozmiar["width"] + szerokosc - w, rozmiar["height"] + wysokosc - h)

    def klawisze(self, tekst):
        ActionChains(self).send_keys(*(KLAWISZE.get(z, z) for z in tekst)).perform()

# SPDX-License-Identifier: MIT
"""The web page played in headless Chromium, driven by Selenium, as it is
served from a static server on 127.0.0.1: a small one of the tests' own, or
Debian's nginx with the site's own configuration. KOLBRAT_STRONA is the
folder of the built page (build-wasm/strona), KOLBRAT_PIECZEC the build's script
that seals a site as a release; the browser and its driver are Debian's
chromium and chromedriver, or those that CHROMIUM and CHROMEDRIVER name,
and NGINX names nginx if it is not on the PATH."""

import atexit
import contextlib
import hashlib
import http.server
import json
import os
import pathlib
import shutil
import socket
import subprocess
import tempfile
import threading
import time
import unittest
import urllib.parse

from ekrany import PONOWNIE, ZA_DUZA, na_ekranie, otwarcie, przytnij
from kolbrat import ktory_z
from selenium import webdriver
from selenium.webdriver.chrome.service import Service
from selenium.webdriver.common.action_chains import ActionChains
from selenium.webdriver.common.keys import Keys

WIERSZE = 25

# Whether the cursor is in the view, the window's and the game's.
KURSOR_W_WIDOKU = """
    const kursor = document.getElementById('kursor').getBoundingClientRect();
    const widok = document.getElementById('gra').getBoundingClientRect();
    return kursor.height > 0 && kursor.top >= Math.max(widok.top, 0) - 1
      && kursor.bottom <= Math.min(widok.bottom, innerHeight) + 1;"""


class Serwer:
    """A static server of the page's folder on a free port of 127.0.0.1, as a
    host serves the site: under a sub-path if given, the precompressed .gz
    beside a file to a browser that accepts gzip (as nginx's gzip_static
    does), with an ETag that a browser revalidates with, 404 for the files
    named in brakujace, and other bytes for the files given in zamiast (a
    pair of bytes and type for a file served as another type, as a host's
    catch-all page is); the requests for the files named in wstrzymane are
    taken and never answered, until the server closes, and those named in
    opoznione answered that many seconds late; pamiec is every answer's
    Cache-Control, and naglowki more headers of every answer.
    przekierowania sends a name of the site (the folder itself is "") on
    to another with 301. Every request is kept in zadania: its path,
    status and the bytes sent."""

    def __init__(self, katalog, sciezka="/", port=0, przekierowania=None):
        self.katalog, self.sciezka = katalog, sciezka
        self.przekierowania = przekierowania or {}
        self.brakujace, self.zamiast, self.wstrzymane = set(), {}, set()
        self.opoznione, self.naglowki = {}, {}
        self.pamiec = "no-cache"
        self.zamkniety = threading.Event()
        self.zadania = []
        self.polaczenia = set()
        serwer = self

        class Obsluga(http.server.BaseHTTPRequestHandler):
            # As hosts do: HTTP/1.1, its connections kept open.
            protocol_version = "HTTP/1.1"

            def setup(self):
                super().setup()
                serwer.polaczenia.add(self.connection)

            def finish(self):
                super().finish()
                serwer.polaczenia.discard(self.connection)

            def do_GET(self):
                try:
                    serwer.obsluz(self)
                except ConnectionError:
                    # The browser gave up waiting, as it may.
                    pass

            def log_message(self, *_):
                pass

        self.serwer = http.server.ThreadingHTTPServer(("127.0.0.1", port), Obsluga)
        self.port = self.serwer.server_address[1]
        self.adres = "http://127.0.0.1:%d%s" % (self.port, sciezka)
        threading.Thread(target=self.serwer.serve_forever, daemon=True).start()

    def obsluz(self, zadanie):
        sciezka = urllib.parse.urlsplit(zadanie.path).path
        nazwa = sciezka[len(self.sciezka):]
        if sciezka.startswith(self.sciezka) and nazwa in self.przekierowania:
            return self.odpowiedz(zadanie, sciezka, 301, {"Location": self.sciezka + self.przekierowania[nazwa]}, b"")
        nazwa = nazwa or "index.html"
        plik = os.path.join(self.katalog, nazwa)
        if nazwa in self.wstrzymane:
            self.zamkniety.wait()
            return
        if nazwa in self.opoznione and self.zamkniety.wait(self.opoznione[nazwa]):
            return
        if (not sciezka.startswith(self.sciezka) or nazwa in self.brakujace or "/" in nazwa
                or not (nazwa in self.zamiast or os.path.isfile(plik))):
            return self.odpowiedz(zadanie, sciezka, 404, {"Content-Type": "text/plain"}, b"404\n")
        naglowki = {"Content-Type": TYPY.get(os.path.splitext(nazwa)[1], "application/octet-stream"),
                    "Cache-Control": self.pamiec, "Vary": "Accept-Encoding"}
        if nazwa in self.zamiast:
            tresc = self.zamiast[nazwa]
            if isinstance(tresc, tuple):
                tresc, naglowki["Content-Type"] = tresc
        elif "gzip" in zadanie.headers.get("Accept-Encoding", "") and os.path.isfile(plik + ".gz"):
            tresc = pathlib.Path(plik + ".gz").read_bytes()
            naglowki["Content-Encoding"] = "gzip"
        else:
            tresc = pathlib.Path(plik).read_bytes()
        naglowki["ETag"] = '"%s"' % hashlib.sha256(tresc).hexdigest()[:16]
        if zadanie.headers.get("If-None-Match") == naglowki["ETag"]:
            return self.odpowiedz(zadanie, sciezka, 304, naglowki, b"")
        self.odpowiedz(zadanie, sciezka, 200, naglowki, tresc)

    def odpowiedz(self, zadanie, sciezka, status, naglowki, tresc):
        zadanie.send_response(status)
        for naglowek, wartosc in (naglowki | self.naglowki).items():
            zadanie.send_header(naglowek, wartosc)
        if status != 304:
            zadanie.send_header("Content-Length", str(len(tresc)))
        zadanie.end_headers()
        zadanie.wfile.write(tresc)
        self.zadania.append((sciezka, status, len(tresc)))

    def zamknij(self):
        """The server gone, with the connections the browser keeps open."""
        self.zamkniety.set()
        self.serwer.shutdown()
        self.serwer.server_close()
        for polaczenie in list(self.polaczenia):
            polaczenie.shutdown(socket.SHUT_RDWR)


TYPY = {".html": "text/html; charset=utf-8", ".js": "text/javascript; charset=utf-8",
        ".css": "text/css; charset=utf-8", ".wasm": "application/wasm", ".png": "image/png",
        ".svg": "image/svg+xml", ".webmanifest": "application/manifest+json"}


# The build's nginx.conf, its policy naming the page's style by its digest.
NGINX_STRONY = os.environ.get("KOLBRAT_NGINX", "")
NGINX = """
daemon off;
master_process off;
pid {prefiks}/nginx.pid;
events {{
    worker_connections 256;
}}
http {{
    default_type application/octet-stream;
    log_format zadania '$request_uri $status $body_bytes_sent';
    access_log {prefiks}/zadania.log zadania;
    client_body_temp_path {prefiks}/tmp/body;
    proxy_temp_path {prefiks}/tmp/proxy;
    fastcgi_temp_path {prefiks}/tmp/fastcgi;
    uwsgi_temp_path {prefiks}/tmp/uwsgi;
    scgi_temp_path {prefiks}/tmp/scgi;
    server {{
        listen 127.0.0.1:{port}{tls};
{przekierowania}
{strona}
    }}
}}
"""


class Nginx:
    """Debian's nginx serving the site as the build's nginx.conf, the
    configuration the README gives hosts, serves it from /var/www: started
    as the user on a free port of 127.0.0.1, in a scratch prefix, its
    /var/www the prefix's html, whose gry/kolbrat is a link to katalog
    (set katalog to serve another release). przekierowania, as the
    tests' own server takes it, is a server's return 301. zadania lists
    the requests answered, as the tests' own server keeps them. With http2,
    it speaks HTTP/2 over TLS, as browsers take it, with a certificate of
    its own, which the browser must be told to take (przegladarka's
    niepewny)."""

    SCIEZKA = "/gry/kolbrat/"

    def __init__(self, katalog, sciezka=SCIEZKA, port=0, przekierowania=None, http2=False):
        assert sciezka == self.SCIEZKA, "web/nginx.conf serves " + self.SCIEZKA
        self.prefiks = tempfile.mkdtemp(prefix="kolbrat-nginx-")
        os.makedirs(os.path.join(self.prefiks, "tmp"))
        os.makedirs(os.path.join(self.prefiks, "html", "gry"))
        self.katalog = katalog
        with open(NGINX_STRONY, encoding="utf-8") as plik:
            strona = plik.read()
        assert strona.count("root /var/www;") == 1, "web/nginx.conf serves no longer from /var/www"
        strona = strona.replace("root /var/www;", "root %s/html;" % self.prefiks)
        if not port:
            with socket.socket() as gniazdo:
                gniazdo.bind(("127.0.0.1", 0))
                port = gniazdo.getsockname()[1]
        self.port = port
        self.adres = "%s://127.0.0.1:%d%s" % ("https" if http2 else "http", port, sciezka)
        tls = ""
        if http2:
            klucz, certyfikat = (os.path.join(self.prefiks, nazwa) for nazwa in ("klucz.pem", "certyfikat.pem"))
            subprocess.run(["openssl", "req", "-x509", "-newkey", "rsa:2048", "-nodes", "-days", "1", "-subj",
                            "/CN=127.0.0.1", "-keyout", klucz, "-out", certyfikat], check=True, capture_output=True)
            tls = " ssl http2;\n        ssl_certificate %s;\n        ssl_certificate_key %s" % (certyfikat, klucz)
        powrot = "".join('        if ($request_uri ~ "^%s(\\?.*)?$") {\n            return 301 %s;\n        }\n' % (
            (sciezka + skad).replace(".", "\\."), sciezka + dokad) for skad, dokad in (przekierowania or {}).items())
        konfiguracja = os.path.join(self.prefiks, "nginx.conf")
        with open(konfiguracja, "w", encoding="utf-8") as plik:
            plik.write(NGINX.format(prefiks=self.prefiks, port=port, tls=tls, przekierowania=powrot, strona=strona))
        program = os.environ.get("NGINX") or shutil.which("nginx") or "/usr/sbin/nginx"
        self.proces = subprocess.Popen([program, "-p", self.prefiks, "-c", konfiguracja, "-e", "stderr"])
        czekaj(self.slucha, "nginx listening on port %d" % port)

    def slucha(self):
        if self.proces.poll() is not None:
            raise AssertionError("nginx ended with %d" % self.proces.returncode)
        try:
            socket.create_connection(("127.0.0.1", self.port), timeout=1).close()
            return True
        except OSError:
            return False

    @property
    def katalog(self):
        return os.readlink(self.serwowany())

    @katalog.setter
    def katalog(self, katalog):
        nowy = self.serwowany() + ".nowy"
        os.symlink(os.path.abspath(katalog), nowy)
        os.replace(nowy, self.serwowany())

    def serwowany(self):
        return os.path.join(self.prefiks, "html", "gry", "kolbrat")

    @property
    def zadania(self):
        with open(os.path.join(self.prefiks, "zadania.log"), encoding="utf-8") as dziennik:
            wiersze = [wiersz.split() for wiersz in dziennik]
        return [(urllib.parse.urlsplit(adres).path, int(status), int(bajty)) for adres, status, bajty in wiersze]

    def zamknij(self):
        self.proces.terminate()
        self.proces.wait(10)
        shutil.rmtree(self.prefiks, ignore_errors=True)


def wydanie(zmiany):
    """Another release of the site, made as the build makes one: a copy of
    the built site with zmiany (a file's name, its new bytes), sealed by the
    build's own script. Returns its folder, removed when the tests end."""
    katalog = tempfile.mkdtemp(prefix="kolbrat-wydanie-")
    shutil.copytree(os.environ["KOLBRAT_STRONA"], katalog, dirs_exist_ok=True)
    for nazwa, tresc in zmiany.items():
        pathlib.Path(katalog, nazwa).write_bytes(tresc)
    subprocess.run([shutil.which("cmake") or "cmake", "-DSTRONA=" + katalog, "-P", os.environ["KOLBRAT_PIECZEC"]],
                   check=True)
    atexit.register(shutil.rmtree, katalog, ignore_errors=True)
    return katalog


def przegladarka(ladowanie="normal", niepewny=False, nazwa=None):
    """Headless Chromium with its console's messages kept for the test;
    with ladowanie "none", its driver waits for no page to load; with
    niepewny, it takes a certificate that no authority signed; with nazwa,
    that host name is 127.0.0.1's, as a host's own name would be."""
    opcje = webdriver.ChromeOptions()
    opcje.page_load_strategy = ladowanie
    opcje.binary_location = os.environ.get("CHROMIUM") or shutil.which("chromium") or "/usr/bin/chromium"
    profil = tempfile.mkdtemp(prefix="kolbrat-chromium-")
    # The machine's network is closed: nothing of the browser's own may call out.
    for flaga in ("--headless=new", "--disable-gpu", "--disable-quic", "--no-first-run",
                  "--disable-background-networking", "--disable-component-update", "--disable-sync",
                  "--user-data-dir=" + profil, "--window-size=1000,700"):
        opcje.add_argument(flaga)
    if hasattr(os, "geteuid") and os.geteuid() == 0:
        opcje.add_argument("--no-sandbox")
    if niepewny:
        opcje.add_argument("--ignore-certificate-errors")
    if nazwa:
        opcje.add_argument("--host-resolver-rules=MAP %s 127.0.0.1" % nazwa)
    opcje.set_capability("goog:loggingPrefs", {"browser": "ALL"})
    sterownik = os.environ.get("CHROMEDRIVER") or shutil.which("chromedriver") or "/usr/bin/chromedriver"
    driver = webdriver.Chrome(service=Service(sterownik), options=opcje)
    driver.profil = profil
    return driver


def czekaj(warunek, opis, limit=10, bledy=()):
    """Waits until warunek() gives something true, and returns it; the
    exceptions named in bledy count as false."""
    koniec = time.monotonic() + limit
    while True:
        try:
            wynik = warunek()
        except bledy:
            wynik = None
        if wynik:
            return wynik
        if time.monotonic() > koniec:
            raise AssertionError("never came: " + opis)
        time.sleep(0.02)


class Strona:
    """The page open in the browser: keys typed into its input, and the
    screen as an 80-column console shows it read through
    window.kolbrat.screen(). Without an address, the page already open in
    the driver's current frame."""

    def __init__(self, driver, adres=None):
        self.driver = driver
        self.poczatek = time.monotonic()
        if adres is not None:
            driver.get(adres)

    def wiersze(self):
        """The visible rows as the player reads them (ekrany.przytnij); as
        JSON, which carries a lone surrogate the driver's own protocol
        cannot."""
        return przytnij(json.loads(self.driver.execute_script(
            "return JSON.stringify(window.kolbrat ? window.kolbrat.screen() : [])")))

    def ekran(self, oczekiwane, limit=10):
        """Waits until the screen shows exactly these rows."""
        return self.ktory_ekran({None: oczekiwane}, limit)

    def ktory_ekran(self, moznosci, limit=10):
        """Waits until the screen shows one of the screens given by name."""
        return ktory_z(moznosci, self.wiersze, lambda czas: time.sleep(min(czas, 0.02)) or True, limit)

    def pisz(self, *klawisze):
        """Keys typed as the player types them, into whatever has the focus:
        a carriage return is the Enter key."""
        if hasattr(self.driver, "klawisze"):
            self.driver.klawisze("".join(klawisze))
        else:
            ActionChains(self.driver).send_keys(*(k.replace("\r", Keys.ENTER) for k in klawisze)).perform()

    def za_duze(self, ile, wpisz=None):
        """The easy round opened and guessed ile times with 101, each time
        too large, typed (or given to wpisz, the keypad's taps); yields the
        round's text after each answer."""
        wpisz = wpisz or self.pisz
        wpisz("1\r")
        tekst = otwarcie(1, 100)
        for _ in range(ile):
            wpisz("101\r")
            tekst += "101\n" + ZA_DUZA + PONOWNIE
            self.ekran(na_ekranie(tekst))
            yield tekst

    def wklej_zdarzeniem(self, tekst):
        """The text pasted into the input as the paste's own event hands it
        over, in any engine; the clipboard would turn a lone surrogate into
        U+FFFD. The text goes as JSON, which carries a lone surrogate the
        driver's own protocol cannot."""
        self.driver.execute_script(
            "document.getElementById('wpis').dispatchEvent(new InputEvent('beforeinput',"
            " {inputType: 'insertFromPaste', data: JSON.parse(arguments[0]), bubbles: true, cancelable: true}))",
            json.dumps(tekst))

    def wklej(self, tekst):
        """The text put on the clipboard and pasted with Ctrl-V."""
        self.driver.execute_cdp_cmd("Browser.grantPermissions", {
            "origin": self.driver.execute_script("return location.origin"),
            "permissions": ["clipboardReadWrite", "clipboardSanitizedWrite"]})
        self.driver.execute_script("return navigator.clipboard.writeText(arguments[0])", tekst)
        ActionChains(self.driver).key_down(Keys.CONTROL).send_keys("v").key_up(Keys.CONTROL).perform()

    def dodane(self):
        """The log's additions, each as a screen reader is told of it, but
        for the word joiners that keep a hyphenated word on one line."""
        return self.driver.execute_script(
            "return [...document.getElementById('dziennik').children].map((e) => e.textContent.replaceAll('\u2060', ''))")

    def kopia(self):
        """What the page hands a copy of the selection, through the copy
        event's clipboard data (the engines' own lets no script read it)."""
        return self.driver.execute_script("""
            const dane = {};
            const kopia = new Event('copy', {bubbles: true, cancelable: true});
            Object.defineProperty(kopia, 'clipboardData', {value: {setData: (rodzaj, tekst) => { dane[rodzaj] = tekst; }}});
            document.dispatchEvent(kopia);
            return kopia.defaultPrevented && dane['text/plain'];""")

    def tytul(self):
        return self.driver.title

    def zakonczona(self):
        return self.driver.execute_script("return window.kolbrat.ended")

    def czekaj_az(self, skrypt, *argumenty, limit=10):
        """Waits until the page's script returns something true; returns it."""
        return czekaj(lambda: self.driver.execute_script(skrypt, *argumenty), skrypt, limit)

    def stukaj(self, tekst):
        """The text tapped out on the page's keypad, a key at a time; a
        carriage return is its Enter."""
        for znak in tekst:
            self.dotknij('#klawiatura [data-klawisz="%s"]' % {"\r": "Enter", "\x7f": "Backspace"}.get(znak, znak))

    def dotknij(self, selektor):
        """A finger's tap in the middle of the element, as a touch screen
        sends it."""
        x, y = self.driver.execute_script(
            "const r = document.querySelector(arguments[0]).getBoundingClientRect();"
            "return [r.x + r.width / 2, r.y + r.height / 2];", selektor)
        for rodzaj, punkty in (("touchStart", [{"x": x, "y": y}]), ("touchEnd", [])):
            self.driver.execute_cdp_cmd("Input.dispatchTouchEvent", {"type": rodzaj, "touchPoints": punkty})


def emuluj(driver, szerokosc, wysokosc, skala=1, dotyk=False):
    """The window as a screen of that many CSS pixels shows it: a phone's,
    with its touch screen, when dotyk is true."""
    driver.execute_cdp_cmd("Emulation.setDeviceMetricsOverride", {
        "width": szerokosc, "height": wysokosc, "deviceScaleFactor": skala, "mobile": dotyk})
    driver.execute_cdp_cmd("Emulation.setTouchEmulationEnabled", {"enabled": dotyk, "maxTouchPoints": 5 if dotyk else 1})


class TestStrony(unittest.TestCase):
    """A server of the built site (KOLBRAT_STRONA) for one test class,
    served under SCIEZKA, and a browser of a fresh profile for each test, so
    that none inherits another's caches, worker or windows. After every
    test: nothing wrong said in the browser's console, and nothing loaded
    but from the site's own server."""

    SCIEZKA = "/"
    SERWER = Serwer

    @classmethod
    def setUpClass(cls):
        cls.serwer = cls.SERWER(os.environ["KOLBRAT_STRONA"], cls.SCIEZKA)

    @classmethod
    def tearDownClass(cls):
        cls.serwer.zamknij()

    def setUp(self):
        self.driver = self.przegladarka()
        self.addCleanup(shutil.rmtree, self.driver.profil, ignore_errors=True)
        self.addCleanup(self.driver.quit)

    def przegladarka(self):
        return przegladarka()

    def tearDown(self):
        self.sprawdz_konsole()
        adresy = self.driver.execute_script(
            "return performance.getEntriesByType('resource').map(e => e.name).concat([location.href])")
        self.assertEqual([a for a in adresy if not a.startswith(self.adres())], [])

    def adres(self):
        """The page's address, from which alone it loads everything."""
        return self.serwer.adres

    def sprawdz_konsole(self):
        bledy = [wpis for wpis in self.driver.get_log("browser") if wpis["level"] in ("SEVERE", "WARNING")]
        self.assertEqual(bledy, [])

    def od_nowa(self):
        """As on a first visit: no service worker, no copy of the site, not
        even in the HTTP cache."""
        self.driver.get("about:blank")
        self.driver.execute_cdp_cmd("Network.clearBrowserCache", {})
        self.driver.execute_cdp_cmd("Storage.clearDataForOrigin", {
            "origin": "http://127.0.0.1:%d" % self.serwer.port, "storageTypes": "all"})

    @contextlib.contextmanager
    def bez_sieci(self):
        """The server gone for the block, then back on its port with the
        same site, for the tests that follow."""
        katalog, port = self.serwer.katalog, self.serwer.port
        self.serwer.zamknij()
        try:
            yield
        finally:
            type(self).serwer = self.SERWER(katalog, self.SCIEZKA, port=port)

    def otworz(self, oczekiwane=None):
        """The page opened afresh; with oczekiwane, once it shows those rows
        and the game is ready for the player."""
        self.strona = Strona(self.driver, self.serwer.adres)
        if oczekiwane is not None:
            self.strona.ekran(oczekiwane)
            self.strona.czekaj_az("return window.kolbrat.ready")
        return self.strona

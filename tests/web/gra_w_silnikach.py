# SPDX-License-Identifier: MIT
"""That the game plays, in each of the three engines players have:
Chromium, Firefox ESR and WebKit (silniki.py). The cases: the page loaded,
a whole round, the memory mode's wipe, the custom mode, an information
screen, choice 0, the service worker and offline, a narrow window."""

import os
import time
import unittest

from selenium.webdriver.common.action_chains import ActionChains
from selenium.webdriver.common.keys import Keys

import silniki
from ekrany import (BANER, CZY_ZNIKA, DZIESIETNY, EKRAN, JAK_GRAC, MENU, PAUZY, PONOWNIE, SEKUNDY, TAK_DUZO, ZA_DUZA,
                    ZA_MALA, ZLY_WYBOR, brawo, dolna, gorna, na_ekranie, otwarcie)
from gracz import zgaduj_na_ekranie
from strona import KURSOR_W_WIDOKU, TestStrony, emuluj

START = na_ekranie(BANER + MENU)
# Whether the page plays, or says in place of the game that its scripts do
# not run (and hides the game): null while it does neither.
BEZ_SKRYPTOW = """
    if (window.kolbrat?.ready) return "plays";
    const widac = (id) => getComputedStyle(document.getElementById(id)).visibility === "visible";
    return widac("bez-skryptow") && !widac("gra") ? "notice" : null;"""

class WSilniku(TestStrony):
    def setUp(self):
        super().setUp()
        self.otworz(START)

    def test_bez_skryptow_strona_mowi_dlaczego(self):
        # Where none of the page's scripts can run, the style alone says
        # why in place of the game, within 8 seconds or so: a page whose
        # origin is a sandbox's (as in a portal's frame allowing scripts
        # alone, where every script is refused), and the page opened from
        # its file. Firefox runs the page from a file, and it plays.
        # At an address of its own, whose answer no other visit takes from
        # the browser's cache, with no worker to answer it from its copy.
        self.driver.execute_script("""return (async () => {
            for (const r of await navigator.serviceWorker.getRegistrations()) await r.unregister();
            for (const n of await caches.keys()) await caches.delete(n); })()""")
        przypadki = (
            ("a sandbox that allows scripts", self.serwer.adres + "?piaskownica",
             {"Content-Security-Policy": "sandbox allow-scripts"}, False),
            ("the page's file", "file://" + os.path.join(os.environ["KOLBRAT_STRONA"], "index.html"), {},
             isinstance(self, Firefox)),
        )
        for nazwa, adres, naglowki, gra in przypadki:
            with self.subTest(nazwa):
                self.serwer.naglowki = naglowki
                self.addCleanup(setattr, self.serwer, "naglowki", {})
                poczatek = time.monotonic()
                self.driver.get(adres)
                stan = self.strona.czekaj_az(BEZ_SKRYPTOW, limit=15)
                self.assertEqual(stan, "plays" if gra else "notice")
                if not gra:
                    self.assertLess(time.monotonic() - poczatek, 12)
        self.serwer.naglowki = {}
        self.zapomnij_konsole()
        self.otworz(START)

    def zapomnij_konsole(self):
        """What the browser said of a page whose failures were the case."""
        self.driver.get_log("browser")

    def test_menu_z_polskimi_literami_i_tytul(self):
        self.assertEqual(self.strona.tytul(), "Kolbrat 0.3 Radar Ozovero")

    def test_cala_runda_i_powrot_do_menu(self):
        self.strona.pisz("1\r")
        self.strona.ekran(na_ekranie(otwarcie(1, 100)))
        liczba, _ = zgaduj_na_ekranie(self, self.strona, 1, 100)
        self.assertTrue(1 <= liczba <= 100)
        self.strona.pisz("x")
        self.strona.ekran(na_ekranie(EKRAN + MENU))

    def test_tryb_pamieci_zaciera_wskazowke(self):
        self.strona.pisz("4\r")
        self.strona.ekran(na_ekranie(otwarcie(1, 10000)))
        self.strona.pisz("32769\r")
        self.strona.ekran(na_ekranie(otwarcie(1, 10000) + "32769\n" + ZA_DUZA))
        self.strona.ekran(na_ekranie(EKRAN + PONOWNIE), limit=PAUZY["pamiec"] + 3)
        self.assertNotIn("za du", self.driver.execute_script("return document.body.textContent"))

    def test_wlasny_tryb(self):
        for wpis, ekran in (("5", CZY_ZNIKA), ("n", EKRAN + EKRAN + dolna()), ("1", EKRAN + gorna(1)),
                            ("10", otwarcie(1, 10))):
            self.strona.pisz(wpis + "\r")
            self.strona.ekran(na_ekranie(ekran))

    def test_ekran_informacyjny_i_klawisz_do_menu(self):
        self.strona.pisz("6\r")
        self.strona.ekran(na_ekranie(EKRAN + JAK_GRAC))
        self.strona.pisz("x")
        self.strona.ekran(na_ekranie(EKRAN + MENU))

    def test_co_przyszlo_z_klawiszem_pokazane_na_wierszu_menu(self):
        # At a key wait, a paste's first character is the key, and the rest
        # is the menu's, shown on its line as if typed there, as a console
        # shows keys typed ahead; a second arrow is no character, and no
        # input. 0 and Enter after it: the menu reads what its line shows.
        przypadki = (
            ("two letters", lambda: self.strona.wklej_zdarzeniem("ab"), "b"),
            ("a letter and a digit", lambda: self.strona.wklej_zdarzeniem("x7"), "7"),
            ("two Up arrows", lambda: self.strona.pisz(Keys.ARROW_UP + Keys.ARROW_UP), ""),
        )
        for nazwa, wyslij, zostaje in przypadki:
            with self.subTest(nazwa):
                self.strona.pisz("6\r")
                self.strona.ekran(na_ekranie(EKRAN + JAK_GRAC))
                wyslij()
                self.strona.ekran(na_ekranie(EKRAN + MENU + zostaje))
                self.strona.pisz("0\r")
                if zostaje:
                    self.strona.ekran(na_ekranie(EKRAN + MENU + zostaje + "0\n" + ZLY_WYBOR))
                    self.strona.ekran(na_ekranie(EKRAN + MENU), limit=PAUZY["zly_wybor"] + 3)
                else:
                    self.strona.czekaj_az("return window.kolbrat.ended")

    def test_kopia_to_tekst_ekranu(self):
        # The menu's hyphenated words and a round's answer, which a screen
        # reader is told apart: a copy of it all is the screen's text.
        self.strona.pisz("1\r")
        self.strona.ekran(na_ekranie(otwarcie(1, 100)))
        self.strona.pisz("0\r")
        tekst = otwarcie(1, 100) + "0\n" + ZA_MALA + PONOWNIE
        self.strona.ekran(na_ekranie(tekst))
        self.driver.execute_script("getSelection().selectAllChildren(document.getElementById('gra'))")
        self.assertEqual(self.strona.kopia(), tekst.lstrip("\f"))

    def test_kopia_z_odpowiedzia_w_wierszu_pytania(self):
        # An answer typed on its question's own line, which a screen reader
        # is told again at the start of the game's next words: a copy has
        # it once, where the screen shows it.
        for wpis, ekran in (("5", CZY_ZNIKA), ("t", SEKUNDY)):
            self.strona.pisz(wpis + "\r")
            self.strona.ekran(na_ekranie(ekran))
        self.strona.pisz("11\r")
        tekst = SEKUNDY + "11\n" + TAK_DUZO + SEKUNDY[len(EKRAN):]
        self.strona.ekran(na_ekranie(tekst))
        self.driver.execute_script("getSelection().selectAllChildren(document.getElementById('gra'))")
        self.assertEqual(self.strona.kopia(), tekst.split("\f")[-1])

    def test_runda_gra_dalej_po_wierszu_10_mb(self):
        # A line of ten million zeros is the guess 0, too small; the round
        # plays on after it, in every engine.
        self.strona.pisz("1\r")
        self.strona.ekran(na_ekranie(otwarcie(1, 100)))
        self.strona.wklej_zdarzeniem("0" * 10_000_000 + "\n")
        tekst = otwarcie(1, 100) + "0" * 10_000_000 + "\n" + ZA_MALA + PONOWNIE
        self.strona.ekran(na_ekranie(tekst), limit=90)
        self.strona.pisz("101")
        self.strona.ekran(na_ekranie(tekst + "101"))
        self.strona.pisz("\r")
        self.strona.ekran(na_ekranie(tekst + "101\n" + ZA_DUZA + PONOWNIE))

    def test_zero_konczy_gre(self):
        self.strona.pisz("0\r")
        self.strona.ekran(na_ekranie(BANER))
        self.strona.czekaj_az("return window.kolbrat.ended")
        self.assertEqual(self.strona.tytul(), "Kolbrat")

    def test_bez_sieci_przy_drugiej_wizycie(self):
        self.strona.czekaj_az("return navigator.serviceWorker.controller !== null")
        with self.bez_sieci():
            self.otworz(START)
            self.strona.pisz("6\r")
            self.strona.ekran(na_ekranie(EKRAN + JAK_GRAC))

    def test_waskie_okno_bez_przewijania_w_bok(self):
        # As narrow as a small phone, or as the engine's window can be made
        # (MiniBrowser's stops at about 450 pixels).
        self.okno(320, 568)
        okno = self.strona.czekaj_az("return innerWidth <= 480 && innerWidth")
        time.sleep(0.1)
        szerokosc, tekst, czcionka = self.driver.execute_script(
            "const gra = document.getElementById('gra');"
            "return [document.documentElement.scrollWidth, [gra.scrollWidth, gra.clientWidth],"
            " parseFloat(getComputedStyle(gra).fontSize)]")
        self.assertLessEqual(szerokosc, okno)
        self.assertLessEqual(tekst[0], tekst[1])
        self.assertGreaterEqual(czcionka, 14)

    def test_kursor_zostaje_w_widoku_gdy_widok_zmienia_rozmiar(self):
        # A round longer than the view; then, with no key typed, the window
        # lowered, the text made larger (as a zoom does), the notice shown
        # above the game, the view made shorter, and then taller with its
        # text larger at once, as a phone turning lays it out: the browser's
        # scroll that keeps the taller view within the text it had is told
        # before the resize.
        self.okno(900, 700)
        for _ in self.strona.za_duze(30):
            pass
        zmiany = [
            ("the window lowered", lambda: self.okno(900, 400)),
            ("the text twice as large", lambda: self.driver.execute_script(
                "document.documentElement.style.fontSize = '200%'")),
            ("the notice shown", lambda: self.driver.execute_script(
                "window.kolbratStrona.wiesc('Jest nowa wersja gry. Odśwież stronę, by w nią zagrać.')")),
            ("the view half as tall", lambda: self.driver.execute_script(
                "const gra = document.getElementById('gra'); gra.style.maxHeight = gra.offsetHeight / 2 + 'px'")),
            # After a frame, once the view has kept the cursor at its new size.
            ("the view taller and its text larger", lambda: self.driver.execute_script(
                "const gra = document.getElementById('gra');"
                "return new Promise((gotowe) => requestAnimationFrame(() => setTimeout(() => {"
                "  gra.style.maxHeight = ''; gra.scrollTop; gra.style.fontSize = '150%';"
                "  gra.dispatchEvent(new Event('scroll')); gotowe(); })))")),
        ]
        for nazwa, zmiana in zmiany:
            with self.subTest(nazwa):
                zmiana()
                self.strona.czekaj_az(KURSOR_W_WIDOKU)

    def okno(self, szerokosc, wysokosc):
        if hasattr(self.driver, "okno"):
            self.driver.okno(szerokosc, wysokosc)
        else:
            emuluj(self.driver, szerokosc, wysokosc)


class Chromium(WSilniku):
    pass


class Firefox(WSilniku):
    def przegladarka(self):
        return silniki.Firefox()

    def sprawdz_konsole(self):
        self.assertEqual(self.driver.dziennik, [])

    def zapomnij_konsole(self):
        self.driver.dziennik.clear()


class WebKit(WSilniku):
    @classmethod
    def setUpClass(cls):
        super().setUpClass()
        cls.x = silniki.Xvfb()

    def test_prawdziwe_wklejenie_10_mb_a_runda_gra_dalej(self):
        # 10 MB on the X clipboard, pasted with Ctrl-V, then Enter: a number
        # past any the round takes. The round plays on after it as after a
        # short line: keys echo, and 50 is answered. How soon is the web
        # benchmark's to say.
        self.strona.pisz("1\r")
        self.strona.ekran(na_ekranie(otwarcie(1, 100)))
        schowek = silniki.Schowek(self.x.ekran, "7" * 10_000_000)
        self.addCleanup(schowek.zamknij)
        ActionChains(self.driver).key_down(Keys.CONTROL).send_keys("v").key_up(Keys.CONTROL).perform()
        self.strona.czekaj_az("return window.kolbrat.screen().join('').endsWith('7777777777')", limit=90)
        self.strona.pisz("\r")
        tekst = otwarcie(1, 100) + "7" * 10_000_000 + "\n" + DZIESIETNY
        self.strona.ekran(na_ekranie(tekst), limit=90)
        self.strona.pisz("50")
        self.strona.ekran(na_ekranie(tekst + "50"))
        self.strona.pisz("\r")
        self.strona.ktory_ekran({"too large": na_ekranie(tekst + "50\n" + ZA_DUZA + PONOWNIE),
                                 "too small": na_ekranie(tekst + "50\n" + ZA_MALA + PONOWNIE),
                                 "the hit": na_ekranie(tekst + "50\n" + brawo(2))})

    @classmethod
    def tearDownClass(cls):
        cls.x.zamknij()
        super().tearDownClass()

    def przegladarka(self):
        return silniki.WebKit(self.x.ekran)

    def sprawdz_konsole(self):
        pass

    def zapomnij_konsole(self):
        pass


del WSilniku, TestStrony

if __name__ == "__main__":
    unittest.main()

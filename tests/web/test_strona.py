# SPDX-License-Identifier: MIT
"""The game in the browser, as a keyboard player sees it in the page's
text and a screen reader hears it."""

import os
import re
import time
import unittest

from selenium.webdriver.common.action_chains import ActionChains
from selenium.webdriver.common.by import By
from selenium.webdriver.common.keys import Keys

from ekrany import (BANER, CZY_ZNIKA, DZIESIETNY, EKRAN, JAK_GRAC, MENU, PAUZY, PONOWNIE, SEKUNDY, ZA_DUZA, ZA_MALA,
                    ZLE_WYBORY, ZLY_WYBOR, dolna, gorna, na_ekranie, otwarcie)
from gracz import zgaduj_na_ekranie
from strona import Strona, TestStrony, czekaj

START = na_ekranie(BANER + MENU)


class GraWPrzegladarce(TestStrony):
    def setUp(self):
        super().setUp()
        self.otworz(START)

    def test_menu_z_polskimi_literami_i_tytul_karty(self):
        self.assertEqual(self.strona.tytul(), "Kolbrat 0.3 Radar Ozovero")

    def test_pomylka_poprawiona_backspacem(self):
        self.strona.pisz("7")
        self.strona.ekran(na_ekranie(BANER + MENU + "7"))
        self.strona.pisz(Keys.BACKSPACE)
        self.strona.ekran(START)
        self.strona.pisz("6\r")
        self.strona.ekran(na_ekranie(EKRAN + JAK_GRAC))

    def test_backspace_na_pustym_wierszu_i_strzalka_przy_pytaniu_niczego_nie_zmieniaja(self):
        self.strona.pisz("5\r")
        pytanie = na_ekranie(CZY_ZNIKA)
        self.strona.ekran(pytanie)
        self.strona.pisz(Keys.BACKSPACE, Keys.BACKSPACE, Keys.ARROW_UP, Keys.ARROW_LEFT)
        self.strona.driver.execute_async_script("setTimeout(arguments[0], 200)")
        self.assertEqual(self.strona.wiersze(), pytanie)
        # Nothing of them is in the answer either.
        self.strona.pisz("n\r")
        self.strona.ekran(na_ekranie(EKRAN + EKRAN + 'Wprowadź liczbę minimalną(Max 4294934528!, Min 0!)'
                                     '("x" w "Losowanie od 0 do x")\n'))

    def test_wpisane_w_pauzie_widac_i_czyta_gra_gdy_znowu_czyta(self):
        # As on a Windows console: typed while "Zły wybór!" is shown, the
        # line is neither echoed nor lost, but shown and read once the menu
        # reads again, with no second Enter.
        self.strona.pisz(ZLE_WYBORY[0] + "\r")
        self.strona.ekran(na_ekranie(BANER + MENU + ZLE_WYBORY[0] + "\n" + ZLY_WYBOR))
        self.strona.pisz("6\r")
        self.assertEqual(self.strona.wiersze(), na_ekranie(BANER + MENU + ZLE_WYBORY[0] + "\n" + ZLY_WYBOR))
        self.strona.ekran(na_ekranie(EKRAN + JAK_GRAC))

    def test_wpisane_w_pauzie_wskazowki_pokazane_po_wyczyszczeniu(self):
        self.strona.pisz("4\r")
        self.strona.ekran(na_ekranie(otwarcie(1, 10000)))
        self.strona.pisz("32769\r")
        self.strona.ekran(na_ekranie(otwarcie(1, 10000) + "32769\n" + ZA_DUZA))
        self.strona.pisz("99999")
        self.strona.ekran(na_ekranie(EKRAN + PONOWNIE + "99999"), limit=PAUZY["pamiec"] + 3)
        self.strona.pisz("\r")
        self.strona.ekran(na_ekranie(EKRAN + PONOWNIE + "99999\n" + ZA_DUZA))

    def test_ekran_informacyjny_i_strzalka_z_powrotem_do_menu_a_zero_konczy(self):
        self.strona.pisz("6\r")
        self.strona.ekran(na_ekranie(EKRAN + JAK_GRAC))
        self.strona.pisz(Keys.ARROW_UP)
        self.strona.ekran(na_ekranie(EKRAN + MENU))
        # Nothing of the arrow is left: the menu reads the choice as typed.
        self.strona.pisz("0\r")
        self.strona.ekran(na_ekranie(BANER))
        self.assertTrue(self.strona.zakonczona())
        self.assertEqual(self.strona.tytul(), "Kolbrat")
        # Nothing more is typed: the cursor stops blinking.
        self.assertEqual(self.driver.execute_script(
            "return getComputedStyle(document.getElementById('kursor')).animationName"), "none")

    def test_po_wyjsciu_enter_zaczyna_nowa_gre(self):
        widoczny = "return !document.getElementById('jeszcze').hidden"
        self.assertFalse(self.driver.execute_script(widoczny))
        self.strona.pisz("0\r")
        self.strona.ekran(na_ekranie(BANER))
        self.strona.czekaj_az(widoczny)
        self.assertEqual(self.driver.execute_script("return document.activeElement.textContent"), "Zagraj jeszcze raz")
        self.strona.pisz("\r")
        self.strona.ekran(START)
        self.assertFalse(self.strona.zakonczona())
        self.assertFalse(self.driver.execute_script(widoczny))
        self.strona.pisz("6\r")
        self.strona.ekran(na_ekranie(EKRAN + JAK_GRAC))

    def test_wklejony_tekst_przy_czekaniu_na_klawisz_daje_klawisz_a_reszte_menu(self):
        self.strona.pisz("6\r")
        self.strona.ekran(na_ekranie(EKRAN + JAK_GRAC))
        # The "x" ends the wait; "1" and Enter are the menu's choice.
        self.strona.wklej("x1\n")
        self.strona.ekran(na_ekranie(otwarcie(1, 100)))

    def test_znak_spoza_bmp_przy_czekaniu_na_klawisz_to_jeden_klawisz(self):
        self.strona.pisz("6\r")
        self.strona.ekran(na_ekranie(EKRAN + JAK_GRAC))
        # An emoji is two UTF-16 units: both are the one key, and nothing of
        # it reaches the menu's read.
        self.driver.execute_script("document.getElementById('wpis').dispatchEvent(new InputEvent('beforeinput',"
                                   " {inputType: 'insertText', data: '\\u{1F600}', bubbles: true, cancelable: true}))")
        self.strona.ekran(na_ekranie(EKRAN + MENU))
        self.strona.pisz("1\r")
        self.strona.ekran(na_ekranie(otwarcie(1, 100)))

    def test_samotny_surogat_to_jeden_znak_a_koniec_wiersza_zostaje(self):
        # Half of an emoji is one character that is no digit: after the 0
        # it is answered as the console answers a letter there, and the
        # next line is a guess of its own.
        self.strona.pisz("1\r")
        self.strona.ekran(na_ekranie(otwarcie(1, 100)))
        self.strona.wklej_zdarzeniem("0\ud83d\n101\n")
        self.strona.ekran(na_ekranie(otwarcie(1, 100) + "0\ud83d\n" + ZA_MALA + PONOWNIE + DZIESIETNY + "101\n"
                                     + ZA_DUZA + PONOWNIE))

    def test_ctrl_a_w_grze_zaznacza_tekst_gry(self):
        ActionChains(self.driver).key_down(Keys.CONTROL).send_keys("a").key_up(Keys.CONTROL).perform()
        self.assertTrue(self.driver.execute_script(
            "return getSelection().containsNode(document.getElementById('dziennik'), true)"))
        self.assertEqual(self.strona.kopia(), BANER + MENU)
        # The focus stays where the keys go.
        self.strona.pisz("6\r")
        self.strona.ekran(na_ekranie(EKRAN + JAK_GRAC))

    def test_wklejone_10_mb_gra_czyta_w_calosci(self):
        # A line of ten million digits is no number the menu takes: all of
        # it is read, and answered.
        dlugi = "9" * 10_000_000
        self.strona.wklej(dlugi + "\n6\n")
        self.strona.ekran(na_ekranie(BANER + MENU + dlugi + "\n" + ZLY_WYBOR), limit=60)
        self.strona.ekran(na_ekranie(EKRAN + JAK_GRAC))

    def test_tysiace_wklejonych_wierszy_odpowiedziane_a_dziennik_ograniczony(self):
        # 16,000 guesses pasted in a round, each answered; the log keeps a
        # terminal's scrollback of them, and the next key shows at once.
        self.strona.pisz("1\r")
        tekst = otwarcie(1, 100)
        self.strona.ekran(na_ekranie(tekst))
        self.strona.wklej("101\n" * 16_000)
        tekst += ("101\n" + ZA_DUZA + PONOWNIE) * 16_000
        self.strona.ekran(na_ekranie(tekst), limit=60)
        wiersze = self.driver.execute_script("return document.getElementById('dziennik').textContent.split('\\n').length")
        self.assertLess(wiersze, 2_500)
        self.strona.pisz("5")
        self.strona.ekran(na_ekranie(tekst + "5"), limit=2)

    def test_klawisze_bez_fokusu_w_polu_trafiaja_do_gry(self):
        pusty = "return getComputedStyle(document.getElementById('kursor')).backgroundColor"
        pelny = self.driver.execute_script(pusty)
        for nazwa, odejdz in (("blur", lambda: self.driver.execute_script("document.activeElement.blur()")),
                              ("Tab", lambda: self.strona.pisz(Keys.TAB))):
            with self.subTest(nazwa):
                odejdz()
                self.assertNotEqual(self.driver.execute_script("return document.activeElement.id"), "wpis")
                # The cursor is hollow, as in a window without the focus.
                self.assertNotEqual(self.driver.execute_script(pusty), pelny)
                self.strona.pisz("1\r")
                self.strona.ekran(na_ekranie(otwarcie(1, 100)))
                self.assertEqual(self.driver.execute_script("return document.activeElement.id"), "wpis")
                self.assertEqual(self.driver.execute_script(pusty), pelny)
                self.otworz(START)
        # A click on the game's text keeps the focus in the input.
        ActionChains(self.driver).click(self.driver.find_element(By.ID, "gra")).perform()
        self.assertEqual(self.driver.execute_script("return document.activeElement.id"), "wpis")

    def test_runda_po_polowie_z_wskazowek_na_ekranie(self):
        self.strona.pisz("1\r")
        self.strona.ekran(na_ekranie(otwarcie(1, 100)))
        liczba, proby = zgaduj_na_ekranie(self, self.strona, 1, 100)
        self.assertTrue(1 <= liczba <= 100)
        self.assertLessEqual(proby, 7)
        self.strona.pisz("x")
        self.strona.ekran(na_ekranie(EKRAN + MENU))

    def test_bez_klawiatury_ekranowej_przy_myszy(self):
        self.assertEqual(self.driver.execute_script(
            "return getComputedStyle(document.getElementById('klawiatura')).display"), "none")
        self.assertEqual(self.driver.execute_script(
            "return [document.activeElement.id, document.activeElement.inputMode]"), ["wpis", "text"])

    def test_po_rundzie_dluzszej_niz_ekran_nic_z_niej_nie_zostaje_na_stronie(self):
        *_, tekst = self.strona.za_duze(9)
        # What went past the top of a console's screen is still on the page,
        # to be read back.
        self.assertIn("odgadna", self.tekst_strony())
        zgaduj_na_ekranie(self, self.strona, 1, 100, tekst, 9)
        self.strona.pisz("x")
        self.strona.ekran(na_ekranie(EKRAN + MENU))
        self.assertNotIn("101", self.tekst_strony())

    def tekst_strony(self):
        return self.driver.execute_script("return document.body.textContent")

    def test_tryb_pamieci_zaciera_wskazowke_po_dwoch_sekundach(self):
        self.strona.pisz("4\r")
        self.strona.ekran(na_ekranie(otwarcie(1, 10000)))
        self.strona.pisz("32769\r")
        wskazowka = na_ekranie(otwarcie(1, 10000) + "32769\n" + ZA_DUZA)
        self.strona.ekran(wskazowka)
        # Checked until a little before the two seconds are up, by the
        # clock, so that a slow browser cannot make it fail.
        widac_od = time.monotonic()
        while time.monotonic() - widac_od < PAUZY["pamiec"] - 0.3:
            self.assertEqual(self.strona.wiersze(), wskazowka, "the hint was wiped too early")
            time.sleep(0.05)
        self.strona.ekran(na_ekranie(EKRAN + PONOWNIE), limit=1)
        self.assertNotIn("za du", self.tekst_strony())


class PierwszyEkran(TestStrony):
    """The menu the page comes with, written in by the build: what the game
    writes when it starts, to the byte, and taken over as it stands."""

    # The first screen in the built page, and the page without it.
    PIERWSZY = re.compile(rb'(<div id="dziennik"[^>]*>)(<div>.*?</div>)(</div>)', re.S)

    def setUp(self):
        super().setUp()
        with open(os.path.join(os.environ["KOLBRAT_STRONA"], "index.html"), "rb") as plik:
            self.strona_html = plik.read()
        self.pierwszy = self.PIERWSZY.search(self.strona_html).group(2)
        self.addCleanup(setattr, self.serwer, "zamiast", {})
        self.addCleanup(setattr, self.serwer, "opoznione", {})

    def pierwsze_dodanie(self):
        return self.driver.execute_script("return document.querySelector('#dziennik > div').outerHTML").encode()

    def test_co_do_bajtu_to_co_gra_pisze_na_starcie(self):
        self.serwer.zamiast = {"index.html": self.PIERWSZY.sub(rb"\1\3", self.strona_html)}
        self.otworz(START)
        self.assertEqual(self.pierwsze_dodanie(), self.pierwszy)

    def test_przejety_jak_stoi_a_ekran_od_pierwszego_malowania(self):
        # The game late: the menu is there, and the screen says so, before
        # it; from the first paint to the game's first read, nothing in the
        # log is replaced or written again.
        self.serwer.opoznione = {"kolbrat.wasm": 2}
        self.strona = Strona(self.driver, self.serwer.adres)
        self.strona.czekaj_az("return document.querySelector('#dziennik > div') !== null")
        self.driver.execute_script("""
            const dziennik = document.getElementById('dziennik');
            dziennik.firstElementChild.zastany = 'tak';
            window.zmiany = [];
            new MutationObserver((zapisy) => window.zmiany.push(...zapisy.map((z) => z.type)))
              .observe(dziennik, {childList: true, subtree: true, characterData: true, attributes: true});""")
        self.assertEqual(self.strona.wiersze(), START)
        self.assertFalse(self.driver.execute_script("return window.kolbrat.ready"))
        self.strona.czekaj_az("return window.kolbrat.ready", limit=20)
        self.assertEqual(self.driver.execute_script(
            "return [window.zmiany, [...document.getElementById('dziennik').children].map((d) => d.zastany)]"),
            [[], ["tak"]])
        self.assertEqual(self.strona.wiersze(), START)
        self.strona.pisz("1\r")
        self.strona.ekran(na_ekranie(otwarcie(1, 100)))

    def test_inny_niz_gry_zastapiony_tym_co_gra_pisze(self):
        self.serwer.zamiast = {"index.html": self.strona_html.replace("Wyjść".encode(), b"Wyjsc")}
        self.otworz(START)
        self.assertEqual(self.pierwsze_dodanie(), self.pierwszy)
        self.assertEqual(self.driver.execute_script("return document.getElementById('dziennik').children.length"), 1)


class PolitykaGospodarza(TestStrony):
    # A host's policy that allows no inline style at all.
    SCISLA = ("default-src 'self'; script-src 'self' 'wasm-unsafe-eval'; style-src 'self'; img-src 'self'; "
              "object-src 'none'; base-uri 'none'; form-action 'none'")

    def test_scisla_polityka_gospodarza_strona_z_wlasnym_stylem(self):
        self.serwer.naglowki = {"Content-Security-Policy": self.SCISLA}
        self.addCleanup(setattr, self.serwer, "naglowki", {})
        self.otworz(na_ekranie(BANER + MENU))
        czekaj(lambda: "monospace" in self.driver.execute_script(
            "return getComputedStyle(document.getElementById('gra')).fontFamily"), "the page's style")
        self.assertEqual(self.driver.execute_script(
            "return getComputedStyle(document.getElementById('wpis')).opacity"), "0")
        self.strona.pisz("6\r")
        self.strona.ekran(na_ekranie(EKRAN + JAK_GRAC))
        # The inline style's refusal, which the browser reports, is the case.
        self.driver.get_log("browser")

    def test_wlasna_polityka_strony_bez_pliku_stylu(self):
        # Under the page's own policy the style written in applies, and no
        # file of it is asked for.
        self.otworz(na_ekranie(BANER + MENU))
        self.assertNotIn("style.css", self.driver.execute_script(
            "return performance.getEntriesByType('resource').map((e) => e.name).join(' ')"))


class WRamcePortalu(TestStrony):
    """The page in a plain frame of another site's page, a portal's, whose
    search box has the focus."""

    PORTAL = ('<!DOCTYPE html><html lang="en"><title>Portal</title><link rel="icon" href="data:,">'
              '<input id="szukaj" autofocus><iframe id="gra" src="%s" width="800" height="600"></iframe>')

    def test_ramka_bierze_fokus_dopiero_po_kliknieciu(self):
        # The portal of another origin: the same server by another name.
        self.serwer.zamiast = {"portal.html": ((self.PORTAL % self.serwer.adres).encode(), "text/html")}
        self.addCleanup(setattr, self.serwer, "zamiast", {})
        self.driver.get(self.serwer.adres.replace("127.0.0.1", "localhost") + "portal.html")
        ramka = self.driver.find_element(By.ID, "gra")
        self.driver.switch_to.frame(ramka)
        self.strona = Strona(self.driver)
        self.strona.ekran(na_ekranie(BANER + MENU))
        self.strona.czekaj_az("return window.kolbrat.ready")
        self.driver.switch_to.default_content()
        self.strona.pisz("12")
        self.assertEqual(self.driver.find_element(By.ID, "szukaj").get_attribute("value"), "12")
        self.driver.switch_to.frame(ramka)
        self.assertEqual(self.strona.wiersze(), na_ekranie(BANER + MENU))
        # A click into the game's text, and the keys are the game's.
        self.driver.find_element(By.ID, "dziennik").click()
        self.strona.pisz("6\r")
        self.strona.ekran(na_ekranie(EKRAN + JAK_GRAC))


    def test_ramka_bez_skryptow_strony_mowi_dlaczego_z_odnosnikiem(self):
        # A frame whose sandbox allows scripts alone: an opaque origin, for
        # which every script of the page is refused. The style says so in
        # the frame, with a link to the game at its own address.
        portal = self.PORTAL.replace('<iframe id="gra"', '<iframe id="gra" sandbox="allow-scripts"')
        self.serwer.zamiast = {"portal.html": ((portal % self.serwer.adres).encode(), "text/html")}
        self.addCleanup(setattr, self.serwer, "zamiast", {})
        self.driver.get(self.serwer.adres.replace("127.0.0.1", "localhost") + "portal.html")
        self.driver.switch_to.frame(self.driver.find_element(By.ID, "gra"))
        czekaj(lambda: self.driver.find_element(By.ID, "bez-skryptow").is_displayed(), "the notice", limit=12)
        self.assertFalse(self.driver.find_element(By.ID, "dziennik").is_displayed())
        odnosnik = self.driver.find_element(By.PARTIAL_LINK_TEXT, "otwórz ją")
        self.assertEqual(odnosnik.get_attribute("href"), self.serwer.adres)
        self.assertEqual(odnosnik.get_attribute("target"), "_blank")
        self.driver.get_log("browser")


class CzytnikEkranu(TestStrony):
    """What a screen reader gets: the page's structure in the accessibility
    tree, and the game's text in a log, one addition each time the game
    waits."""

    def drzewo(self):
        self.driver.execute_cdp_cmd("Accessibility.enable", {})
        wezly = self.driver.execute_cdp_cmd("Accessibility.getFullAXTree", {})["nodes"]
        return [(w["role"]["value"], w.get("name", {}).get("value", "")) for w in wezly if not w.get("ignored")]

    def teksty(self):
        return [nazwa.replace("\u2060", "") for rola, nazwa in self.drzewo() if rola in ("StaticText", "InlineTextBox")]

    def test_naglowek_etykiety_i_tekst_gry_bez_kresek_w_drzewie_dostepnosci(self):
        self.otworz(START)
        drzewo = self.drzewo()
        self.assertIn(("heading", "Kolbrat: gra w zgadywanie liczb"), drzewo)
        self.assertIn(("textbox", "Odpowiedź dla gry: wpisz ją i naciśnij Enter"), drzewo)
        self.assertIn(("log", "Ekran gry"), drzewo)
        tekst = "".join(self.teksty())
        self.assertIn("Kolbrat 0.3", tekst)
        for linia in MENU.split("\n"):
            self.assertIn(linia.strip(), tekst)
        self.assertNotIn("--", tekst)

    def test_kazda_odpowiedz_jednym_dodaniem_od_strzalu_nawet_powtorzona(self):
        self.otworz(START)
        self.strona.pisz("1\r")
        self.strona.ekran(na_ekranie(otwarcie(1, 100)))
        przed = len(self.strona.dodane())
        for strzal, wskazowka in (("101", ZA_DUZA), ("101", ZA_DUZA), ("0", ZA_MALA)):
            self.strona.pisz(strzal + "\r")
            przed += 1
            self.strona.czekaj_az("return document.getElementById('dziennik').childElementCount === arguments[0]",
                                  przed)
            self.assertEqual(self.strona.dodane()[-1], strzal + "\n" + wskazowka + PONOWNIE)
        self.assertTrue(any(ZA_MALA.strip() in tekst for tekst in self.teksty()))

    def test_odpowiedz_i_to_co_gra_na_nia_mowi_slychac_osobno(self):
        # Where the question leaves the answer on its line, the answer as
        # the reader gets it keeps its space before the game's reply.
        self.otworz(START)
        self.strona.pisz("1\r")
        self.strona.ekran(na_ekranie(otwarcie(1, 100)))
        self.strona.pisz("abc\r")
        self.strona.ekran(na_ekranie(otwarcie(1, 100) + "abc\n" + DZIESIETNY))
        self.strona.pisz("101\r")
        self.strona.ekran(na_ekranie(otwarcie(1, 100) + "abc\n" + DZIESIETNY + "101\n" + ZA_DUZA + PONOWNIE))
        self.assertIn("101 " + ZA_DUZA.strip(), "".join(self.teksty()))

    def test_pytania_wlasnego_trybu_kazde_po_wyczyszczeniu_w_calosci(self):
        # Each question after a clear, the first two with no line end: each
        # screen is all in the log, shown and read whole, nothing of it in
        # an addition the clear took away.
        self.otworz(START)
        for wpis, ekran in (("5", CZY_ZNIKA), ("t", SEKUNDY), ("2", EKRAN + dolna()), ("1", EKRAN + gorna(1))):
            self.strona.pisz(wpis + "\r")
            self.strona.ekran(na_ekranie(ekran))
            self.assertEqual("".join(self.strona.dodane()), ekran.lstrip("\f"))

    def test_zatarta_wskazowka_znika_z_drzewa(self):
        self.otworz(START)
        self.strona.pisz("4\r")
        self.strona.ekran(na_ekranie(otwarcie(1, 10000)))
        self.strona.pisz("32769\r")
        self.strona.ekran(na_ekranie(otwarcie(1, 10000) + "32769\n" + ZA_DUZA))
        self.assertTrue(any("za duża" in tekst for tekst in self.teksty()))
        self.strona.ekran(na_ekranie(EKRAN + PONOWNIE), limit=PAUZY["pamiec"] + 1)
        self.assertFalse(any("za du" in tekst for tekst in self.teksty()))
        self.assertFalse(any("32769" in tekst for tekst in self.teksty()))


if __name__ == "__main__":
    unittest.main()

# SPDX-License-Identifier: MIT
"""A slow line and a file slow to come: the player is told that the game is
still loading, never that it failed, and the game, once it starts, is
shown; the keys typed before the game is ready reach it in order."""

import time
import unittest

from ekrany import BANER, MENU, na_ekranie, otwarcie, przytnij
from selenium.webdriver.common.action_chains import ActionChains
from selenium.webdriver.common.by import By
from selenium.webdriver.common.keys import Keys

from strona import Strona, TestStrony, czekaj, przegladarka

START = na_ekranie(BANER + MENU)
WCZYTUJE = "Gra wciąż się wczytuje. Jeśli nic się nie zmienia, sprawdź połączenie z siecią i odśwież stronę."
# The notice shown, whether a failure is, the screen and whether the game is
# ready.
STAN = """
    const wiesc = document.getElementById('wiesc'), blad = document.getElementById('blad');
    return [wiesc && !wiesc.hidden ? wiesc.firstChild.textContent : null, blad !== null && !blad.hidden,
      window.kolbrat ? window.kolbrat.screen() : [], window.kolbrat?.ready];"""


class WolneLacze(TestStrony):
    def przegladarka(self):
        # Watched from the first moment, not from the page's load.
        return przegladarka("none")

    def setUp(self):
        super().setUp()
        self.od_nowa()

    def do_menu(self, limit):
        """The page opened and watched until the game is ready at its menu:
        returns the notices said on the way; fails if a failure is ever
        shown, or the game hidden once it has started."""
        Strona(self.driver, self.serwer.adres)
        wiesci = []
        koniec = time.monotonic() + limit
        while time.monotonic() < koniec:
            wiesc, blad, ekran, gotowa = self.driver.execute_script(STAN)
            self.assertFalse(blad, "a failure shown, the notices before it: %s" % wiesci)
            if wiesc is not None and wiesc not in wiesci:
                wiesci.append(wiesc)
            if przytnij(ekran) == START and gotowa:
                self.assertTrue(self.driver.execute_script(
                    "return getComputedStyle(document.getElementById('gra')).display !== 'none'"))
                return wiesci
            time.sleep(0.05)
        raise AssertionError("no menu in %d s, the notices: %s" % (limit, wiesci))

    def test_wolne_lacze_slyszy_ze_gra_sie_wczytuje_potem_menu(self):
        # A first visit at 50 kbit/s, 300 ms a round trip.
        self.driver.execute_cdp_cmd("Network.enable", {})
        self.driver.execute_cdp_cmd("Network.emulateNetworkConditions", {
            "offline": False, "latency": 300, "downloadThroughput": 50000 / 8, "uploadThroughput": 50000 / 8})
        self.assertEqual(self.do_menu(60), [WCZYTUJE])

    def test_wasm_wstrzymany_przez_serwer(self):
        self.serwer.opoznione = {"kolbrat.wasm": 12}
        self.addCleanup(setattr, self.serwer, "opoznione", {})
        self.assertEqual(self.do_menu(30), [WCZYTUJE])

    def test_przetlumaczona_wiesc_znika_gdy_gra_rusza(self):
        # A browser's translation puts its own words in the notice's place:
        # the notice still goes when the game starts.
        self.serwer.opoznione = {"kolbrat.wasm": 10}
        self.addCleanup(setattr, self.serwer, "opoznione", {})
        Strona(self.driver, self.serwer.adres)
        czekaj(lambda: self.driver.execute_script(STAN)[0] == WCZYTUJE, "the notice", limit=11)
        self.driver.execute_script("document.getElementById('wiesc-tekst').firstChild.data = "
                                   "'The game is still loading. If nothing changes, check your connection.'")
        czekaj(lambda: self.driver.execute_script(STAN)[3], "the game ready", limit=20)
        self.assertTrue(self.driver.execute_script("return document.getElementById('wiesc').hidden"))

    def test_klawisze_bez_znaku_zostawiaja_fokus_na_przycisku_wiesci(self):
        # On the notice's reload key, a key that is none of the game's
        # (Shift, and Shift with Tab, which the browser moves the focus
        # back with) leaves the focus to the player.
        self.serwer.opoznione = {"kolbrat.wasm": 12}
        self.addCleanup(setattr, self.serwer, "opoznione", {})
        Strona(self.driver, self.serwer.adres)
        czekaj(lambda: self.driver.execute_script(STAN)[0] == WCZYTUJE, "the notice", limit=11)
        przycisk = self.driver.find_element(By.ID, "odswiez")
        self.driver.execute_script("arguments[0].focus()", przycisk)
        ActionChains(self.driver).key_down(Keys.SHIFT).key_up(Keys.SHIFT).perform()
        self.assertEqual(self.driver.switch_to.active_element, przycisk)
        ActionChains(self.driver).key_down(Keys.SHIFT).send_keys(Keys.TAB).key_up(Keys.SHIFT).perform()
        self.assertNotIn(self.driver.switch_to.active_element.get_attribute("id"), ("odswiez", "wpis"))

    def test_wpisane_i_wklejone_zanim_ruszy_jakikolwiek_skrypt_dochodzi_do_gry(self):
        # The page's first script late too: what is typed and pasted before
        # any script has run is kept by the input the page focused itself,
        # and reaches the game in order, shown once the first script runs.
        self.serwer.opoznione = {"strona.js": 2, "edytor.js": 3, "kolbrat.wasm": 3}
        self.addCleanup(setattr, self.serwer, "opoznione", {})
        self.strona = Strona(self.driver, self.serwer.adres)
        czekaj(lambda: self.driver.execute_script("return document.getElementById('dziennik').textContent")
               .endswith("Wyjść\n"), "the first paint")
        self.assertFalse(self.driver.execute_script("return 'kolbratStrona' in window"), "the first script ran too soon")
        self.strona.pisz("7")
        self.strona.wklej("2")
        czekaj(lambda: self.driver.execute_script("return 'kolbratStrona' in window"), "the first script")
        self.strona.ekran(na_ekranie(BANER + MENU + "72"))
        self.strona.pisz(Keys.BACKSPACE, Keys.BACKSPACE, "1\r")
        self.strona.ekran(na_ekranie(otwarcie(1, 100)))

    def test_klawisze_wpisane_od_razu_widac_i_dochodza_do_gry(self):
        # The page's modules and the game's code late: the keys come before
        # any of the game's scripts has run, and are echoed after the menu
        # the page comes with, Backspace and all.
        self.serwer.opoznione = {"edytor.js": 2, "kolbrat.wasm": 3}
        self.addCleanup(setattr, self.serwer, "opoznione", {})
        self.strona = Strona(self.driver, self.serwer.adres)
        self.strona.ekran(START)
        self.strona.pisz("72", Keys.BACKSPACE)
        self.strona.ekran(na_ekranie(BANER + MENU + "7"))
        self.assertFalse(self.driver.execute_script("return 'Module' in window"), "the game's scripts ran too soon")
        # Past the line's Enter, keys wait unseen for the game's next read,
        # which shows them.
        self.strona.pisz(Keys.BACKSPACE, "1\r", "5")
        self.assertEqual(self.strona.wiersze(), na_ekranie(BANER + MENU + "1"))
        self.assertFalse(self.driver.execute_script("return 'Module' in window"), "the game's scripts ran too soon")
        self.strona.ekran(na_ekranie(otwarcie(1, 100) + "5"))


if __name__ == "__main__":
    unittest.main()

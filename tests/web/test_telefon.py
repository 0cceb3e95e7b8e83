# SPDX-License-Identifier: MIT
"""The game on phones: touch screens of 320 by 568 and 390 by 844 CSS
pixels, played on the page's keypad alone, with a screen reader
listening."""

import unittest

from ekrany import BANER, EKRAN, MENU, na_ekranie, otwarcie
from gracz import zgaduj_na_ekranie
from strona import KURSOR_W_WIDOKU, TestStrony, emuluj

# Each word of the menu's lines, and the rows its letters stand on.
SLOWA_MENU = """
    const wynik = [];
    const tekst = [...document.querySelectorAll('#dziennik > div')].find((d) => d.textContent.includes('Wyjść'));
    // Each character of the menu's text where it stands, across the text's
    // nodes (a number is one of its own): a word is measured whole.
    const miejsca = [];
    const wezly = document.createTreeWalker(tekst, NodeFilter.SHOW_TEXT);
    while (wezly.nextNode()) {
      for (let i = 0; i < wezly.currentNode.data.length; i++) miejsca.push([wezly.currentNode, i]);
    }
    const calosc = tekst.textContent;
    for (const slowo of calosc.matchAll(/\\S+/g)) {
      const zakres = document.createRange();
      zakres.setStart(...miejsca[slowo.index]);
      const ostatni = miejsca[slowo.index + slowo[0].length - 1];
      zakres.setEnd(ostatni[0], ostatni[1] + 1);
      wynik.push([slowo[0].replaceAll('\\u2060', ''), new Set([...zakres.getClientRects()].map((r) => Math.round(r.top))).size]);
    }
    return wynik;"""

POLOZENIE = """
    const prostokat = (id) => { const r = document.getElementById(id).getBoundingClientRect();
                                return [r.left, r.top, r.right, r.bottom]; };
    return { kursor: prostokat('kursor'), klawiatura: prostokat('klawiatura'), okno: [innerWidth, innerHeight] };"""


WIDAC = """
    const wezly = document.createTreeWalker(document.getElementById('dziennik'), NodeFilter.SHOW_TEXT);
    let wezel;
    while ((wezel = wezly.nextNode()) && !wezel.data.includes(arguments[0]));
    const zakres = document.createRange();
    zakres.setStart(wezel, wezel.data.indexOf(arguments[0]));
    zakres.setEnd(wezel, wezel.data.indexOf(arguments[0]) + arguments[0].length);
    const r = zakres.getBoundingClientRect();
    const widok = document.getElementById('gra').getBoundingClientRect();
    const klawiatura = document.getElementById('klawiatura').getBoundingClientRect();
    const podKlawiatura = r.right > klawiatura.left && r.bottom > klawiatura.top;
    return r.top >= widok.top && r.bottom <= widok.bottom && !podKlawiatura;"""


def zachodza(a, b):
    """Whether two rectangles, [left, top, right, bottom], overlap."""
    return a[0] < b[2] and b[0] < a[2] and a[1] < b[3] and b[1] < a[3]


class Sluchacz:
    """The player's taps, and what a screen reader is told after each
    guess: one addition to the log, opening with the guess and holding the
    game's whole answer to it."""

    def __init__(self, test, strona):
        self.test, self.strona = test, strona

    def pisz(self, tekst):
        self.strzal = tekst.rstrip("\r")
        self.strona.stukaj(tekst)

    def ktory_ekran(self, moznosci):
        odpowiedz = self.strona.ktory_ekran(moznosci)
        self.test.assertEqual(self.strona.dodane()[-1], self.strzal + "\n" + odpowiedz)
        return odpowiedz


class NaTelefonie(TestStrony):
    EKRAN_TELEFONU = (390, 844, 3)
    # The height a phone's own keyboard takes, raised over the page.
    KLAWIATURA_SYSTEMOWA = 394

    def setUp(self):
        super().setUp()
        szerokosc, wysokosc, skala = self.EKRAN_TELEFONU
        emuluj(self.driver, szerokosc, wysokosc, skala, dotyk=True)
        self.otworz(na_ekranie(BANER + MENU))

    def po_klatce(self, skrypt, *argumenty):
        """The script's result as the player sees the page: once it has
        laid itself out and scrolled, by the next frame."""
        self.driver.execute_async_script("requestAnimationFrame(() => requestAnimationFrame(arguments[0]))")
        return self.driver.execute_script(skrypt, *argumenty)

    def test_klawisze_gry_po_polsku_i_na_palec(self):
        klawisze = self.driver.execute_script("""
            return [...document.querySelectorAll('#klawiatura button')].map((b) => {
              const r = b.getBoundingClientRect();
              return [b.dataset.klawisz || b.id, b.getAttribute('aria-label') || b.textContent,
                      Math.round(r.width), Math.round(r.height), r.top >= 0 && r.bottom <= innerHeight];
            });""")
        self.assertEqual([(k[0], k[1]) for k in klawisze], [
            ("1", "1"), ("2", "2"), ("3", "3"), ("4", "4"), ("5", "5"), ("6", "6"), ("7", "7"), ("8", "8"),
            ("9", "9"), ("0", "0"), ("-", "minus"), ("t", "t (tak)"), ("n", "n (nie)"),
            ("Backspace", "Usuń ostatni znak"), ("Enter", "Enter"), ("systemowa", "klawiatura")])
        for klawisz, _, szerokosc, wysokosc, widac in klawisze:
            with self.subTest(klawisz=klawisz):
                self.assertGreaterEqual(min(szerokosc, wysokosc), 44)
                self.assertTrue(widac)

    def test_dlugie_slowa_menu_kazde_w_jednym_wierszu(self):
        slowa = self.driver.execute_script(SLOWA_MENU)
        self.assertIn(["ekstremalny(1-10000)(ćwiczy", 1], slowa)
        self.assertEqual([slowo for slowo, rzedy in slowa if rzedy != 1], [])

    def test_ostatnie_pytanie_widac_nad_klawiatura_po_wielu_strzalach(self):
        for _ in self.strona.za_duze(8, self.strona.stukaj):
            polozenie = self.po_klatce(POLOZENIE)
            kursor, okno = polozenie["kursor"], polozenie["okno"]
            self.assertTrue(kursor[0] >= 0 and kursor[1] >= 0 and kursor[2] <= okno[0] and kursor[3] <= okno[1],
                            polozenie)
            self.assertFalse(zachodza(kursor, polozenie["klawiatura"]), polozenie)

    def test_stukniecie_w_tekst_nie_wysuwa_klawiatury_systemowej_a_przycisk_tak(self):
        pole = "document.getElementById('wpis')"
        self.strona.dotknij("#gra")
        self.assertEqual(self.driver.execute_script("return [document.activeElement === %s, %s.inputMode]" % (pole, pole)),
                         [True, "none"])
        self.strona.dotknij("#systemowa")
        self.assertEqual(self.driver.execute_script(
            "return [document.activeElement === %s, %s.inputMode, document.getElementById('systemowa').ariaPressed]"
            % (pole, pole)), [True, "text", "true"])
        self.strona.dotknij("#systemowa")
        self.assertEqual(self.driver.execute_script("return [%s.inputMode, document.getElementById('systemowa').ariaPressed]"
                                                    % pole), ["none", "false"])

    def test_poprawka_na_klawiaturze_ekranowej(self):
        self.strona.stukaj("7")
        self.strona.ekran(na_ekranie(BANER + MENU + "7"))
        self.strona.stukaj("\x7f1\r")
        self.strona.ekran(na_ekranie(otwarcie(1, 100)))

    def test_klawiatura_telefonu_pisze_i_kasuje_zdarzeniami_wpisu(self):
        # As Android keyboards send keys: input events, with no keydown, a
        # Backspace among them.
        zdarzenie = ("const wpis = document.getElementById('wpis');"
                     "for (const rodzaj of ['beforeinput', 'input'])"
                     "  wpis.dispatchEvent(new InputEvent(rodzaj, {inputType: arguments[0], data: arguments[1],"
                     "    bubbles: true, cancelable: rodzaj === 'beforeinput'}));")
        for rodzaj, dane in (("insertText", "7"), ("insertText", "2"), ("deleteContentBackward", None)):
            self.driver.execute_script(zdarzenie, rodzaj, dane)
        self.strona.ekran(na_ekranie(BANER + MENU + "7"))
        self.driver.execute_script(zdarzenie, "deleteContentBackward", None)
        self.driver.execute_script(zdarzenie, "insertText", "1")
        self.strona.stukaj("\r")
        self.strona.ekran(na_ekranie(otwarcie(1, 100)))

    def test_skladane_slowo_widac_w_wierszu(self):
        # A keyboard that composes: its events cannot be cancelled, and what
        # it composes stands in the input until it ends; the line shows it
        # meanwhile, as the input itself would.
        skladaj = ("const wpis = document.getElementById('wpis'); wpis.value = arguments[0];"
                   "wpis.dispatchEvent(new InputEvent('input', {inputType: 'insertCompositionText',"
                   "  data: arguments[0], isComposing: true, bubbles: true}));"
                   "return document.getElementById('linia').textContent;")
        self.driver.execute_script("document.getElementById('wpis').dispatchEvent("
                                   "new CompositionEvent('compositionstart', {bubbles: true}))")
        self.assertEqual([self.driver.execute_script(skladaj, tekst) for tekst in ("1", "10")], ["1", "10"])
        self.driver.execute_script("document.getElementById('wpis').dispatchEvent("
                                   "new CompositionEvent('compositionend', {data: '10', bubbles: true}))")
        self.strona.ekran(na_ekranie(BANER + MENU + "10"))
        self.assertEqual(self.driver.execute_script("return document.getElementById('wpis').value"), "")

    def test_kursor_w_widoku_gdy_klawiatura_sie_wysuwa_i_telefon_obraca(self):
        # A round longer than the view, then with no key typed: the system's
        # keyboard raised (the view lowered), the phone turned and back.
        for _ in self.strona.za_duze(30):
            pass
        szerokosc, wysokosc, skala = self.EKRAN_TELEFONU
        zmiany = [("turned", (wysokosc, szerokosc)), ("turned back", (szerokosc, wysokosc))]
        if self.KLAWIATURA_SYSTEMOWA:
            zmiany.insert(0, ("keyboard raised", (szerokosc, wysokosc - self.KLAWIATURA_SYSTEMOWA)))
        for nazwa, rozmiar in zmiany:
            with self.subTest(nazwa):
                emuluj(self.driver, *rozmiar, skala, dotyk=True)
                self.strona.czekaj_az(KURSOR_W_WIDOKU)

    def test_cala_runda_na_klawiaturze_ekranowej_slyszana_przez_czytnik(self):
        self.strona.stukaj("3\r")
        self.strona.ekran(na_ekranie(otwarcie(1, 10000)))
        liczba, proby = zgaduj_na_ekranie(self, Sluchacz(self, self.strona), 1, 10000)
        self.assertTrue(1 <= liczba <= 10000)
        # Enter serves as the key that ends the round.
        self.strona.stukaj("\r")
        self.strona.ekran(na_ekranie(EKRAN + MENU))

    def test_po_wyjsciu_klawiatura_znika(self):
        self.strona.stukaj("0\r")
        self.strona.ekran(na_ekranie(BANER))
        self.strona.czekaj_az("return window.kolbrat.ended")
        self.assertEqual(self.driver.execute_script(
            "return [getComputedStyle(document.getElementById('klawiatura')).display, document.activeElement.id]"),
            ["none", "jeszcze"])


class NaMalymTelefonie(NaTelefonie):
    EKRAN_TELEFONU = (320, 568, 2)
    # Raised, it would leave no room for the game's text above the keypad.
    KLAWIATURA_SYSTEMOWA = None

    def test_nowy_ekran_widac_od_gory_a_pytanie_rundy_nad_klawiatura(self):
        for nazwa, szerokosc, wysokosc in (("portrait", 320, 568), ("landscape", 568, 320)):
            with self.subTest(nazwa):
                emuluj(self.driver, szerokosc, wysokosc, 2, dotyk=True)
                self.otworz(na_ekranie(BANER + MENU))
                self.assertTrue(self.widac("Witamy w Kolbrat"))
                self.strona.stukaj("1\r")
                self.strona.ekran(na_ekranie(otwarcie(1, 100)))
                self.assertTrue(self.widac("Spróbuj odgadnać"))

    def test_klawisz_po_wysokim_ekranie_pokazuje_kursor(self):
        # The menu, taller than the view, is shown from its top; a digit
        # tapped brings the cursor, with the digit, into view.
        self.assertTrue(self.widac("Witamy w Kolbrat"))
        self.strona.stukaj("1")
        self.assertTrue(self.po_klatce(KURSOR_W_WIDOKU))

    def test_nowy_ekran_od_gory_zostaje_gdy_telefon_sie_obraca(self):
        self.assertTrue(self.widac("Witamy w Kolbrat"))
        for szerokosc, wysokosc in ((568, 320), (320, 568)):
            emuluj(self.driver, szerokosc, wysokosc, 2, dotyk=True)
            self.assertTrue(self.widac("Witamy w Kolbrat"), (szerokosc, wysokosc))

    def widac(self, tekst):
        """Whether the line of the game's text holding tekst is within the
        game's view, above the keypad."""
        return self.po_klatce(WIDAC, tekst)


del TestStrony

if __name__ == "__main__":
    unittest.main()

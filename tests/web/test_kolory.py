# SPDX-License-Identifier: MIT
"""The page in the reader's colours: dark text on a light background in a
light scheme, light on black in a dark one, and legible with more contrast
asked for and with forced colours."""

import unittest

from ekrany import BANER, MENU, na_ekranie
from strona import TestStrony

# The text's, the background's and the cursor's colours, the hollow
# cursor's with the focus off the page's controls, and a keypad button's
# text and background, as sRGB triples; and how the "klawiatura" toggle
# marks its pressed state, pressed and not.
KOLORY = """
    const rgb = (kolor) => kolor.match(/[\\d.]+/g).slice(0, 3).map(Number);
    const styl = (id) => getComputedStyle(document.getElementById(id));
    const przycisk = getComputedStyle(document.querySelector('#klawiatura button'));
    document.activeElement.blur();
    const pusty = rgb(styl('kursor').boxShadow);
    document.getElementById('wpis').focus();
    const przelacznik = document.getElementById('systemowa');
    const znak = (wcisniety) => {
      przelacznik.setAttribute('aria-pressed', String(wcisniety));
      return getComputedStyle(przelacznik).textDecorationLine;
    };
    return {
      tekst: rgb(styl('gra').color), tlo: rgb(getComputedStyle(document.body).backgroundColor),
      kursor: rgb(styl('kursor').backgroundColor), kursor_pusty: pusty,
      przycisk: rgb(przycisk.color), tlo_przycisku: rgb(przycisk.backgroundColor),
      wcisniety: [znak(true), znak(false)],
    };"""


def jasnosc(kolor):
    """Relative luminance, as WCAG defines it."""
    def kanal(c):
        c /= 255
        return c / 12.92 if c <= 0.03928 else ((c + 0.055) / 1.055) ** 2.4
    r, g, b = map(kanal, kolor)
    return 0.2126 * r + 0.7152 * g + 0.0722 * b


def kontrast(a, b):
    jasny, ciemny = sorted((jasnosc(a), jasnosc(b)), reverse=True)
    return (jasny + 0.05) / (ciemny + 0.05)


# The media features emulated, and whether the text is the darker.
SCHEMATY = [
    ("light", [("prefers-color-scheme", "light")], True),
    ("dark", [("prefers-color-scheme", "dark")], False),
    ("light, more contrast", [("prefers-color-scheme", "light"), ("prefers-contrast", "more")], True),
    ("dark, more contrast", [("prefers-color-scheme", "dark"), ("prefers-contrast", "more")], False),
    ("forced colours", [("forced-colors", "active")], None),
    ("forced colours, dark", [("forced-colors", "active"), ("prefers-color-scheme", "dark")], None),
]


class Kolory(TestStrony):
    def test_schematy_czytelne(self):
        self.otworz(na_ekranie(BANER + MENU))
        for nazwa, cechy, ciemny_tekst in SCHEMATY:
            with self.subTest(nazwa):
                self.driver.execute_cdp_cmd("Emulation.setEmulatedMedia", {
                    "features": [{"name": cecha, "value": wartosc} for cecha, wartosc in cechy]})
                kolory = self.driver.execute_script(KOLORY)
                self.assertGreaterEqual(kontrast(kolory["tekst"], kolory["tlo"]), 7, kolory)
                self.assertGreaterEqual(kontrast(kolory["przycisk"], kolory["tlo_przycisku"]), 4.5, kolory)
                self.assertGreaterEqual(kontrast(kolory["kursor"], kolory["tlo"]), 4.5, kolory)
                self.assertGreaterEqual(kontrast(kolory["kursor_pusty"], kolory["tlo"]), 4.5, kolory)
                if ciemny_tekst is None:
                    self.assertEqual(kolory["kursor_pusty"], kolory["tekst"], "the system's text colour")
                # The toggle pressed: its label underlined, in the label's own
                # colour, which stands out from the button as the label does.
                self.assertEqual(kolory["wcisniety"], ["underline", "none"])
                if ciemny_tekst is not None:
                    self.assertEqual(jasnosc(kolory["tekst"]) < jasnosc(kolory["tlo"]), ciemny_tekst, kolory)


if __name__ == "__main__":
    unittest.main()

# SPDX-License-Identifier: MIT
"""What a real screen reader says: Orca, headless, reading the built page
in Chromium while the easy round is played with the guesses 101, 102, 0,
abc and 101, and the custom mode is asked for 11 seconds; and in Firefox
while a custom round of 1 to 1 is played to its hit, and the memory
mode's hint is wiped (orca/hear.sh). Its speech-dispatcher has Debian's
symbol preprocessing, so that what a player hears is what is spoken here;
the utterances below are what Orca hands to speech, before that step turns
symbols into words, and they are the same with it as without."""

import os
import socket
import subprocess
import unittest

from ekrany import MENU

SLUCHACZ = os.path.join(os.path.dirname(os.path.abspath(__file__)), "orca", "hear.sh")


def wolny_port():
    with socket.socket() as gniazdo:
        gniazdo.bind(("127.0.0.1", 0))
        return gniazdo.getsockname()[1]


# hear.sh's status when a part of its stack (the X server, the buses,
# Orca, the page's announcement) did not come up: no fault of the page's.
NIE_RUSZYLO = 3


def wypowiedzi(*czynnosci, przegladarka="chromium"):
    """Orca's utterances, in order, as it speaks them: without the word
    joiners that keep a hyphenated word on one line, which a voice does
    not pronounce, and without the log's label that Firefox says before
    each of its additions. A stack that did not come up is tried once
    more; a failure says what hear.sh said."""
    inna = subprocess.run(["pgrep", "-u", str(os.getuid()), "-x", "orca"], capture_output=True, text=True).stdout.split()
    if inna:
        # Orca will not start beside another of the same user, which may be
        # the player's own: that one is left alone.
        raise unittest.SkipTest("another Orca of this user runs (process %s)" % ", ".join(inna))
    for proba in range(2):
        port = wolny_port()
        srodowisko = dict(os.environ, PORT=str(port), LOADED_RE="Loading|Wczytywanie|Kolbrat", BROWSER=przegladarka)
        wynik = subprocess.run(["bash", SLUCHACZ, "-s", os.environ["KOLBRAT_STRONA"], "http://127.0.0.1:%d/" % port,
                                "3", *czynnosci], env=srodowisko, capture_output=True, text=True, timeout=150)
        if wynik.returncode != NIE_RUSZYLO:
            break
    if wynik.returncode != 0:
        raise AssertionError("hear.sh ended with status %d:\n%s" % (wynik.returncode, wynik.stderr))
    return [wiersz.split("\t", 2)[2].replace("\u2060", "").removeprefix(ETYKIETA)
            for wiersz in wynik.stdout.splitlines() if wiersz.split("\t")[1:2] == ["speak"]]


ETYKIETA = "Ekran gry "


def napisane(*wiersze):
    """Each line typed and Enter pressed, with time for Orca to speak."""
    return [czynnosc for wiersz in wiersze for czynnosc in ("type:" + wiersz, "key:Return", "sleep:3")]


class OrcaChromium(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.mowa = wypowiedzi(*napisane("1", "101", "102", "0", "abc", "101"))
        cls.wlasny = wypowiedzi(*napisane("5", "t", "11"))

    def test_menu_czytane_po_kolei_bez_kresek(self):
        menu = [w for w in self.mowa if "Witamy w Kolbrat" in w]
        self.assertEqual(len(menu), 1, self.mowa)
        miejsca = [menu[0].find(linia.strip()) for linia in MENU.split("\n") if linia.strip()]
        self.assertNotIn(-1, miejsca, menu[0])
        self.assertEqual(miejsca, sorted(miejsca), menu[0])
        self.assertTrue(menu[0].startswith("Kolbrat 0.3"), menu[0])
        self.assertEqual([w for w in self.mowa if "--" in w], [])

    def test_wpisane_klawisze_dochodza_do_gry_a_kazda_wskazowka_slychac_raz(self):
        odpowiedzi = [w for w in self.mowa if "Wylosowano" in w or "Niestety" in w]
        self.assertEqual(odpowiedzi, [
            "Kolbrat 0.3 Wylosowano liczbę z zakresu od 1 do 100!  Spróbuj odgadnać:",
            "101 Niestety, podana liczba jest za duża. Spróbuj jescze raz:",
            "102 Niestety, podana liczba jest za duża. Spróbuj jescze raz:",
            "0 Niestety, podana liczba jest za mała. Spróbuj jescze raz:",
            "101 Niestety, podana liczba jest za duża. Spróbuj jescze raz:",
        ])

    def test_odpowiedz_na_pytanie_bez_konca_wiersza_slychac_osobno(self):
        # The answer typed after "Wprowadź jeszcze raz: " and after the
        # seconds question, each on the question's line, then the reply.
        self.assertIn("101 Niestety, podana liczba jest za duża. Spróbuj jescze raz:", self.mowa)
        self.assertEqual([w for w in self.wlasny if "Tak dużo" in w],
                         ["11 No co ty? Tak dużo? Podaj liczbę sekund wstrzymania:"])


class OrcaFirefox(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        # A custom round of 1 to 1, its hints kept: a wrong guess, a
        # non-number and the hit; then the memory mode's hint, wiped after
        # two seconds.
        cls.mowa = wypowiedzi(*napisane("5", "n", "1", "1", "2", "abc", "1"), "key:x", "sleep:3",
                              *napisane("4", "20000"), "sleep:3", przegladarka="firefox")

    def test_runda_slychac_kazda_odpowiedz_raz(self):
        odpowiedzi = [w for w in self.mowa if "Niestety" in w or "dziesiątkowym" in w or "Brawo" in w]
        self.assertEqual(odpowiedzi, [
            "2 Niestety, podana liczba jest za duża. Spróbuj jescze raz:",
            "abc Czy wiesz, ze ta liczba ma być w systemie dziesiątkowym?  Wprowadź jeszcze raz:",
            "1 Brawo! Oto liczba twoich prób : 2!!!",
            "20000 Niestety, podana liczba jest za duża.",
        ], self.mowa)

    def test_zatarta_wskazowka_nie_wraca(self):
        # After the wipe, the screen's new text is heard, the hint never again.
        po = self.mowa[[i for i, w in enumerate(self.mowa) if w.startswith("20000 ")][-1] + 1:]
        self.assertTrue(any("Spróbuj jescze raz" in w for w in po), self.mowa)
        self.assertEqual([w for w in po if "za duża" in w], [])


if __name__ == "__main__":
    unittest.main()

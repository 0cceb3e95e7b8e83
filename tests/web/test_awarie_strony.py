# SPDX-License-Identifier: MIT
"""When the game cannot start: a file of the site missing on the server, or
a browser without WebAssembly. The player reads why, in Polish, where the
terminal would be."""

import unittest

from strona import Strona, TestStrony

BRAK_GRY = "Nie udało się wczytać gry (brak pliku kolbrat.wasm). Sprawdź połączenie z siecią i odśwież stronę."
BRAK_SKRYPTU = "Nie udało się wczytać gry (brak pliku %s). Sprawdź połączenie z siecią i odśwież stronę."
BEZ_WASM = ("Ta przeglądarka nie obsługuje WebAssembly, bez którego gra nie działa. "
            "Otwórz stronę w nowszej przeglądarce.")

KOMUNIKAT = """
    const blad = document.getElementById('blad');
    return !blad.hidden && document.getElementById('terminal').hidden && blad.textContent;"""


class BezGry(TestStrony):
    def sprawdz_konsole(self):
        # The browser reports the missing files itself; that is the case.
        self.driver.get_log("browser")

    def test_komunikat_zamiast_terminala(self):
        przypadki = [
            ("kolbrat.wasm", "", BRAK_GRY),
            ("kolbrat.js", "", BRAK_SKRYPTU % "kolbrat.js"),
            ("xterm.js", "", BRAK_SKRYPTU % "xterm.js"),
            ("", "delete window.WebAssembly;", BEZ_WASM),
        ]
        for brakuje, przed_strona, komunikat in przypadki:
            with self.subTest(brakuje or "WebAssembly"):
                self.serwer.brakujace = {brakuje}
                skrypt = self.driver.execute_cdp_cmd("Page.addScriptToEvaluateOnNewDocument", {"source": przed_strona})
                try:
                    self.strona = Strona(self.driver, self.serwer.adres)
                    self.assertEqual(self.strona.czekaj_az(KOMUNIKAT), komunikat)
                finally:
                    self.driver.execute_cdp_cmd("Page.removeScriptToEvaluateOnNewDocument", skrypt)


if __name__ == "__main__":
    unittest.main()

# SPDX-License-Identifier: MIT
"""The site served by Debian's nginx with web/nginx.conf, the configuration
the README gives hosts, its security-policy header among it: a whole
round, and the installed app's cases (aplikacja.py), redirects by a
server's return 301 included."""

import unittest

from aplikacja import START, Aplikacja
from ekrany import EKRAN, JAK_GRAC, MENU, na_ekranie, otwarcie
from gracz import zgaduj_na_ekranie
from strona import Nginx, Strona, TestStrony


class NaNginx(Aplikacja, TestStrony):
    SERWER = Nginx

    def test_cala_runda(self):
        self.otworz(START)
        self.strona.pisz("1\r")
        self.strona.ekran(na_ekranie(otwarcie(1, 100)))
        zgaduj_na_ekranie(self, self.strona, 1, 100)
        self.strona.pisz("x")
        self.strona.ekran(na_ekranie(EKRAN + MENU))
        # Every file as the configuration has it sent, compressed.
        naglowki = self.driver.execute_script(
            "return (async () => { const r = await fetch('kolbrat.wasm', {cache: 'no-store'});"
            " return [r.headers.get('Content-Type'), r.headers.get('Cache-Control'), r.headers.get('Vary')]; })()")
        self.assertEqual(naglowki, ["application/wasm", "no-cache", "Accept-Encoding"])

    def test_adres_bez_ukosnika_prowadzi_do_gry(self):
        # The folder's address without its slash, as a player types it.
        self.driver.get(self.serwer.adres.rstrip("/"))
        self.strona = Strona(self.driver, self.driver.current_url)
        self.assertEqual(self.driver.current_url, self.serwer.adres)
        self.strona.ekran(START)
        self.strona.pisz("6\r")
        self.strona.ekran(na_ekranie(EKRAN + JAK_GRAC))


if __name__ == "__main__":
    unittest.main()

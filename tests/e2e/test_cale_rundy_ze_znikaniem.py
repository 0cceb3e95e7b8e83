# SPDX-License-Identifier: MIT
import unittest

from ekrany import PAUZY
from gracz import zagraj_runde


class CaleRundyZeZnikaniem(unittest.TestCase):
    """The modes whose hints are wiped, each played to its end in real time:
    every hint stays for its time, then the screen is cleared down to the
    banner and the try-again line."""

    def test_tryb_pamieci_zaciera_wskazowki_po_dwoch_sekundach(self):
        zagraj_runde(self, "4", 10000, znikaja=True, po_czasie=PAUZY["pamiec"])

    def test_tryb_ukryty_zaciera_po_sekundzie_i_losuje_najwyzej_32768(self):
        liczba, _ = zagraj_runde(self, "19", 3000000, znikaja=True, po_czasie=PAUZY["ukryty"])
        self.assertLessEqual(liczba, 32768)


if __name__ == "__main__":
    unittest.main()

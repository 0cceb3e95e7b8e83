import time
import unittest

from ekrany import EKRAN, KONIEC, MENU, START
from gracz import otwarcie, zgaduj
from kolbrat import Sesja


class WlasnyTrybPrzezPotok(unittest.TestCase):
    def test_cala_sesja_od_pytan_do_trafienia(self):
        with Sesja() as gra:
            self.assertEqual(gra.czekaj(MENU), gra.koduj(START))
            pytania = (
                ("5", "Czy chcesz, żeby po jakimś czasie wskazówka znikała? t/n : "),
                ("t", "Podaj liczbę sekund wstrzymania: "),
                ("1", 'Wprowadź liczbę minimalną(Max 4294934528!, Min 0!)("x" w "Losowanie od 0 do x")\n'),
                ("10", 'Wprowadź liczbę maksymalną(Max 32777)("x" w "Losowanie od 10 do x")\n'),
            )
            for odpowiedz, pytanie in pytania:
                gra.pisz(odpowiedz + "\n")
                self.assertEqual(gra.czekaj(EKRAN + pytanie), gra.koduj(EKRAN + pytanie))
            gra.pisz("20\n")
            self.assertEqual(gra.czekaj("odgadnać: \n"), gra.koduj(otwarcie(10, 20)))
            poczatek = time.monotonic()
            _, proby = zgaduj(self, gra, 10, 20, znikaja=True, po_czasie=1)
            self.assertGreaterEqual(time.monotonic() - poczatek, proby - 1)
            self.assertEqual(gra.czekaj(MENU), gra.koduj(EKRAN + MENU))
            gra.pisz("0\n")
            self.assertEqual(gra.reszta(), (gra.koduj(KONIEC), 0))


if __name__ == "__main__":
    unittest.main()

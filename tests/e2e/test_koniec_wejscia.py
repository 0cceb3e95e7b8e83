import time
import unittest

from ekrany import DZIESIETNY, EKRAN, KONIEC, O_NAS, START
from gracz import otwarcie
from kolbrat import WINDOWS, Sesja

CZY_ZNIKA = EKRAN + "Czy chcesz, żeby po jakimś czasie wskazówka znikała? t/n : "
SEKUNDY = EKRAN + "Podaj liczbę sekund wstrzymania: "
DOLNA = EKRAN + 'Wprowadź liczbę minimalną(Max 4294934528!, Min 0!)("x" w "Losowanie od 0 do x")\n'
GORNA = EKRAN + 'Wprowadź liczbę maksymalną(Max 32768)("x" w "Losowanie od 1 do x")\n'


class KoniecWejscia(unittest.TestCase):
    """Wherever the input ends, the game ends at once: exit status 0, and
    nothing after the screen it was on but the closing clear and banner."""

    def sprawdz(self, gra, wejscie, ekran):
        gra.pisz(wejscie)
        self.assertEqual(gra.czekaj(START + ekran), gra.koduj(START + ekran))
        gra.bez_klawiatury()
        koniec = time.monotonic()
        self.assertEqual(gra.reszta(), (gra.koduj(KONIEC), 0))
        self.assertLess(time.monotonic() - koniec, 1)

    def test_przy_kazdym_odczycie(self):
        przypadki = (
            ("menu", "", ""),
            ("guess", "1\n", otwarcie(1, 100)),
            ("guess after a failed read", "1\nabc\n", otwarcie(1, 100) + DZIESIETNY),
            ("t/n", "5\n", CZY_ZNIKA),
            ("seconds", "5\nt\n", CZY_ZNIKA + SEKUNDY),
            ("lower bound", "5\nn\n", CZY_ZNIKA + EKRAN + DOLNA),
            ("upper bound", "5\nn\n1\n", CZY_ZNIKA + EKRAN + DOLNA + GORNA),
        )
        for nazwa, wejscie, ekran in przypadki:
            with self.subTest(nazwa), Sesja() as gra:
                self.sprawdz(gra, wejscie, ekran)

    @unittest.skipIf(WINDOWS, "a pseudo-terminal is no Windows console")
    def test_przy_klawiszu_gdy_terminal_znika(self):
        with Sesja(klawiatura=True) as gra:
            self.sprawdz(gra, "7\n", EKRAN + O_NAS)
            self.assertEqual(gra.odczytane, len(gra.zapis))


if __name__ == "__main__":
    unittest.main()

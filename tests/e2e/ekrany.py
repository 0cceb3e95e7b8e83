# SPDX-License-Identifier: MIT
"""Every text of the game as the player reads it, and builders for the
texts that carry numbers. The game's own texts are written here and in
tests/unit/oczekiwane.h alike: a change to one is a change to both."""

import itertools
import os
import re

# The project's version, from the one place it is written: project() of
# the source tree's CMakeLists.txt. The banner's "Kolbrat 0.3" and the
# other texts of the game are the game's own, and stay as they are.
with open(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "CMakeLists.txt"),
          encoding="utf-8") as _plik:
    PROJEKT = re.search(r"^project\(kolbrat VERSION (\S+) ", _plik.read(), re.M).group(1)

# The game's fixed pauses, in seconds, by name, from tests/pauzy: every wait
# for one is measured by it.
with open(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "pauzy"), encoding="utf-8") as _plik:
    PAUZY = {nazwa: int(ms) / 1000 for nazwa, ms in
             (wiersz.split() for wiersz in _plik if wiersz.strip() and not wiersz.startswith("#"))}

BANER = (
    "                            \n"
    "-------------------------------------------------------------------------------\n"
    "-------------------------------------------------------------------------------\n"
    "                       Kolbrat 0.3\n"
)

# Also in tests/unit/oczekiwane.h, for the unit tests.
MENU = (
    " Witamy w Kolbrat 0.3 RadarOzovero! Co chcesz zrobić? \n"
    "     1. Zagrać w tryb prosty(1 - 100)\n"
    "     2. Zagrać w tryb średni(1-1000)\n"
    "     3. Zagrać w tryb średnio zaawansowany(1-10000)\n"
    "     4. Zagrać w tryb ekstremalny(1-10000)(ćwiczy pamięć)\n"
    "     5. Zagrać w swój własny tryb!\n"
    "     6. Zobaczyć instrukcję grania w ta super gierkę\n"
    "     7. Zobaczyć, jaki super gościu zrobił tę exstra gierkę\n"
    "     8. Zobaczyć wersje poprzednie \n"
    "     0. Wyjść\n"
)

# The choices the menu takes without listing them: the hidden mode's. Also
# in tests/unit/oczekiwane.h.
UKRYTE_WYBORY = (19,)
_WYBORY = {int(numer) for numer in re.findall(r"^ +(\d+)\. ", MENU, re.M)}
# Numbers the menu does not take, for the cases of a wrong choice: the
# first past those it lists, and the first past every one it takes.
ZLE_WYBORY = (str(next(n for n in itertools.count(max(_WYBORY) + 1) if n not in UKRYTE_WYBORY)),
              str(max(_WYBORY | set(UKRYTE_WYBORY)) + 1))

# A cleared screen headed by the banner, as a pipe receives it.
EKRAN = "\f" + BANER

START = BANER + MENU
KONIEC = EKRAN

ZLY_WYBOR = "Zły wybór!\n"

DZIESIETNY = (
    "Czy wiesz, ze ta liczba ma być w systemie dziesiątkowym?\n"
    " Wprowadź jeszcze raz: "
)

JAK_GRAC = (
    "Ta gra polega na odgadnięciu wylosowanej przez komputer liczby. \n"
    " Oto instrukcja gry:\n"
    "    - W menu wybierz tryb gry, kieruj sie poziomem trudości np. ......(1-100) oznacza \n"
    " losowanie wsród liczb od 1 do 100. \n"
    " - Komputer od razu wylosuje liczbę z zakresu. Po napisaniu liczby, jeśli liczba jest taka\n"
    " sama, jak wylosowana wygrywasz. Jak twoja odpowiedz bedzie zła, dostaniesz\n"
    " wskazowkę, czy twoja odpowiedź byla za mała, czy za duża.\n"
    " - Uwaga, jest bonus! Badź dobry w ta grę to dasz radę!\n"
)

O_NAS = (
    'Witam, jestem Brindor, "Szefunio" grupy "Pandrel".\n'
    " Jestem programistą komputerowym. Ogólnie ja piszę programy reszta się nudzi.\n"
    " Pracuje nad kilkoma grami, więc nie mam czasu duęo. Mam nadzieję, że KIEDYŚ \n"
    " skończę je wszystkie.  Kiedy to ja niewiem.  Moi koledzy z grupy to: Jastrel i Mobart \n"
    " PS. Jesteśmy młodzi, bardzo młodzi, nasza nauczycielka od infy nie wie, co to język programowania :)."
)

WERSJE = (
    "Bierząca wersja : 0.29(RadarOzovero)\n"
    "Historia: \n"
    " -  0.1\n"
    "   - Jedna z najlepszych gier losowych pochodzących z Kralewa!!!\n"
    "   - Jeden tryb, losowanie od 1 do 1000! I na deser, możliwa podpowiedź!!! \n"
    " -   0.2(DELUXE)\n"
    "   - Pieć poziomów trudności \n"
    "   - Uruchamianie gry na HASŁO!\n"
    " -   0.28(SUPERDELUXE)(Nie wypuszczono)\n"
    "   - Polskie litery! \n"
    "   - Naprawiono tryby, jest aż sześć! \n"
    "   - Instrukcja obsługi! \n"
    " -   0.29(0.3)(RadarOzovero)(Teraźniejszość)\n"
    "   - Możliwość spróbowania sił na swoim własnym trybie!!!\n"
    "   - Dodana historia trybów!!!\n"
)

ZA_DUZA = "Niestety, podana liczba jest za duża.\n"
ZA_MALA = "Niestety, podana liczba jest za mała.\n"
PONOWNIE = "Spróbuj jescze raz: \n"
BONUS = (
    'BONUS: Masz bonus! Jak napiszesz w "MENU" liczbe 19, wlaczy sie super trudny\n'
    " tryb!  1-300000, jedna sekunda na zobaczenie wskazowki!\n"
)

# The command line's usage and version, as the console shows them.
UZYCIE = (
    "Użycie: kolbrat [OPCJA]\n"
    "Gra w zgadywanie liczb na konsolę tekstową; bez opcji zaczyna się gra.\n"
    "\n"
    "  -h, --help  ten opis\n"
    "  --version   wersja gry i jej licencja\n"
)
UZYCIE_WINDOWS = (
    "Użycie: kolbrat [OPCJA]\n"
    "Gra w zgadywanie liczb na konsolę tekstową; bez opcji zaczyna się gra.\n"
    "\n"
    "  -h, --help, /?  ten opis\n"
    "  --version       wersja gry i jej licencja\n"
)
WERSJA = (
    "kolbrat %s\n" % PROJEKT +
    "Copyright (c) 2026 The Kolbrat developers\n"
    "Licencja MIT: grę wolno używać, kopiować, zmieniać i rozpowszechniać;\n"
    "nie ma na nią żadnej gwarancji.\n"
)

CZY_ZNIKA = EKRAN + "Czy chcesz, żeby po jakimś czasie wskazówka znikała? t/n : "
SEKUNDY = EKRAN + "Podaj liczbę sekund wstrzymania: "
# The seconds refused, and a bound outside its range; each is followed by
# its question again.
TAK_DUZO = "No co ty? Tak dużo?\n"
TAK_MALO = "No co ty? Tak mało?\n"
POZA_ZAKRESEM = "Liczba jest z poza zakresu!!!\n"
# After "n" at the t/n question the seconds screen is only cleared: EKRAN alone.


def otwarcie(minimum, maksimum):
    """A round's screen as it opens."""
    return EKRAN + "Wylosowano liczbę z zakresu od %d do %d!\n Spróbuj odgadnać: \n" % (minimum, maksimum)


def brawo(proby):
    return "Brawo! Oto liczba twoich prób : %d!!!\n" % proby


def dolna(wpis=0):
    """The lower-bound question, showing the last entry (0 before the first)."""
    return 'Wprowadź liczbę minimalną(Max 4294934528!, Min 0!)("x" w "Losowanie od %d do x")\n' % wpis


def gorna(minimum):
    """The upper-bound question for a lower bound."""
    return 'Wprowadź liczbę maksymalną(Max %d)("x" w "Losowanie od %d do x")\n' % (minimum + 32767, minimum)


def kursor_po(tekst):
    """Where the cursor stands after tekst, written from the top of a
    cleared screen in lines shorter than the screen: its row and column."""
    wiersze = tekst.split("\n")
    return len(wiersze) - 1, len(wiersze[-1])


def na_ekranie(tekst, kolumny=80, wysokosc=25):
    """The rows a terminal of 80 columns by 25 rows shows for a text as a pipe
    receives it: a form feed clears the screen, a line longer than a row goes
    on in the next one, and the top rows scroll away once the screen is full.
    Trailing spaces, which nobody sees, and empty rows at the bottom are left
    off."""
    wiersze = []
    for linia in tekst.rsplit("\f", 1)[-1].split("\n"):
        wiersze += [linia[i:i + kolumny] for i in range(0, max(len(linia), 1), kolumny)]
    return przytnij(wiersze[-wysokosc:])


def przytnij(wiersze):
    """Rows as the player reads them: without trailing spaces, which nobody
    sees, and without the empty rows at the bottom."""
    wiersze = [wiersz.rstrip(" ") for wiersz in wiersze]
    while wiersze and not wiersze[-1]:
        wiersze.pop()
    return wiersze

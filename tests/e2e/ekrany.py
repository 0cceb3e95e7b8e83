"""The game's screens as the player reads them."""

BANER = (
    "                            \n"
    "-------------------------------------------------------------------------------\n"
    "-------------------------------------------------------------------------------\n"
    "                       Kolbrat 0.3\n"
)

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

# A cleared screen headed by the banner, as a pipe receives it.
EKRAN = "\f" + BANER

START = BANER + MENU
KONIEC = EKRAN

ZLY_WYBOR = "Zły wybór!\n"

DZIESIETNY = (
    "Czy wiesz, ze ta liczba ma być w systemie dziesiątkowym?\n"
    " Wprowadź jeszcze raz: "
)

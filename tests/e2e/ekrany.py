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

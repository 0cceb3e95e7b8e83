# SPDX-License-Identifier: MIT
"""A player who halves the range on every hint, and checks every screen."""

from ekrany import (BONUS, EKRAN, KONIEC, MENU, PONOWNIE, START, ZA_DUZA, ZA_MALA,
                    brawo, na_ekranie, otwarcie)
from kolbrat import Sesja


def do_klawisza(gra):
    """On the terminal: from the menu to the how-to-play screen, once the
    game waits there for a key. The screen is read to its last line end,
    in whatever character set the terminal has: one it hands over late
    would be taken for what the game wrote at the key wait."""
    gra.pisz("6\r")
    gra.czekaj("to dasz rad")
    gra.czekaj("!\r\n")
    gra.w_surowym_trybie()


def zostaje_po_rundzie(proby, maksimum):
    """What follows the count: the bonus for a good round on a menu range."""
    return BONUS if proby <= 4 and maksimum in (100, 1000, 10000) else ""


def zgaduj(test, gra, minimum, maksimum, znikaja=False, po_czasie=None):
    """Plays the round that has just opened to its end by bisection. Every
    hint must be exact and, with vanishing hints, followed by a cleared screen
    after the pause of po_czasie seconds. Returns the number and the attempts."""
    dol, gora, proby = minimum, maksimum, 0
    while True:
        strzal = (dol + gora) // 2
        proby += 1
        gra.pisz("%d\n" % strzal)
        odpowiedz = gra.czekaj("!!!\n" if dol == gora else "\n")
        if odpowiedz == gra.koduj(brawo(proby)):
            return strzal, proby
        test.assertIn(odpowiedz, (gra.koduj(ZA_DUZA), gra.koduj(ZA_MALA)))
        if znikaja:
            test.assertEqual(gra.cisza(po_czasie - 0.25), b"", "the hint was wiped too early")
            test.assertEqual(gra.czekaj(PONOWNIE, limit=2), gra.koduj(EKRAN + PONOWNIE))
        else:
            test.assertEqual(gra.czekaj(PONOWNIE), gra.koduj(PONOWNIE))
        if odpowiedz == gra.koduj(ZA_DUZA):
            gora = strzal - 1
        else:
            dol = strzal + 1
        test.assertLessEqual(dol, gora, "the hints contradict each other")


def zgaduj_na_ekranie(test, gra, minimum, maksimum, tekst=None, proby=0):
    """The same player on a terminal, reading the hints off the rendered
    screen of a round whose hints stay: each guess is echoed where it was
    typed, its hint and the try-again line under it. tekst is what the round
    has shown so far, after proby attempts (by default: its opening).
    Returns the number and the attempts; the round's last screen, with the
    count, is then shown."""
    dol, gora = minimum, maksimum
    tekst = tekst or otwarcie(minimum, maksimum)
    while True:
        strzal = (dol + gora) // 2
        proby += 1
        gra.pisz("%d\r" % strzal)
        tekst += "%d\n" % strzal
        koniec = brawo(proby) + zostaje_po_rundzie(proby, maksimum)
        moznosci = {odpowiedz: na_ekranie(tekst + odpowiedz)
                    for odpowiedz in (ZA_DUZA + PONOWNIE, ZA_MALA + PONOWNIE, koniec)}
        odpowiedz = gra.ktory_ekran(moznosci)
        if odpowiedz == koniec:
            return strzal, proby
        tekst += odpowiedz
        if odpowiedz.startswith(ZA_DUZA):
            gora = strzal - 1
        else:
            dol = strzal + 1
        test.assertLessEqual(dol, gora, "the hints contradict each other")


def zagraj_runde(test, wybor, maksimum, znikaja=False, po_czasie=None, **sesja):
    """A whole game through a pipe: the menu, one round of the chosen mode
    over 1..maksimum played to its end, the menu again and choice 0. The
    session is made with the arguments given."""
    with Sesja(**sesja) as gra:
        test.assertEqual(gra.czekaj(MENU), gra.koduj(START))
        gra.pisz(wybor + "\n")
        test.assertEqual(gra.czekaj("odgadnać: \n"), gra.koduj(otwarcie(1, maksimum)))
        liczba, proby = zgaduj(test, gra, 1, maksimum, znikaja, po_czasie)
        test.assertGreaterEqual(liczba, 1)
        test.assertLessEqual(liczba, maksimum)
        test.assertEqual(gra.czekaj(MENU), gra.koduj(zostaje_po_rundzie(proby, maksimum) + EKRAN + MENU))
        gra.pisz("0\n")
        test.assertEqual(gra.reszta(), (gra.koduj(KONIEC), 0))
        return liczba, proby

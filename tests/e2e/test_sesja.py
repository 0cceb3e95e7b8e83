# SPDX-License-Identifier: MIT
"""The tests' own terminal holds up as a player's does: what a command
leaves running in it, as wine leaves the game and its console behind cmd,
is not cut off when the command ends."""

import signal
import unittest

from kolbrat import TERMINAL, Sesja

TYTUL = r'printf "\033]0;po\007"'


class TerminalJakPowloki(unittest.TestCase):
    def test_terminal_trzymany_do_konca_calego_zadania(self):
        for nazwa, skrypt, status in (
                ("what the command leaves behind writes after its end", "(sleep 0.3; %s) & exit 3" % TYTUL, 3),
                ("a command ended by a signal", "%s; kill -TERM $$" % TYTUL, -signal.SIGTERM)):
            with self.subTest(nazwa), Sesja(TERMINAL, polecenie=["sh", "-c", skrypt], przywodca=True) as sesja:
                self.assertEqual(sesja.reszta()[1], status)
                self.assertEqual(sesja.widok.tytul(), "po")


if __name__ == "__main__":
    unittest.main()

// SPDX-License-Identifier: MIT
// Console services: everything the game asks of the console beside the
// standard streams. Each platform has one implementation file, chosen by the
// build (POSIX, Windows, and a web page); the game's own files never ask
// which platform they are on.
#pragma once

#include <cstdint>
#include <string>

// Takes over the standard streams and the console before the first text:
// on a terminal or console the code page 852 letters are shown as the
// letters themselves; into a pipe or file they go as they are.
void przygotujKonsole();
// Gives the console back as it was found: its mode, the window title from
// before the game, pending output. On POSIX the same happens when SIGINT,
// SIGTERM, SIGHUP or SIGQUIT ends the game; on Windows, on Ctrl-C,
// Ctrl-Break and the window closing; a web page gets its tab's title back
// and takes no more keys. Returns the exit status: 0, or 1
// after standard input failed (its end, and a terminal that hung up, are no
// failure), which it then says on standard error. A write that fails ends
// the game at once, with status 1 and a line on standard error; but what is
// written to a terminal that has hung up is dropped without a word.
int zamknijKonsole();

// Blank screen, cursor top left; a form feed into a pipe or file, or on a
// POSIX terminal that takes no control sequences (TERM dumb, empty or
// unset); an empty view in a web page.
void wyczyscEkran();
// Waits for one key, neither echoed nor followed by Enter, and takes all of
// it (an arrow is one key); returns at once when input is no keyboard. On
// POSIX a terminal that goes away marks standard input as ended, so the game
// winds down; a Windows console that goes away ends the game itself.
void czekajNaKlawisz();
// Waits that many milliseconds, reading and writing nothing. On a POSIX
// terminal what was typed meanwhile, which the terminal echoed and the
// clear that follows wipes, is thrown away as the pause ends: the game
// reads only what the player saw.
void pauza(int milisekundy);
// The window title, set once at start; zamknijKonsole gives the old one back.
void ustawTytul(const char* tytul);

// A message of the command line, in code page 852, on standard output or
// (naBledy) standard error, with the letters as the platform shows them;
// the console is not taken over for it. False when it could not be written.
bool napiszKomunikat(const std::string& cp852, bool naBledy);
// The platform's own way to ask a console program for help, beside -h and
// --help: "/?" on Windows; nullptr elsewhere.
extern const char* const pomocPlatformy;

// Calendar time in whole seconds: the seed of every round.
std::uint32_t sekundyTeraz();

// SPDX-License-Identifier: MIT
#pragma once

// Writes the menu, reads one choice and runs it. Returns 1 when the game is
// to end (choice 0, or the input has ended), 0 otherwise.
int menu();

// The whole game from the title to the last banner; main's body, callable
// from a test.
void gra();

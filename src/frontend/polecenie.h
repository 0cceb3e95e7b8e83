// SPDX-License-Identifier: MIT
// The command line: no argument is the game; --help, -h (and the platform's
// own way to ask, as /? on Windows) the usage; --version the version and the
// licence; anything else a mistake.
#pragma once

// Does what the arguments ask for, when that is not the game, before the
// console is taken over: returns the exit status (0 after the usage or the
// version on standard output, 2 after the usage on standard error, 1 when
// that could not be written), or -1 to play.
int odpowiedzNaPolecenie(int argc, const char* const* argv);

// SPDX-License-Identifier: MIT
// The console double the unit tests link instead of a platform's console:
// clears written as form feeds, as into a pipe; key waits and pauses
// recorded, never waited for; a clock that stands still.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace testowa {

// How the console stands for a run.
struct Konsola {
    // The clock, in seconds: seed 12345 draws 7584 first.
    std::uint32_t zegar = 12345;
    // Key waits find the keyboard gone, as when the terminal is closed.
    bool bezKlawiatury = false;
};

// What the last run did: "klawisz" for every key wait, "pauza N" for every
// pause of N ms.
extern std::vector<std::string> zdarzenia;
// The command line's messages, on standard output and on standard error.
extern std::string wyjscie;
extern std::string bledy;

// Runs one piece of the game on the given input, on a console set up afresh
// as given, and returns all it wrote.
std::string uruchom(const std::string& wejscie, const std::function<void()>& dzialanie, Konsola konsola = {});

// A text as the player reads it, in the game's own code page 852 bytes.
std::string cp852(const std::string& utf8);

} // namespace testowa

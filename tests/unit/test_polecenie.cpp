// SPDX-License-Identifier: MIT
// What each command line does; the texts themselves, as each platform
// writes them, are checked against the built program end to end.
#include "konsola_testowa.h"

#include "frontend/polecenie.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

enum Odpowiedz {
    graj,
    pomoc,
    wersja,
    blad,
};

struct Przypadek {
    std::vector<const char*> argumenty;
    Odpowiedz odpowiedz;
    // For a mistake: the message, as the player reads it.
    const char* bledy = "";
};

int odpowiedz(const std::vector<const char*>& argumenty)
{
    testowa::wyjscie.clear();
    testowa::bledy.clear();
    return odpowiedzNaPolecenie(static_cast<int>(argumenty.size()), argumenty.data());
}

std::string komunikat(const char* tekst)
{
    return testowa::cp852(std::string(tekst) + "\nOpis opcji: kolbrat --help\n");
}

TEST(Polecenie, OpcjeJakGetoptLongAPomylkaNazwana)
{
    ASSERT_EQ(odpowiedz({"kolbrat", "--help"}), 0);
    const std::string uzycie = testowa::wyjscie;
    ASSERT_EQ(uzycie.rfind(testowa::cp852("Użycie: kolbrat"), 0), 0u) << uzycie;

    const std::vector<Przypadek> przypadki = {
        {{"kolbrat"}, graj},
        // "--" ends the options, so nothing is left to answer.
        {{"kolbrat", "--"}, graj},
        {{"kolbrat", "--help"}, pomoc},
        {{"kolbrat", "-h"}, pomoc},
        {{"kolbrat", "--he"}, pomoc},
        {{"kolbrat", "--version"}, wersja},
        {{"kolbrat", "--vers"}, wersja},
        {{"kolbrat", "--v"}, wersja},
        // The first one asked for is answered.
        {{"kolbrat", "--help", "--version"}, pomoc},
        {{"kolbrat", "--version", "-h"}, wersja},
        {{"kolbrat", "-x"}, blad, "kolbrat: nieznana opcja \"-x\""},
        {{"kolbrat", "-hx"}, blad, "kolbrat: nieznana opcja \"-x\""},
        {{"kolbrat", "--foo"}, blad, "kolbrat: nieznana opcja \"--foo\""},
        {{"kolbrat", "--help=tak"}, blad, "kolbrat: opcja nie przyjmuje argumentu \"--help=tak\""},
        {{"kolbrat", "--vers=1"}, blad, "kolbrat: opcja nie przyjmuje argumentu \"--vers=1\""},
        {{"kolbrat", "--foo=1"}, blad, "kolbrat: nieznana opcja \"--foo=1\""},
        {{"kolbrat", "foo"}, blad, "kolbrat: zbędny argument \"foo\""},
        {{"kolbrat", ""}, blad, "kolbrat: zbędny argument \"\""},
        {{"kolbrat", "--help", "foo"}, blad, "kolbrat: zbędny argument \"foo\""},
        // Options end at the first argument, as POSIX has them: no option
        // after it is looked at.
        {{"kolbrat", "foo", "--bad"}, blad, "kolbrat: zbędny argument \"foo\""},
        {{"kolbrat", "foo", "--help"}, blad, "kolbrat: zbędny argument \"foo\""},
        {{"kolbrat", "--", "--help"}, blad, "kolbrat: zbędny argument \"--help\""},
        // What the shell passes on in its own character set, or to steer a
        // terminal, is not written back as it is.
        {{"kolbrat", "g\xc3\xb3ra\x1b[2J"}, blad, "kolbrat: zbędny argument \"g??ra?[2J\""},
        // Windows' own way to ask is no option elsewhere.
        {{"kolbrat", "/?"}, blad, "kolbrat: zbędny argument \"/?\""},
    };
    for (const Przypadek& przypadek : przypadki) {
        SCOPED_TRACE(przypadek.argumenty.size() > 1 ? przypadek.argumenty[1] : "(none)");
        const int status = odpowiedz(przypadek.argumenty);
        switch (przypadek.odpowiedz) {
        case graj:
            EXPECT_EQ(status, -1);
            EXPECT_EQ(testowa::wyjscie + testowa::bledy, "");
            break;
        case pomoc:
            EXPECT_EQ(status, 0);
            EXPECT_EQ(testowa::wyjscie, uzycie);
            EXPECT_EQ(testowa::bledy, "");
            break;
        case wersja:
            EXPECT_EQ(status, 0);
            EXPECT_EQ(testowa::wyjscie.rfind("kolbrat " KOLBRAT_WERSJA "\nCopyright (c) 2026 The Kolbrat developers\n", 0), 0u);
            EXPECT_EQ(testowa::bledy, "");
            break;
        case blad:
            EXPECT_EQ(status, 2);
            EXPECT_EQ(testowa::wyjscie, "");
            EXPECT_EQ(testowa::bledy, komunikat(przypadek.bledy));
            break;
        }
    }
}

} // namespace

// SPDX-License-Identifier: MIT
// What each command line does; the texts themselves, as each platform
// writes them, are checked against the built program end to end.
#include "konsola_testowa.h"

#include "frontend/polecenie.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

enum Odpowiedz { graj, pomoc, wersja, blad };

struct Przypadek {
    std::vector<const char*> argumenty;
    Odpowiedz odpowiedz;
};

int odpowiedz(const std::vector<const char*>& argumenty)
{
    testowa::wyjscie.clear();
    testowa::bledy.clear();
    return odpowiedzNaPolecenie(static_cast<int>(argumenty.size()), argumenty.data());
}

TEST(Polecenie, PomocWersjaBladAlboGraTylkoBezArgumentow)
{
    ASSERT_EQ(odpowiedz({"kolbrat", "--help"}), 0);
    const std::string uzycie = testowa::wyjscie;
    ASSERT_EQ(uzycie.rfind(testowa::cp852("Użycie: kolbrat"), 0), 0u) << uzycie;

    const std::vector<Przypadek> przypadki = {
        {{"kolbrat"}, graj},
        {{"kolbrat", "--help"}, pomoc},
        {{"kolbrat", "-h"}, pomoc},
        {{"kolbrat", "--version"}, wersja},
        {{"kolbrat", "foo"}, blad},
        {{"kolbrat", ""}, blad},
        {{"kolbrat", "--versio"}, blad},
        {{"kolbrat", "--help", "--version"}, blad},
        // Windows' own way to ask is no option elsewhere.
        {{"kolbrat", "/?"}, blad},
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
            EXPECT_EQ(testowa::wyjscie.rfind("kolbrat 0.3\nCopyright (c) 2026 The Kolbrat developers\n", 0), 0u);
            EXPECT_EQ(testowa::bledy, "");
            break;
        case blad:
            EXPECT_EQ(status, 2);
            EXPECT_EQ(testowa::wyjscie, "");
            EXPECT_EQ(testowa::bledy, uzycie);
            break;
        }
    }
}

} // namespace

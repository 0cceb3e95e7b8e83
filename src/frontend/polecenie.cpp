// SPDX-License-Identifier: MIT
#include "polecenie.h"

#include "konsola/konsola.h"
#include "litery.h"

#include <cstring>
#include <getopt.h>
#include <sstream>
#include <string>

namespace {

std::string uzycie()
{
    const std::string pomoc = pomocPlatformy == nullptr ? "" : std::string(", ") + pomocPlatformy;
    std::ostringstream tekst;
    tekst << "U" << char(pl::z) << "ycie: kolbrat [OPCJA]\n";
    tekst << "Gra w zgadywanie liczb na konsol" << char(pl::e) << " tekstow" << char(pl::a)
          << "; bez opcji zaczyna si" << char(pl::e) << " gra.\n\n";
    tekst << "  -h, --help" << pomoc << "  ten opis\n";
    tekst << "  --version" << std::string(pomoc.size() + 3, ' ') << "wersja gry i jej licencja\n";
    return tekst.str();
}

std::string wersja()
{
    std::ostringstream tekst;
    tekst << "kolbrat " << KOLBRAT_WERSJA << "\n";
    tekst << "Copyright (c) 2026 The Kolbrat developers\n";
    tekst << "Licencja MIT: gr" << char(pl::e) << " wolno u" << char(pl::z) << "ywa" << char(pl::c) << ", kopiowa" << char(pl::c)
          << ", zmienia" << char(pl::c) << " i rozpowszechnia" << char(pl::c) << ";\n";
    tekst << "nie ma na ni" << char(pl::a) << " " << char(pl::z) << "adnej gwarancji.\n";
    return tekst.str();
}

std::string zbedny()
{
    return std::string("zb") + char(pl::e) + "dny argument";
}

// A mistake of the command line, named, and where to read about it: the
// option that asks for the usage.
int blad(const std::string& co, const char* argument, const char* pomoc = "--help")
{
    std::string nazwa;
    // Printable ASCII only: the argument is in the shell's character set,
    // and a control character in it would reach the terminal.
    for (const char* znak = argument; *znak != '\0'; ++znak)
        nazwa += (*znak >= ' ' && *znak <= '~') ? *znak : '?';
    std::ostringstream tekst;
    tekst << "kolbrat: " << co << " \"" << nazwa << "\"\n";
    tekst << "Opis opcji: kolbrat " << pomoc << "\n";
    napiszKomunikat(tekst.str(), true);
    return 2;
}

// The option that getopt_long has just turned down, as the player typed it:
// a long one whole, a short one as its letter (it may stand in a group);
// a long one it knows was given an argument.
int odrzucona(const char* const* argv)
{
    const char* argument = argv[optind - 1];
    if (std::strncmp(argument, "--", 2) != 0 && optopt != 0)
        return blad("nieznana opcja", (std::string("-") + static_cast<char>(optopt)).c_str());
    if (optopt != 0)
        return blad("opcja nie przyjmuje argumentu", argument);
    return blad("nieznana opcja", argument);
}

} // namespace

int odpowiedzNaPolecenie(int argc, const char* const* argv)
{
    if (argc <= 1)
        return -1;
    // The platform's own way to ask, and its other options, which the game
    // has not.
    if (pomocPlatformy != nullptr && std::strcmp(argv[1], pomocPlatformy) == 0) {
        if (argc > 2)
            return blad(zbedny(), argv[2], pomocPlatformy);
        return napiszKomunikat(uzycie(), false) ? 0 : 1;
    }
    if (pomocPlatformy != nullptr && argv[1][0] == pomocPlatformy[0])
        return blad("nieznana opcja", argv[1], pomocPlatformy);
    static const option opcje[] = {
        {"help", no_argument, nullptr, 'h'},
        {"version", no_argument, nullptr, 'V'},
        {nullptr, 0, nullptr, 0},
    };
    // From the first argument again, quietly (the mistakes are said here),
    // taking the options before the first other argument, as POSIX has it.
    optind = 0;
    opterr = 0;
    int odpowiedz = 0;
    for (int opcja; (opcja = getopt_long(argc, const_cast<char* const*>(argv), "+h", opcje, nullptr)) != -1;) {
        if (opcja == '?')
            return odrzucona(argv);
        // The first that asks for something is answered, as GNU programs do.
        if (odpowiedz == 0)
            odpowiedz = opcja;
    }
    if (optind < argc)
        return blad(zbedny(), argv[optind]);
    if (odpowiedz == 'h')
        return napiszKomunikat(uzycie(), false) ? 0 : 1;
    if (odpowiedz == 'V')
        return napiszKomunikat(wersja(), false) ? 0 : 1;
    return -1;
}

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

// A mistake of the command line, named, and where to read about it.
int blad(const std::string& co, const char* argument)
{
    std::string nazwa;
    // Printable ASCII only: the argument is in the shell's character set,
    // and a control character in it would reach the terminal.
    for (const char* znak = argument; *znak != '\0'; ++znak)
        nazwa += (*znak >= ' ' && *znak <= '~') ? *znak : '?';
    std::ostringstream tekst;
    tekst << "kolbrat: " << co << " \"" << nazwa << "\"\n";
    tekst << "Opis opcji: kolbrat --help\n";
    napiszKomunikat(tekst.str(), true);
    return 2;
}

// The option that getopt_long has just turned down, as the player typed it:
// a long one whole, a short one as its letter (it may stand in a group).
std::string odrzucona(const char* const* argv)
{
    const char* argument = argv[optind - 1];
    if (optopt == 0 || std::strncmp(argument, "--", 2) == 0)
        return argument;
    return std::string("-") + static_cast<char>(optopt);
}

} // namespace

int odpowiedzNaPolecenie(int argc, const char* const* argv)
{
    if (argc <= 1)
        return -1;
    if (argc == 2 && pomocPlatformy != nullptr && std::strcmp(argv[1], pomocPlatformy) == 0)
        return napiszKomunikat(uzycie(), false) ? 0 : 1;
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
            return blad("nieznana opcja", odrzucona(argv).c_str());
        // The first that asks for something is answered, as GNU programs do.
        if (odpowiedz == 0)
            odpowiedz = opcja;
    }
    if (optind < argc)
        return blad(std::string("zb") + char(pl::e) + "dny argument", argv[optind]);
    if (odpowiedz == 'h')
        return napiszKomunikat(uzycie(), false) ? 0 : 1;
    if (odpowiedz == 'V')
        return napiszKomunikat(wersja(), false) ? 0 : 1;
    return -1;
}

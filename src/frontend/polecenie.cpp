// SPDX-License-Identifier: MIT
#include "polecenie.h"

#include "konsola.h"
#include "litery.h"

#include <cstring>
#include <sstream>
#include <string>

namespace {

std::string uzycie()
{
    const std::string pomoc = pomocPlatformy == nullptr ? "" : std::string(", ") + pomocPlatformy;
    std::ostringstream tekst;
    tekst << "U" << char(z) << "ycie: kolbrat [OPCJA]\n";
    tekst << "Gra w zgadywanie liczb na konsol" << char(e) << " tekstow" << char(a)
          << "; bez opcji zaczyna si" << char(e) << " gra.\n\n";
    tekst << "  -h, --help" << pomoc << "  ten opis\n";
    tekst << "  --version" << std::string(pomoc.size() + 3, ' ') << "wersja gry i jej licencja\n";
    return tekst.str();
}

std::string wersja()
{
    std::ostringstream tekst;
    tekst << "kolbrat 0.3\n";
    tekst << "Copyright (c) 2026 The Kolbrat developers\n";
    tekst << "Licencja MIT: gr" << char(e) << " wolno u" << char(z) << "ywa" << char(c) << ", kopiowa" << char(c)
          << ", zmienia" << char(c) << " i rozpowszechnia" << char(c) << ";\n";
    tekst << "nie ma na ni" << char(a) << " " << char(z) << "adnej gwarancji.\n";
    return tekst.str();
}

bool prosiOPomoc(const char* argument)
{
    return std::strcmp(argument, "--help") == 0 || std::strcmp(argument, "-h") == 0
        || (pomocPlatformy != nullptr && std::strcmp(argument, pomocPlatformy) == 0);
}

} // namespace

int odpowiedzNaPolecenie(int argc, const char* const* argv)
{
    if (argc <= 1)
        return -1;
    if (argc == 2 && prosiOPomoc(argv[1]))
        return napiszKomunikat(uzycie(), false) ? 0 : 1;
    if (argc == 2 && std::strcmp(argv[1], "--version") == 0)
        return napiszKomunikat(wersja(), false) ? 0 : 1;
    napiszKomunikat(uzycie(), true);
    return 2;
}

// SPDX-License-Identifier: MIT
#include "komunikaty.h"

#include "litery.h"

#include <sstream>

std::string nieMoznaCzytac()
{
    std::ostringstream tekst;
    // The cast makes the stream write one byte; an integer would come out as digits.
    tekst << "nie mo" << char(z) << "na czyta" << char(c) << " standardowego wej" << char(s) << "cia";
    return tekst.str();
}

std::string nieMoznaPisac()
{
    std::ostringstream tekst;
    // A fragment with no line end, for the caller to finish.
    tekst << "nie mo" << char(z) << "na pisa" << char(c) << " na standardowe wyj" << char(s) << "cie";
    return tekst.str();
}

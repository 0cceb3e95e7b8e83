// SPDX-License-Identifier: MIT
#include "komunikaty.h"

#include "frontend/litery.h"

#include <sstream>

std::string nieMoznaCzytac()
{
    std::ostringstream tekst;
    // Each cast puts in a single byte, as the conversion from code page 852 expects.
    tekst << "nie mo" << char(pl::z) << "na czyta" << char(pl::c) << " standardowego wej" << char(pl::s) << "cia";
    return tekst.str();
}

std::string nieMoznaPisac()
{
    std::ostringstream tekst;
    // No line end here: powiedzOBledzie goes on with a colon and the reason.
    tekst << "nie mo" << char(pl::z) << "na pisa" << char(pl::c) << " na standardowe wyj" << char(pl::s) << "cie";
    return tekst.str();
}

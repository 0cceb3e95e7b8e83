// SPDX-License-Identifier: MIT
// What a console says on standard error when a standard stream fails, after
// "kolbrat: " and before the system's reason; in code page 852.
#pragma once

#include <string>

std::string nieMoznaCzytac();
std::string nieMoznaPisac();

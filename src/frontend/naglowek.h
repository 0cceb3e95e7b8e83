// SPDX-License-Identifier: MIT
#pragma once

// The banner that heads every screen; with argument 1 the screen is cleared
// first.
void naglowek(int czysc);

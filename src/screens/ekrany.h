// SPDX-License-Identifier: MIT
#pragma once

// The information screens: a fixed text, then a key press back to the menu.
void JakGrac();
void ONas();
void WersjePoprzednie();

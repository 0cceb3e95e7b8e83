// SPDX-License-Identifier: MIT
// The Polish letters the game writes, as code page 852 bytes. A letter is
// written as char(pl::constant): exactly one byte reaches the output.
#pragma once

// In a namespace of their own, so that no local name (a c, an n) can hide
// one: char(pl::c) is always ć.
namespace pl {

constexpr int z = 190; // ż
constexpr int e = 169; // ę
constexpr int l = 136; // ł
constexpr int a = 165; // ą
constexpr int s = 152; // ś
constexpr int c = 134; // ć
constexpr int n = 228; // ń
constexpr int x = 171; // ź
constexpr int S = 151; // Ś
constexpr int o = 162; // ó
constexpr int L = 157; // Ł

} // namespace pl

// The bare letter that stands in for a Polish one where the terminal's
// character set lacks it; '?' for any other byte above ASCII.
char bezOgonka(unsigned char kod);

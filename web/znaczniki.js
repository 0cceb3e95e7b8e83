// SPDX-License-Identifier: MIT
// The game's lines as the page shows them: the view builds them so as the
// game writes, and the build so for the first screen, which the page
// carries written in (cmake/pierwszy_ekran.mjs).

// A row of hyphens draws a line across the screen: it is shown across the
// view and never read out.
const KRESKA = /^-{3,}$/;
// A line wraps between words, and a hyphen within a word ("(1-1000)") is
// none of those places: an invisible word joiner holds it to what follows.
const LACZNIK = /-(?=\S)/g;

export function bezPodzialu(tekst) {
  return tekst.replace(LACZNIK, "-\u2060");
}

// The lines of an addition, the last without its line end: each a text
// made by tekst(), a row of hyphens made by kreska() and followed by its
// line end.
export function wiersze(linie, tekst, kreska) {
  return linie.flatMap((linia, i) => {
    if (i === linie.length - 1) return [tekst(bezPodzialu(linia))];
    if (KRESKA.test(linia)) return [kreska(linia), tekst("\n")];
    return [tekst(bezPodzialu(linia) + "\n")];
  });
}

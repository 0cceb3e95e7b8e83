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

// A number, or a range of them ("(1-10000)"), is never broken across two
// lines, not even where a narrow view breaks a word that does not fit: a
// line of the game's has it in an element of its own that does not wrap.
// A player's line of thousands of digits is broken as any text is.
const LICZBA = /\(?\d+(?:(?:-\u2060|\.)\d+)*\)?/g;
const NAJDLUZSZY = 200;

export function bezPodzialu(tekst) {
  return tekst.replace(LACZNIK, "-\u2060");
}

// The lines of an addition, the last without its line end: each texts
// made by tekst() and numbers made by liczba(), a row of hyphens made by
// kreska() and followed by its line end, and a line longer than any of the
// game's (a pasted one) made by dlugi(), with its line end. A long line is
// a block of its own, laid out once: in the same flow as the line being
// typed, an engine would lay all of it out again at every key (WebKit
// takes seconds for a line of megabytes).
export function wiersze(linie, tekst, kreska, liczba, dlugi) {
  return linie.flatMap((linia, i) => {
    const koniec = i === linie.length - 1 ? "" : "\n";
    if (koniec && KRESKA.test(linia)) return [kreska(linia), tekst("\n")];
    if (koniec && linia.length > NAJDLUZSZY) return [dlugi(bezPodzialu(linia) + koniec)];
    return zLiczbami(bezPodzialu(linia) + koniec, tekst, liczba);
  });
}

function zLiczbami(linia, tekst, liczba) {
  if (linia.length > NAJDLUZSZY) return [tekst(linia)];
  const czesci = [];
  let od = 0;
  for (const dopasowanie of linia.matchAll(LICZBA)) {
    if (dopasowanie.index > od) czesci.push(tekst(linia.slice(od, dopasowanie.index)));
    czesci.push(liczba(dopasowanie[0]));
    od = dopasowanie.index + dopasowanie[0].length;
  }
  if (od < linia.length || czesci.length === 0) czesci.push(tekst(linia.slice(od)));
  return czesci;
}

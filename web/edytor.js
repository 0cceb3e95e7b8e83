// SPDX-License-Identifier: MIT
// The line editor, as a Windows console edits a line: what the player
// types is taken, and echoed, only while the game reads (and before its
// first read, below); typed while the game pauses, it waits (unseen, as
// the screen is about to be cleared) for the next read. A line read takes
// characters up to Enter, Backspace taking the last one back; a key wait
// takes one key.

// Enter ("\r" or "\n", and "\r\n" of a paste once), Backspace ("\x7f" or
// "\b"), and the other control characters, which edit nothing, but for a
// tab, which a console's line takes as it takes a space.
// eslint-disable-next-line no-control-regex -- the editor's own keys are control characters
const STERUJACE = /[\x00-\x08\x0a-\x1f\x7f]/g;

// What the player typed that no read has taken yet, one entry a key press
// or a paste: a text, or the name of a key that writes nothing (an arrow).
// The first entry is taken from pozycja on, so that a long paste is read
// through once, never copied for each line or key taken from it.
const czekajace = [];
let pozycja = 0;
let linia = "";
let naWiersz = null;
let naKlawisz = null;
let wstrzymany = false;
let pokazLinie = () => {};
// Before the game's first read: its first screen, the menu, which the page
// shows from the start, waits for a line. Typed before the game is ready
// for it, that line is edited and echoed at once, and waits at its Enter
// for the game to ask.
let przedGra = true;

// pokaz(linia) is told the line being typed whenever it changes.
export function ustaw(pokaz) {
  pokazLinie = pokaz;
}

// Text typed, tapped or pasted.
export function wpisz(tekst) {
  if (tekst !== "") dodaj(tekst);
}

// A key that writes nothing, by its name: at a key wait it is the key.
export function nacisnij(nazwa) {
  dodaj({ klawisz: nazwa });
}

// The next line, with its "\n".
export function wiersz() {
  return new Promise((oddaj) => {
    naWiersz = oddaj;
    przedGra = false;
    podaj();
  });
}

export function klawisz() {
  return new Promise((oddaj) => {
    naKlawisz = oddaj;
    przedGra = false;
    podaj();
  });
}

// The game has ended: nothing more is taken.
export function wstrzymaj() {
  wstrzymany = true;
  czekajace.length = 0;
}

export function typowany() {
  return linia;
}

function dodaj(wpis) {
  if (wstrzymany) return;
  czekajace.push(wpis);
  podaj();
}

// Hands what was typed to the read the game is waiting in, if any.
function podaj() {
  while (czekajace.length > 0 && (naKlawisz || naWiersz || przedGra)) {
    const dane = czekajace[0];
    if (typeof dane !== "string") {
      czekajace.shift();
      if (naKlawisz) oddajKlawisz();
      continue;
    }
    if (naKlawisz) {
      // One character, even one outside the BMP: the rest goes on to the
      // reads that follow.
      pozycja += dane.codePointAt(pozycja) > 0xffff ? 2 : 1;
      oddajKlawisz();
    } else if (!edytuj(dane)) {
      break;
    }
    if (pozycja >= dane.length) {
      czekajace.shift();
      pozycja = 0;
    }
  }
  pokazLinie(linia);
}

// Edits the line with dane from pozycja on, up to an Enter that hands it
// over or to the end; false at an Enter that no read takes yet.
function edytuj(dane) {
  while (pozycja < dane.length) {
    STERUJACE.lastIndex = pozycja;
    const sterujacy = STERUJACE.exec(dane);
    const koniec = sterujacy ? sterujacy.index : dane.length;
    linia += dane.slice(pozycja, koniec);
    pozycja = koniec;
    if (!sterujacy) return true;
    const znak = sterujacy[0];
    if (znak === "\r" || znak === "\n") {
      if (!naWiersz) return false;
      pozycja++;
      if (znak === "\r" && dane[pozycja] === "\n") pozycja++;
      oddajWiersz();
      return true;
    }
    pozycja++;
    if (znak === "\x7f" || znak === "\b") linia = bezOstatniego(linia);
  }
  return true;
}

// The last character, a pair of surrogates as one, a lone one alone.
function bezOstatniego(tekst) {
  return tekst.slice(0, tekst.codePointAt(tekst.length - 2) > 0xffff ? -2 : -1);
}

function oddajWiersz() {
  const oddaj = naWiersz;
  const tekst = linia;
  naWiersz = null;
  linia = "";
  oddaj(tekst + "\n");
}

function oddajKlawisz() {
  const oddaj = naKlawisz;
  naKlawisz = null;
  oddaj();
}

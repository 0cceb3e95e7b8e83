// SPDX-License-Identifier: MIT
// The game's first screen, written by the game itself: the site's own
// kolbrat.js and kolbrat.wasm, run under node until the game first waits
// for the player, and what it wrote until then given as the page's view
// shows it (znaczniki.js), for the page to carry written in. Run by the
// site's seal (pamiec_strony.cmake) as node pierwszy_ekran.mjs FOLDER.

import { readFileSync } from "node:fs";
import { join } from "node:path";
import { pathToFileURL } from "node:url";
import vm from "node:vm";

const strona = process.argv[2];
const { naTekst } = await import(pathToFileURL(join(strona, "cp852.js")));
const { wiersze } = await import(pathToFileURL(join(strona, "znaczniki.js")));

const HTML = { "&": "&amp;", "<": "&lt;", ">": "&gt;", "\u00a0": "&nbsp;" };
const tekst = (t) => t.replace(/[&<>\u00a0]/g, (znak) => HTML[znak]);
const kreska = (t) => '<span aria-hidden="true" class="kreska">' + tekst(t) + "</span>";
const liczba = (t) => '<span class="liczba">' + tekst(t) + "</span>";
const dlugi = (t) => '<span class="dlugi">' + tekst(t) + "</span>";

// The page's first screen is the view's first addition, with the cursor
// on the line after it, where the page has it: a screen that waits on its
// last line would need the cursor in it.
function wypisz(napisane) {
  const linie = napisane.split("\n");
  if (linie[linie.length - 1] !== "") {
    console.error("pierwszy_ekran.mjs: the game's first screen waits on its last line: %j", napisane);
    process.exit(1);
  }
  process.stdout.write(wiersze(linie, tekst, kreska, liczba, dlugi).join(""));
  process.exit(0);
}

let napisane = "";
const czekaj = () => {
  wypisz(napisane);
  return new Promise(() => {});
};
const Module = {
  konsola: {
    pisz(bajty) {
      napisane += naTekst(bajty);
    },
    wyczysc() {
      napisane = "";
    },
    wiersz: czekaj,
    klawisz: czekaj,
    pauza: czekaj,
    tytul() {},
    koniec() {
      wypisz(napisane);
    },
  },
  printErr(t) {
    console.error(t);
  },
  instantiateWasm(wymiana, przyjmij) {
    WebAssembly.instantiate(readFileSync(join(strona, "kolbrat.wasm")), wymiana)
      .then((wynik) => przyjmij(wynik.instance, wynik.module));
    return {};
  },
};
vm.runInNewContext(readFileSync(join(strona, "kolbrat.js"), "utf8"),
  { Module, WebAssembly, console, setTimeout, clearTimeout, performance, TextDecoder });

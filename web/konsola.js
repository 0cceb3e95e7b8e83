// SPDX-License-Identifier: MIT
// The glue between the game (kolbrat.js, compiled from the same C++ as the
// console builds) and the page: the console services the game calls
// through Module.konsola, its code page 852 bytes turned into the page's
// text and back (cp852.js), and the page's test hook.
import * as edytor from "./edytor.js";
import * as klawiatura from "./klawiatura.js";
import * as widok from "./widok.js";
import * as offline from "./offline.js";
import { naBajty, naTekst } from "./cp852.js";

const strona = window.kolbratStrona;
const tytulStrony = document.title;
const jeszcze = document.getElementById("jeszcze");
let skonczona = false;
// Whether the game has come to its first read: from then on it takes what
// the player types.
let gotowa = false;
// Whether the player has typed anything the game took yet.
let ruszona = false;
// What is left of a line the game has begun to read.
let reszta = new Uint8Array(0);

edytor.ustaw(widok.pisz);

// After choice 0, a new game is a fresh load of the page, from the
// browser's copy when it has one.
jeszcze.addEventListener("click", () => window.location.reload());
// A new build loads by itself at the first menu and after the game.
offline.przyNowejWersji(() => skonczona || !ruszona);

window.Module = {
  konsola: {
    pisz(bajty) {
      widok.dopisz(naTekst(bajty));
    },
    wyczysc() {
      widok.wyczysc();
    },
    // At most miejsce bytes of the next line; a longer line is handed over
    // in parts. The line typed goes into the view with the game's answer.
    async wiersz(miejsce) {
      gotowa = true;
      if (reszta.length === 0) {
        widok.pokaz();
        const tekst = await edytor.wiersz();
        ruszona = true;
        widok.dopisz(tekst);
        reszta = naBajty(tekst);
      }
      const czesc = reszta.subarray(0, miejsce);
      reszta = reszta.subarray(czesc.length);
      return czesc;
    },
    async klawisz() {
      gotowa = true;
      widok.pokaz();
      await edytor.klawisz();
      ruszona = true;
    },
    async pauza(milisekundy) {
      widok.pokaz();
      widok.wPorzadku();
      await new Promise((dalej) => setTimeout(dalej, milisekundy));
    },
    // The game sets its title first of all, before it writes anything: so
    // the title is the page's sign that the game has started, which
    // decides how every failure after it is told (strona.zacznij).
    tytul(tytul) {
      strona.zacznij();
      document.title = tytul;
    },
    koniec() {
      widok.pokaz();
      skonczona = true;
      edytor.wstrzymaj();
      widok.zatrzymaj();
      klawiatura.schowaj();
      document.title = tytulStrony;
      jeszcze.hidden = false;
      jeszcze.focus();
    },
  },
  printErr(tekst) {
    console.error(tekst);
  },
  // The game's WebAssembly, taken only if its bytes are the release's
  // (the digest the page names), and every way it can fail to come or to
  // start said by what failed.
  instantiateWasm(wymiana, przyjmij) {
    strona.wasmProszony = true;
    wczytajWasm(wymiana).then((wynik) => przyjmij(wynik.instance, wynik.module), (powod) => {
      console.error("Kolbrat: " + powod);
      if (powod instanceof WebAssembly.CompileError || powod instanceof WebAssembly.LinkError)
        strona.blad(wolnoWasm() ? strona.BEZ_WASM : strona.ZABRONIONA, false);
      else if (powod instanceof ObcyWasm) strona.obcyPlik("kolbrat.wasm");
      else strona.brakPliku("kolbrat.wasm");
    });
    return {};
  },
  // The game's code did not load, cannot run here, or stopped.
  onAbort() {
    if (typeof WebAssembly !== "object") strona.blad(strona.BEZ_WASM, false);
    else if (!strona.zaczeta) strona.brakPliku("kolbrat.wasm");
    else strona.blad(strona.PRZERWANA);
  },
};

// The preload's fetch, which carries no digest of its own (the engines
// ignore one there), checked against the release's, which the page names;
// one that is not asked for once more, past every cache, before the page
// gives up.
async function wczytajWasm(wymiana) {
  const swoj = document.querySelector('meta[name="kolbrat-wasm"]').content;
  let bajty = await pobierzWasm("default");
  if (await strona.skrot(bajty) !== swoj) {
    bajty = await pobierzWasm("reload");
    if (await strona.skrot(bajty) !== swoj) throw new ObcyWasm();
  }
  return WebAssembly.instantiate(bajty, wymiana);
}

async function pobierzWasm(pamiec) {
  const odpowiedz = await fetch("kolbrat.wasm", { credentials: "same-origin", cache: pamiec });
  if (!odpowiedz.ok) throw new Error("kolbrat.wasm: " + odpowiedz.status);
  return odpowiedz.arrayBuffer();
}

class ObcyWasm extends Error {
  constructor() {
    super("kolbrat.wasm: not this release's");
  }
}

// Whether the page may compile WebAssembly at all: a security policy
// without 'wasm-unsafe-eval' refuses even the smallest module.
function wolnoWasm() {
  try {
    new WebAssembly.Module(new Uint8Array([0, 0x61, 0x73, 0x6d, 1, 0, 0, 0]));
    return true;
  } catch {
    return false;
  }
}

// For the page's tests and for accessibility tools: the screen as an
// 80-column console shows it, and whether the game is ready and has ended.
window.kolbrat = {
  screen() {
    return widok.ekran(edytor.typowany());
  },
  get ready() {
    return gotowa;
  },
  get ended() {
    return skonczona;
  },
};

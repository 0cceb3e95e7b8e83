// SPDX-License-Identifier: MIT
// The glue between the game (kolbrat.js, compiled from the same C++ as the
// console builds) and the page: the console services the game calls
// through Module.konsola, its code page 852 bytes turned into the page's
// text and back, and the page's test hook.
import * as edytor from "./edytor.js";
import * as klawiatura from "./klawiatura.js";
import * as widok from "./widok.js";
import * as offline from "./offline.js";

// Code page 852, bytes 0x80 to 0xFF: the game writes its letters so.
const CP852 =
  "\u00C7\u00FC\u00E9\u00E2\u00E4\u016F\u0107\u00E7\u0142\u00EB\u0150\u0151\u00EE\u0179\u00C4\u0106" +
  "\u00C9\u0139\u013A\u00F4\u00F6\u013D\u013E\u015A\u015B\u00D6\u00DC\u0164\u0165\u0141\u00D7\u010D" +
  "\u00E1\u00ED\u00F3\u00FA\u0104\u0105\u017D\u017E\u0118\u0119\u00AC\u017A\u010C\u015F\u00AB\u00BB" +
  "\u2591\u2592\u2593\u2502\u2524\u00C1\u00C2\u011A\u015E\u2563\u2551\u2557\u255D\u017B\u017C\u2510" +
  "\u2514\u2534\u252C\u251C\u2500\u253C\u0102\u0103\u255A\u2554\u2569\u2566\u2560\u2550\u256C\u00A4" +
  "\u0111\u0110\u010E\u00CB\u010F\u0147\u00CD\u00CE\u011B\u2518\u250C\u2588\u2584\u0162\u016E\u2580" +
  "\u00D3\u00DF\u00D4\u0143\u0144\u0148\u0160\u0161\u0154\u00DA\u0155\u0170\u00FD\u00DD\u0163\u00B4" +
  "\u00AD\u02DD\u02DB\u02C7\u02D8\u00A7\u00F7\u00B8\u00B0\u00A8\u02D9\u0171\u0158\u0159\u25A0\u00A0";
const BAJTY = new Map([...CP852].map((znak, i) => [znak, 0x80 + i]));
const ZNAK_ZAPYTANIA = 0x3f;

function naTekst(bajty) {
  let tekst = "";
  for (const bajt of bajty) tekst += bajt < 0x80 ? String.fromCharCode(bajt) : CP852[bajt - 0x80];
  return tekst;
}

// A line in code page 852, '?' for a character it lacks.
function naBajty(tekst) {
  const bajty = new Uint8Array(tekst.length);
  let ile = 0;
  for (let i = 0; i < tekst.length; i++) {
    const kod = tekst.charCodeAt(i);
    if (kod < 0x80) {
      bajty[ile++] = kod;
    } else {
      bajty[ile++] = BAJTY.get(tekst[i]) ?? ZNAK_ZAPYTANIA;
      if (kod >= 0xd800 && kod <= 0xdbff) i++;
    }
  }
  return bajty.subarray(0, ile);
}

const strona = window.kolbratStrona;
const tytulStrony = document.title;
const jeszcze = document.getElementById("jeszcze");
let skonczona = false;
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
  // (the digest the page's preload gives it), and every way it can fail to
  // come or to start said by what failed.
  instantiateWasm(wymiana, przyjmij) {
    strona.wasmProszony = true;
    wczytajWasm(wymiana).then((wynik) => przyjmij(wynik.instance, wynik.module), (powod) => {
      console.error("Kolbrat: " + powod);
      if (powod instanceof WebAssembly.CompileError || powod instanceof WebAssembly.LinkError)
        strona.blad(wolnoWasm() ? strona.BEZ_WASM : strona.ZABRONIONA, false);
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
// ignore one there), checked against the release's, which the page names,
// where the browser can (a secure context's crypto.subtle).
async function wczytajWasm(wymiana) {
  const odpowiedz = await fetch("kolbrat.wasm", { credentials: "same-origin" });
  if (!odpowiedz.ok) throw new Error("kolbrat.wasm: " + odpowiedz.status);
  const bajty = await odpowiedz.arrayBuffer();
  if (window.crypto.subtle && await skrot(bajty) !== document.querySelector('meta[name="kolbrat-wasm"]').content)
    throw new Error("kolbrat.wasm: not this release's");
  return WebAssembly.instantiate(bajty, wymiana);
}

async function skrot(bajty) {
  const cyfry = new Uint8Array(await window.crypto.subtle.digest("SHA-256", bajty));
  return "sha256-" + btoa(String.fromCharCode(...cyfry));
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
// 80-column console shows it.
window.kolbrat = {
  screen() {
    return widok.ekran(edytor.typowany());
  },
  get ended() {
    return skonczona;
  },
};

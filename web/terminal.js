// SPDX-License-Identifier: MIT
// The game's terminal in the page: an xterm.js terminal of 80 columns by 25
// rows, with the line editing a terminal in canonical mode gives, and the
// console services the game (kolbrat.js, compiled from the same C++ as the
// console builds) calls through Module.konsola. Around it: the font fitted
// to the window, the keypad of touch screens, the new game after the end.
"use strict";

(function () {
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

  // Without xterm.js the page's error handler has already said why.
  if (typeof Terminal !== "function") return;

  // A font this big shows 80 columns on a screen of about 1600 px; beyond
  // it the terminal would only grow past reading distance.
  const NAJWIEKSZA_CZCIONKA = 32;
  const NAJMNIEJSZA_CZCIONKA = 4;

  Terminal.strings.promptLabel = "Odpowiedź dla gry: wpisz ją i naciśnij Enter";
  Terminal.strings.tooMuchOutput = "Za dużo tekstu naraz, by go przeczytać; przejdź do wierszy terminala";

  const pole = document.getElementById("terminal");
  const term = new Terminal({ cols: 80, rows: 25, convertEol: true, scrollback: 1000, screenReaderMode: true });
  term.open(pole);
  term.textarea.setAttribute("enterkeyhint", "enter");

  // The largest font at which all 80 columns and 25 rows fit the terminal's
  // box. The cells grow with the font but are rounded to whole device
  // pixels, so the first guess, in proportion, is checked and stepped down.
  function dopasuj() {
    if (pole.hidden) return;
    const szerokosc = pole.clientWidth;
    const wysokosc = pole.clientHeight;
    if (szerokosc === 0 || wysokosc === 0) return;
    const miesci = () => term.element.offsetWidth <= szerokosc && term.element.offsetHeight <= wysokosc;
    const obecna = term.options.fontSize;
    const skala = Math.min(szerokosc / term.element.offsetWidth, wysokosc / term.element.offsetHeight);
    let rozmiar = Math.floor(obecna * skala * 2) / 2;
    rozmiar = Math.max(NAJMNIEJSZA_CZCIONKA, Math.min(NAJWIEKSZA_CZCIONKA, rozmiar));
    if (rozmiar !== obecna) term.options.fontSize = rozmiar;
    while (!miesci() && rozmiar > NAJMNIEJSZA_CZCIONKA) term.options.fontSize = rozmiar -= 0.5;
  }
  // Fitted before the first frame that shows it, so that nothing on the
  // page shifts as it grows; then again whenever the box changes.
  dopasuj();
  new ResizeObserver(dopasuj).observe(pole);

  // Line editing, as a Windows console does it: what the player types is
  // taken, and echoed, only while the game reads; typed while the game
  // pauses, it waits (unseen, as the screen is about to be cleared) for the
  // next read. A line read takes characters up to Enter, Backspace taking
  // the last one back; a key wait takes one key.
  let linia = [];
  // What the player typed that no read has taken yet: one entry a key
  // press or a paste.
  const czekajace = [];
  let naWiersz = null;
  let naKlawisz = null;
  let skonczona = false;
  // What is left of a line the game has begun to read.
  let reszta = new Uint8Array(0);

  // Edits the line with what was typed; returns what came after an Enter,
  // for the reads that follow.
  function edytuj(dane) {
    // An escape sequence (an arrow, a function key) edits nothing here.
    if (dane.startsWith("\x1b")) return "";
    let zuzyte = 0;
    for (const znak of dane) {
      zuzyte += znak.length;
      if (znak === "\r" || znak === "\n") {
        term.write("\r\n");
        const oddaj = naWiersz;
        naWiersz = null;
        oddaj(linia.join("") + "\n");
        linia = [];
        return dane.slice(zuzyte);
      } else if (znak === "\x7f" || znak === "\b") {
        if (linia.length > 0) {
          linia.pop();
          term.write("\b \b");
        }
      } else if (znak >= " ") {
        linia.push(znak);
        term.write(znak);
      }
    }
    return "";
  }

  // Hands what was typed to the read the game is waiting in, if any. A key
  // wait takes one key: an escape sequence whole, or one character, so that
  // of a text pasted at the wait the rest goes on to the reads that follow.
  function podaj() {
    while (czekajace.length > 0 && (naKlawisz || naWiersz)) {
      const dane = czekajace.shift();
      let dalej;
      if (naKlawisz) {
        const klawisz = dane.startsWith("\x1b") ? dane : String.fromCodePoint(dane.codePointAt(0));
        const oddaj = naKlawisz;
        naKlawisz = null;
        oddaj();
        dalej = dane.slice(klawisz.length);
      } else {
        dalej = edytuj(dane);
      }
      if (dalej) czekajace.unshift(dalej);
    }
  }

  // xterm.js empties the live region a screen reader reads out only on a
  // key of a real keyboard or on a blur, and stops filling it after twenty
  // lines: the keypad, a paste and a phone's own keyboard would soon be met
  // with silence. So whatever the player sends empties it, and the reader
  // hears what the game answers. (A hook of xterm.js 6.0.0's own, as pinned
  // in package-lock.json; the page's tests hear the hints through it.)
  function oproznijObwieszczenia() {
    term._core?._accessibilityManager?.value?._clearLiveRegion?.();
  }

  // Everything the player types, on the keyboard or on the keypad.
  function odbierz(dane) {
    if (skonczona) return;
    oproznijObwieszczenia();
    czekajace.push(dane);
    podaj();
  }
  term.onData(odbierz);

  // The keypad of touch screens sends what the keys would. While it is
  // shown, the terminal raises no system keyboard of its own: the
  // "klawiatura" key asks for it.
  const NACISNIECIA = { Backspace: "\x7f", Enter: "\r" };
  const klawiatura = document.getElementById("klawiatura");
  const systemowa = document.getElementById("systemowa");
  const dotyk = window.matchMedia("(pointer: coarse)");

  function ustawKlawiatureSystemowa(wlaczona) {
    systemowa.setAttribute("aria-pressed", String(wlaczona));
    term.textarea.setAttribute("inputmode", wlaczona || !dotyk.matches ? "text" : "none");
  }

  klawiatura.addEventListener("click", (zdarzenie) => {
    const przycisk = zdarzenie.target.closest("button[data-klawisz]");
    if (przycisk) term.input(NACISNIECIA[przycisk.dataset.klawisz] ?? przycisk.dataset.klawisz);
  });
  systemowa.addEventListener("click", () => {
    const wlaczona = systemowa.getAttribute("aria-pressed") !== "true";
    ustawKlawiatureSystemowa(wlaczona);
    if (wlaczona) term.focus();
    else term.blur();
  });
  dotyk.addEventListener("change", () => ustawKlawiatureSystemowa(false));
  ustawKlawiatureSystemowa(false);
  term.focus();

  // After choice 0, a new game is a fresh load of the page, from the
  // browser's copy when it has one.
  const jeszcze = document.getElementById("jeszcze");
  jeszcze.addEventListener("click", () => window.location.reload());

  const tytulStrony = document.title;

  window.Module = {
    konsola: {
      // The game's bytes, code page 852, as the terminal's characters.
      pisz(bajty) {
        let tekst = "";
        for (const bajt of bajty) tekst += bajt < 0x80 ? String.fromCharCode(bajt) : CP852[bajt - 0x80];
        term.write(tekst);
      },
      // At most miejsce bytes of the next line, in code page 852 ('?' for a
      // character it lacks); a longer line is handed over in parts.
      async wiersz(miejsce) {
        if (reszta.length === 0) {
          const tekst = await new Promise((oddaj) => {
            naWiersz = oddaj;
            podaj();
          });
          reszta = Uint8Array.from([...tekst], (znak) => (znak < "\x80" ? znak.charCodeAt(0) : BAJTY.get(znak) ?? 0x3f));
        }
        const czesc = reszta.subarray(0, miejsce);
        reszta = reszta.subarray(czesc.length);
        return czesc;
      },
      klawisz() {
        return new Promise((oddaj) => {
          naKlawisz = oddaj;
          podaj();
        });
      },
      tytul(tytul) {
        document.title = tytul;
      },
      koniec() {
        skonczona = true;
        document.title = tytulStrony;
        jeszcze.hidden = false;
        jeszcze.focus();
      },
    },
    printErr(tekst) {
      console.error(tekst);
    },
    // The game's code did not load, cannot run here, or stopped.
    onAbort() {
      if (typeof WebAssembly !== "object")
        window.kolbratBlad("Ta przeglądarka nie obsługuje WebAssembly, bez którego gra nie działa. " +
          "Otwórz stronę w nowszej przeglądarce.");
      else if (!window.Module.calledRun)
        window.kolbratBlad("Nie udało się wczytać gry (brak pliku kolbrat.wasm). " +
          "Sprawdź połączenie z siecią i odśwież stronę.");
      else window.kolbratBlad("Gra przerwała działanie z powodu błędu. Odśwież stronę, by zagrać od nowa.");
    },
  };

  // The whole site kept by the browser: installable, and playable offline
  // on the next visit.
  if ("serviceWorker" in navigator) {
    window.addEventListener("load", () => {
      navigator.serviceWorker.register("sw.js").catch((powod) => console.warn("Kolbrat offline: " + powod));
    });
  }

  function wiersze(od, ile) {
    const bufor = term.buffer.active;
    const wynik = [];
    for (let i = od; i < od + ile; i++) {
      const wiersz = bufor.getLine(i);
      wynik.push(wiersz ? wiersz.translateToString(true) : "");
    }
    return wynik;
  }

  // For the page's tests and for accessibility tools: the visible rows, and
  // those scrolled back above them.
  window.kolbrat = {
    screen() {
      return wiersze(term.buffer.active.viewportY, term.rows);
    },
    scrollback() {
      return wiersze(0, term.buffer.active.baseY);
    },
    get ended() {
      return skonczona;
    },
  };
})();

// SPDX-License-Identifier: MIT
// The page's first script, before anything of the game: whatever keeps the
// game from starting, or from going on, is said in place of the game's
// text, the first reason being the one shown; and the keys typed before
// the game's own scripts run are kept for them.
"use strict";

window.kolbratStrona = (function () {
  // The page's scripts run: from here they say what goes wrong, not the
  // style's own notice.
  document.documentElement.classList.add("ze-skryptem");
  // A host's policy that allows no inline style (style-src 'self' alone)
  // refuses the style written into the page: the same is taken as a file.
  if (getComputedStyle(document.documentElement).getPropertyValue("--styl").trim() === "") {
    const styl = document.createElement("link");
    styl.rel = "stylesheet";
    styl.href = "style.css";
    styl.integrity = document.querySelector('meta[name="kolbrat-styl"]').content;
    document.head.append(styl);
  }
  const ODSWIEZ = "Odśwież stronę, by spróbować jeszcze raz.";
  const strona = {
    zaczeta: false,
    PRZERWANA: "Gra przerwała działanie z powodu błędu. Odśwież stronę, by zagrać od nowa.",
    NIE_RUSZYLA: "Gra nie uruchomiła się. " + ODSWIEZ,
    WCZYTUJE: "Gra wciąż się wczytuje. Jeśli nic się nie zmienia, sprawdź połączenie z siecią i odśwież stronę.",
    BEZ_WASM: "Ta przeglądarka nie obsługuje WebAssembly, bez którego gra nie działa. " +
      "Otwórz stronę w nowszej przeglądarce.",
    ZABRONIONA: "Zasady bezpieczeństwa, które serwer nadał tej stronie, nie pozwalają uruchomić gry: " +
      "zabraniają WebAssembly. Właściciel strony może na nie zezwolić ('wasm-unsafe-eval').",
    // The game has started: what is said from now on is of the game. The
    // notice is told by what it says, never by its words, which a
    // browser's translation may have replaced.
    zacznij() {
      this.zaczeta = true;
      try {
        sessionStorage.removeItem(PONOWNIE);
      } catch {
        // Without storage, the page never loaded itself again.
      }
      if (this.wiescTeraz === this.WCZYTUJE) this.wiesc(null);
    },
    // The reason in place of the game, with the key that loads the page
    // again where loading it again may help.
    blad(tekst, odswiezyc = true) {
      const blad = document.getElementById("blad");
      if (!blad.hidden) return;
      document.getElementById("blad-tekst").textContent = tekst;
      blad.querySelector("button").hidden = !odswiezyc;
      blad.hidden = false;
      this.wiesc(null);
      for (const id of ["gra", "klawiatura", "jeszcze"]) document.getElementById(id).hidden = true;
      if (odswiezyc) blad.querySelector("button").focus();
    },
    // A word outside the game's text, with the key that loads the page
    // again; null takes it away.
    wiescTeraz: null,
    wiesc(tekst) {
      this.wiescTeraz = tekst;
      document.getElementById("wiesc-tekst").textContent = tekst ?? "";
      document.getElementById("wiesc").hidden = tekst === null;
    },
    brakPliku(adres) {
      this.blad("Nie udało się wczytać gry (plik " + nazwaPliku(adres) +
        " nie dotarł albo jest uszkodzony). Sprawdź połączenie z siecią i odśwież stronę.");
    },
    // A file that came, but is not the one this page was made with (cut
    // short, another release's, a host's page): the server's doing, not the
    // line's, as while a new release is being put up.
    obcyPlik(adres) {
      this.blad("Plik " + nazwaPliku(adres) + " na serwerze nie jest tym, z którym wydano tę stronę " +
        "(może właśnie trwa wgrywanie nowej wersji gry). Odśwież stronę za chwilę.");
    },
    // The digest of bytes as Subresource Integrity writes it, by the
    // browser's own crypto.subtle where it has one.
    async skrot(bajty) {
      const cyfry = window.crypto?.subtle
        ? new Uint8Array(await window.crypto.subtle.digest("SHA-256", bajty)) : sha256(new Uint8Array(bajty));
      return "sha256-" + btoa(String.fromCharCode(...cyfry));
    },
    // Whether the game's code has begun to load its WebAssembly: by the
    // page's load event, a kolbrat.js that ran has.
    wasmProszony: false,
    // The keys typed so far, for the game's own key handling, which from
    // now on takes them itself.
    przejmijKlawisze() {
      document.removeEventListener("keydown", zachowajKlawisz, true);
      return wczesne.splice(0);
    },
    // The lines of the first screen, which the page comes with written in
    // the log (without the joiners that hold a hyphenated word on its line).
    pierwszyEkran() {
      const tekst = document.querySelector("#dziennik > div")?.textContent ?? "";
      return tekst.replaceAll("\u2060", "").split("\n");
    },
    // The screen as an 80-column console of 25 rows shows these lines and
    // the line being typed after them: a longer line goes on in the next
    // row, and the top rows scroll away.
    ekran(wiersze, typowany) {
      const KOLUMNY = 80;
      const RZEDY = 25;
      const rzedy = [];
      for (let i = wiersze.length - 1; i >= 0 && rzedy.length < RZEDY; i--) {
        const tekst = i === wiersze.length - 1 ? wiersze[i] + typowany : wiersze[i];
        const ile = Math.max(Math.ceil(tekst.length / KOLUMNY), 1);
        const kawalki = [];
        for (let rzad = Math.max(ile - (RZEDY - rzedy.length), 0); rzad < ile; rzad++)
          kawalki.push(tekst.slice(rzad * KOLUMNY, (rzad + 1) * KOLUMNY));
        rzedy.unshift(...kawalki);
      }
      return rzedy;
    },
  };

  // SHA-256 of bytes, where the browser gives no crypto.subtle (plain HTTP
  // off localhost): its constants are the fractions of the first primes'
  // square and cube roots, as the standard defines them.
  function sha256(bajty) {
    const pierwsze = [];
    for (let n = 2; pierwsze.length < 64; n++) if (pierwsze.every((p) => n % p !== 0)) pierwsze.push(n);
    const ulamek = (x) => ((x - Math.floor(x)) * 2 ** 32) >>> 0;
    const K = pierwsze.map((p) => ulamek(Math.cbrt(p)));
    const H = pierwsze.slice(0, 8).map((p) => ulamek(Math.sqrt(p)));
    const dlugosc = bajty.length;
    const bloki = new Uint8Array(Math.ceil((dlugosc + 9) / 64) * 64);
    bloki.set(bajty);
    bloki[dlugosc] = 0x80;
    const widok = new DataView(bloki.buffer);
    widok.setUint32(bloki.length - 8, Math.floor(dlugosc / 2 ** 29));
    widok.setUint32(bloki.length - 4, (dlugosc * 8) >>> 0);
    const w = new Uint32Array(64);
    const obrot = (x, n) => (x >>> n) | (x << (32 - n));
    for (let blok = 0; blok < bloki.length; blok += 64) {
      for (let i = 0; i < 16; i++) w[i] = widok.getUint32(blok + 4 * i);
      for (let i = 16; i < 64; i++) {
        const s0 = obrot(w[i - 15], 7) ^ obrot(w[i - 15], 18) ^ (w[i - 15] >>> 3);
        const s1 = obrot(w[i - 2], 17) ^ obrot(w[i - 2], 19) ^ (w[i - 2] >>> 10);
        w[i] = (w[i - 16] + s0 + w[i - 7] + s1) >>> 0;
      }
      let [a, b, c, d, e, f, g, h] = H;
      for (let i = 0; i < 64; i++) {
        const t1 = (h + (obrot(e, 6) ^ obrot(e, 11) ^ obrot(e, 25)) + ((e & f) ^ (~e & g)) + K[i] + w[i]) >>> 0;
        const t2 = ((obrot(a, 2) ^ obrot(a, 13) ^ obrot(a, 22)) + ((a & b) ^ (a & c) ^ (b & c))) >>> 0;
        [h, g, f, e, d, c, b, a] = [g, f, e, (d + t1) >>> 0, c, b, a, (t1 + t2) >>> 0];
      }
      [a, b, c, d, e, f, g, h].forEach((x, i) => { H[i] = (H[i] + x) >>> 0; });
    }
    const wynik = new Uint8Array(32);
    H.forEach((x, i) => new DataView(wynik.buffer).setUint32(4 * i, x));
    return wynik;
  }

  function nazwaPliku(adres) {
    return adres.split("/").pop().split("?")[0];
  }

  // A script of the page that did not load, and for the game's module each
  // module it takes, are asked for once more, past every cache, and the
  // first that fails is told by what came: nothing (the line, or no such
  // file) or another file. All of them their own, the browser's cache now
  // has them, and the page loads itself again, once.
  let sprawdzane = 0;
  async function sprawdzSkrypt(skrypt) {
    sprawdzane++;
    const pliki = [[skrypt.src, skrypt.integrity]];
    if (skrypt.type === "module") {
      for (const modul of document.querySelectorAll('link[rel="modulepreload"]'))
        pliki.push([modul.href, modul.integrity]);
    }
    for (const [adres, skrot] of pliki) {
      const odpowiedz = await fetch(adres, { cache: "reload" }).catch(() => null);
      if (!odpowiedz?.ok) return strona.brakPliku(adres);
      if (await strona.skrot(await odpowiedz.arrayBuffer()) !== skrot) return strona.obcyPlik(adres);
    }
    if (ponownie()) window.location.reload();
    else strona.brakPliku(skrypt.src);
  }

  // Whether the page may load itself again for a file fetched anew: once,
  // until the game starts.
  function ponownie() {
    try {
      if (sessionStorage.getItem(PONOWNIE) !== null) return false;
      sessionStorage.setItem(PONOWNIE, "1");
      return true;
    } catch {
      return false;
    }
  }
  const PONOWNIE = "kolbrat: wczytana ponownie";

  // Until the game's scripts run, a key typed anywhere is kept: a
  // character, Enter or Backspace, as the line editor takes them. The
  // first line, the answer to the menu on screen, is echoed after it as the
  // editor will echo it; after its Enter, keys wait unseen for the game.
  const wczesne = [];
  let wczesnaLinia = "";
  let wczesnyEnter = false;
  function zachowajKlawisz(zdarzenie) {
    if (zdarzenie.ctrlKey || zdarzenie.metaKey || zdarzenie.altKey || zdarzenie.isComposing) return;
    const klawisz = zdarzenie.key;
    if (klawisz === "Enter" || klawisz === "Backspace" || [...klawisz].length === 1) {
      zdarzenie.preventDefault();
      wczesne.push(klawisz);
      echo(klawisz);
    }
  }
  function echo(klawisz) {
    if (wczesnyEnter) return;
    if (klawisz === "Enter") wczesnyEnter = true;
    else if (klawisz === "Backspace") wczesnaLinia = [...wczesnaLinia].slice(0, -1).join("");
    else wczesnaLinia += klawisz;
    const linia = document.getElementById("linia");
    if (linia) linia.textContent = wczesnaLinia;
  }
  // What was typed or pasted before this script ran is in the input the
  // page focused itself: it comes first.
  const wpis = document.getElementById("wpis");
  for (const znak of wpis.value) {
    wczesne.push(znak);
    echo(znak);
  }
  wpis.value = "";
  document.addEventListener("keydown", zachowajKlawisz, true);

  // For the page's tests and for accessibility tools, from the first paint
  // until the game's own scripts tell it (konsola.js): the screen as an
  // 80-column console shows it.
  window.kolbrat = {
    screen() {
      return strona.ekran(strona.pierwszyEkran(), wczesnaLinia);
    },
    ready: false,
    ended: false,
  };

  // A script of the page that does not load (a 404, an HTML page in its
  // place, a file whose bytes are not the release's) or does not run (a
  // syntax error); once the game has started, any failure of the page's
  // own code.
  window.addEventListener("error", (zdarzenie) => {
    if (zdarzenie.target instanceof HTMLScriptElement) sprawdzSkrypt(zdarzenie.target);
    else if (!(zdarzenie instanceof ErrorEvent)) return;
    else if (strona.zaczeta) strona.blad(strona.PRZERWANA);
    else if (zdarzenie.filename) strona.brakPliku(zdarzenie.filename);
  }, true);
  window.addEventListener("unhandledrejection", () => {
    if (strona.zaczeta) strona.blad(strona.PRZERWANA);
  });
  // By the load event every script has run: a kolbrat.js that has not
  // asked for its WebAssembly did not run (an empty file, say). How long
  // the WebAssembly takes to come is the line's matter, never a failure.
  window.addEventListener("load", () => {
    if (!strona.wasmProszony && sprawdzane === 0) strona.blad(strona.NIE_RUSZYLA);
  });
  // A file that is slow to come, or that the server takes and never sends:
  // from here, a game not started in 8 seconds is said to be still loading.
  setTimeout(() => {
    if (!strona.zaczeta && document.getElementById("blad").hidden) strona.wiesc(strona.WCZYTUJE);
  }, 8000);
  document.addEventListener("click", (zdarzenie) => {
    if (zdarzenie.target.classList?.contains("odswiez")) window.location.reload();
  });
  return strona;
})();

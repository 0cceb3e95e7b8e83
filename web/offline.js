// SPDX-License-Identifier: MIT
// The whole site kept by the browser: installable, and playable offline on
// the next visit (sw.js keeps it). Each visit asks whether a new build has
// come, which its worker then puts in the old one's place.

const NOWA = "Jest nowa wersja gry. Odśwież stronę, by w nią zagrać.";
let bezPrzerwy = () => false;

// mozna() says whether loading the page again now would cut no game short:
// a new build that comes then is loaded at once, else it is announced.
export function przyNowejWersji(mozna) {
  bezPrzerwy = mozna;
}

if ("serviceWorker" in navigator) {
  // A worker that takes over from another brings a new build; the first
  // visit's worker brings the same page.
  let obecny = navigator.serviceWorker.controller;
  navigator.serviceWorker.addEventListener("controllerchange", () => {
    const poprzedni = obecny;
    obecny = navigator.serviceWorker.controller;
    if (!poprzedni) return;
    if (bezPrzerwy()) window.location.reload();
    else window.kolbratStrona.wiesc(NOWA);
  });
  window.addEventListener("load", () => {
    new Promise((dalej) => dalej(navigator.serviceWorker.register(adresPracownika()))).then(
      (rejestracja) => rejestracja.update().catch(bezSieci),
      (powod) => console.warn("Kolbrat offline: no copy for playing offline: " + powod));
  });
}

// Where a security policy wants Trusted Types for a script's address, the
// worker's is one of the page's own policy, which vouches for sw.js alone.
// A policy that allows no policy of that name leaves the page without its
// offline copy, which is said above.
function adresPracownika() {
  if (!window.trustedTypes) return "sw.js";
  return window.trustedTypes.createPolicy("kolbrat", {
    createScriptURL(adres) {
      if (adres !== "sw.js") throw new TypeError("not the worker's address: " + adres);
      return adres;
    },
  }).createScriptURL("sw.js");
}

// Offline, the question of a new build has no answer, and the copy plays:
// no fault worth a warning. No engine tells that apart from a server that
// failed to answer it but by another request, which the browser would
// report as a failure of its own; so the reason is only noted.
function bezSieci(powod) {
  console.debug("Kolbrat offline: no new build asked for: " + powod);
}

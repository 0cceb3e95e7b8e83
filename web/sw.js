// SPDX-License-Identifier: MIT
// The site kept in the browser, so that the game plays offline and installs
// as an app. The build writes the cache's name, which changes with every
// file of the site, and the files the game needs with the digest of each;
// a new build's worker takes the place of the old one and drops the old
// copy, but only once it has every file of its own release.
"use strict";

const PLIKI = @KOLBRAT_PLIKI@;
// Per site, for another copy of the game may live elsewhere on the origin.
const PRZEDROSTEK = "kolbrat " + self.registration.scope + " ";
const PAMIEC = PRZEDROSTEK + "@KOLBRAT_SKROT@";

// The types a file must come as, by its name's ending, for the page to use
// it: a page sent as text would be shown as its source, a module or a
// style sent so would not be taken. The WebAssembly is read as bytes, the manifest as the
// browser likes: their types do not matter.
const SKRYPT = ["text/javascript", "application/javascript", "application/x-javascript", "text/ecmascript",
  "application/ecmascript"];
const TYPY = { "": ["text/html"], ".html": ["text/html"], ".js": SKRYPT, ".css": ["text/css"] };
// A download that stalls gives up, so that it does not hold the page's own
// requests for the same file behind it; the next visit tries again.
const LIMIT_MS = 20000;

function dobryTyp(plik, odpowiedz) {
  const typy = TYPY[/\.[a-z]+$/.exec(plik.split("?")[0])?.[0] ?? ""];
  const typ = (odpowiedz.headers.get("Content-Type") ?? "").split(";")[0].trim().toLowerCase();
  return !typy || typy.includes(typ);
}

// Each file asked of the server as fresh, but through the HTTP cache: what
// the page has just loaded is only revalidated, not sent again. A file cut
// short, a host's page in its place, a file of another release (one
// uploaded before or after this worker) or one of another type fails the
// install, and the copy there was plays on. What a host redirected to is
// kept as a response of its own, for a browser refuses a redirected one to
// a page's navigation.
async function pobierz(plik) {
  const odpowiedz = await fetch(plik, {
    cache: "no-cache", integrity: PLIKI[plik], signal: AbortSignal.timeout(LIMIT_MS),
  });
  if (!odpowiedz.ok) throw new Error(plik + ": " + odpowiedz.status);
  if (!dobryTyp(plik, odpowiedz)) throw new Error(plik + ": sent as " + odpowiedz.headers.get("Content-Type"));
  return odpowiedz.redirected ? new Response(await odpowiedz.blob(), odpowiedz) : odpowiedz;
}

// The release kept whole, or nothing of it.
async function zachowajWydanie() {
  const pliki = Object.keys(PLIKI);
  const odpowiedzi = await Promise.all(pliki.map(pobierz));
  const pamiec = await caches.open(PAMIEC);
  try {
    await Promise.all(pliki.map((plik, i) => pamiec.put(plik, odpowiedzi[i])));
  } catch (blad) {
    await caches.delete(PAMIEC);
    throw blad;
  }
}

self.addEventListener("install", (zdarzenie) => {
  zdarzenie.waitUntil(zachowajWydanie().then(() => self.skipWaiting()));
});

self.addEventListener("activate", (zdarzenie) => {
  zdarzenie.waitUntil(caches.keys()
    .then((nazwy) => Promise.all(nazwy
      .filter((nazwa) => nazwa.startsWith(PRZEDROSTEK) && nazwa !== PAMIEC)
      .map((nazwa) => caches.delete(nazwa))))
    .then(() => self.clients.claim()));
});

// From the copy first. What the browser asks for beyond the game's files
// (the icons, when it shows or installs the app) is kept as it comes;
// without a network, the browser's own copy of it will do. A file is known
// by its whole address, its release's tag among it; the page by its path
// alone, whatever a link added to it.
self.addEventListener("fetch", (zdarzenie) => {
  const zadanie = zdarzenie.request;
  if (zadanie.method !== "GET" || !zadanie.url.startsWith(self.registration.scope)) return;
  zdarzenie.respondWith(caches.open(PAMIEC).then(async (pamiec) => {
    const kopia = await pamiec.match(zadanie, { ignoreSearch: zadanie.mode === "navigate" });
    if (kopia) return kopia;
    const odpowiedz = await fetch(zadanie)
      .catch(() => fetch(zadanie.url, { cache: "only-if-cached", mode: "same-origin" }));
    if (odpowiedz.ok && odpowiedz.type === "basic") await pamiec.put(zadanie, odpowiedz.clone());
    return odpowiedz;
  }));
});

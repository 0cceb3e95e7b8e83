// SPDX-License-Identifier: MIT
// The site kept in the browser, so that the game plays offline and installs
// as an app. The build writes the cache's name, which changes with every
// file of the site, and the list of the files the game needs; a new build's
// worker takes the place of the old one and drops the old copy.
"use strict";

const PLIKI = @KOLBRAT_PLIKI@;
// Per site, for another copy of the game may live elsewhere on the origin.
const PRZEDROSTEK = "kolbrat " + self.registration.scope + " ";
const PAMIEC = PRZEDROSTEK + "@KOLBRAT_SKROT@";

// Each file asked of the server as fresh, but through the HTTP cache: what
// the page has just loaded is only revalidated, not sent again.
async function zachowaj(pamiec, plik) {
  const odpowiedz = await fetch(plik, { cache: "no-cache" });
  if (!odpowiedz.ok) throw new Error(plik + ": " + odpowiedz.status);
  await pamiec.put(plik, odpowiedz);
}

self.addEventListener("install", (zdarzenie) => {
  zdarzenie.waitUntil(caches.open(PAMIEC)
    .then((pamiec) => Promise.all(PLIKI.map((plik) => zachowaj(pamiec, plik))))
    .then(() => self.skipWaiting()));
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
// without a network, the browser's own copy of it will do.
self.addEventListener("fetch", (zdarzenie) => {
  const zadanie = zdarzenie.request;
  if (zadanie.method !== "GET" || !zadanie.url.startsWith(self.registration.scope)) return;
  zdarzenie.respondWith(caches.open(PAMIEC).then(async (pamiec) => {
    const kopia = await pamiec.match(zadanie, { ignoreSearch: true });
    if (kopia) return kopia;
    const odpowiedz = await fetch(zadanie)
      .catch(() => fetch(zadanie.url, { cache: "only-if-cached", mode: "same-origin" }));
    if (odpowiedz.ok && odpowiedz.type === "basic") await pamiec.put(zadanie, odpowiedz.clone());
    return odpowiedz;
  }));
});

// SPDX-License-Identifier: MIT
// The site kept in the browser, so that the game plays offline and installs
// as an app. The build writes the cache's name, which changes with every
// file of the site, and the list of the files; a new build's worker takes
// the place of the old one and drops the old copy.
"use strict";

const PLIKI = @KOLBRAT_PLIKI@;
// Per site, for another copy of the game may live elsewhere on the origin.
const PRZEDROSTEK = "kolbrat " + self.registration.scope + " ";
const PAMIEC = PRZEDROSTEK + "@KOLBRAT_SKROT@";

self.addEventListener("install", (zdarzenie) => {
  // Past the HTTP cache, or an old file could land under the new name.
  zdarzenie.waitUntil(caches.open(PAMIEC)
    .then((pamiec) => pamiec.addAll(PLIKI.map((plik) => new Request(plik, { cache: "reload" }))))
    .then(() => self.skipWaiting()));
});

self.addEventListener("activate", (zdarzenie) => {
  zdarzenie.waitUntil(caches.keys()
    .then((nazwy) => Promise.all(nazwy
      .filter((nazwa) => nazwa.startsWith(PRZEDROSTEK) && nazwa !== PAMIEC)
      .map((nazwa) => caches.delete(nazwa))))
    .then(() => self.clients.claim()));
});

self.addEventListener("fetch", (zdarzenie) => {
  if (zdarzenie.request.method !== "GET") return;
  zdarzenie.respondWith(caches.open(PAMIEC)
    .then((pamiec) => pamiec.match(zdarzenie.request, { ignoreSearch: true }))
    .then((odpowiedz) => odpowiedz || fetch(zdarzenie.request)));
});

// SPDX-License-Identifier: MIT
// The whole site kept by the browser: installable, and playable offline on
// the next visit (sw.js keeps it). Each visit asks whether a new build has
// come, which its worker then puts in the old one's place.
if ("serviceWorker" in navigator) {
  window.addEventListener("load", () => {
    navigator.serviceWorker.register("sw.js")
      .then((rejestracja) => rejestracja.update())
      .catch((powod) => console.warn("Kolbrat offline: " + powod));
  });
}

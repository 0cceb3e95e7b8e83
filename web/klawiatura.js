// SPDX-License-Identifier: MIT
// Where the keys come from: the labelled text input that a keyboard, a
// phone's own keyboard, a paste and a screen reader type into, and the
// keypad of touch screens. Everything goes to the line editor; the input
// itself never holds more than a phone's keyboard is still composing.
import * as edytor from "./edytor.js";
import * as widok from "./widok.js";

const wpis = document.getElementById("wpis");
const gra = document.getElementById("gra");
const klawiatura = document.getElementById("klawiatura");
const systemowa = document.getElementById("systemowa");
const dotyk = window.matchMedia("(pointer: coarse)");

const EDYCJA = { Enter: "\r", Backspace: "\x7f" };
// Keys that are no key of the game's, or that leave the page's keys to the
// browser (Tab moves the focus on, as a keyboard player expects).
const POMIJANE = new Set(["Tab", "Shift", "Control", "Alt", "AltGraph", "Meta", "CapsLock", "NumLock",
  "ScrollLock", "Fn", "Unidentified", "Process", "Dead", "Compose"]);
// Keys whose default would move the caret or scroll the page.
const BEZ_DOMYSLNEJ = new Set(["ArrowUp", "ArrowDown", "ArrowLeft", "ArrowRight", "Home", "End", "Delete",
  "Insert", "Escape"]);

wpis.addEventListener("keydown", (zdarzenie) => {
  if (!zdarzenie.isComposing) klawiszGry(zdarzenie, false);
});

// A key typed while the focus is on nothing that takes text (the page
// itself after Tab, or in a screen reader's browse mode) is the game's
// too, and the focus goes back to the input. A button keeps its own Enter
// and Space.
document.addEventListener("keydown", (zdarzenie) => {
  const cel = zdarzenie.target;
  if (cel === wpis || cel.isContentEditable || cel.closest?.("input, textarea, select")) return;
  if (cel.closest?.("button") && (zdarzenie.key === "Enter" || zdarzenie.key === " ")) return;
  if (klawiszGry(zdarzenie, true)) wpis.focus({ preventScroll: true });
});

// Hands the game a key of its own: one that edits the line or names itself,
// and with znaki one that types a character too (the input's characters
// come as its input events). Whether it was one.
function klawiszGry(zdarzenie, znaki) {
  if ((zdarzenie.ctrlKey || zdarzenie.metaKey) && !zdarzenie.altKey && zdarzenie.key.toLowerCase() === "a") {
    // The input holds nothing: what there is to select is the game's text.
    zdarzenie.preventDefault();
    widok.zaznaczWszystko();
    return false;
  }
  if (zdarzenie.ctrlKey || zdarzenie.metaKey || zdarzenie.altKey) return false;
  const klawisz = zdarzenie.key;
  if (klawisz in EDYCJA || (znaki && jedenZnak(klawisz))) {
    zdarzenie.preventDefault();
    podaj(EDYCJA[klawisz] ?? klawisz);
  } else if (!jedenZnak(klawisz) && !POMIJANE.has(klawisz)) {
    if (BEZ_DOMYSLNEJ.has(klawisz)) zdarzenie.preventDefault();
    widok.doKursora();
    edytor.nacisnij(klawisz);
  } else {
    return false;
  }
  return true;
}

function jedenZnak(klawisz) {
  return [...klawisz].length === 1;
}

// What a key or the keypad types: the cursor comes into view with it.
function podaj(tekst) {
  widok.doKursora();
  edytor.wpisz(tekst);
}

// Characters typed or pasted; a phone's keyboard that composes a word is
// left to finish it (its events cannot be cancelled), then taken from the
// input.
wpis.addEventListener("beforeinput", (zdarzenie) => {
  if (!zdarzenie.cancelable) return;
  zdarzenie.preventDefault();
  if (zdarzenie.inputType === "deleteContentBackward") podaj("\x7f");
  else if (zdarzenie.inputType.startsWith("insert"))
    podaj(zdarzenie.data ?? zdarzenie.dataTransfer?.getData("text/plain") ?? "");
});
wpis.addEventListener("input", (zdarzenie) => {
  // What is being composed shows on the line, as in the input itself.
  if (zdarzenie.isComposing) widok.pisz(edytor.typowany() + wpis.value);
  if (zdarzenie.isComposing || wpis.value === "") return;
  podaj(wpis.value);
  wpis.value = "";
});
wpis.addEventListener("compositionend", () => {
  podaj(wpis.value);
  wpis.value = "";
});

// A click or tap on the game's text is a click into its input, unless it
// selected some text to copy.
gra.addEventListener("click", () => {
  if (window.getSelection().isCollapsed) wpis.focus({ preventScroll: true });
});

// The keypad sends what the keys would. While it is shown, the input
// raises no system keyboard of its own: the "klawiatura" key asks for it.
klawiatura.addEventListener("click", (zdarzenie) => {
  const przycisk = zdarzenie.target.closest("button[data-klawisz]");
  if (przycisk) podaj(EDYCJA[przycisk.dataset.klawisz] ?? przycisk.dataset.klawisz);
});

function ustawKlawiatureSystemowa(wlaczona) {
  systemowa.setAttribute("aria-pressed", String(wlaczona));
  wpis.inputMode = wlaczona || !dotyk.matches ? "text" : "none";
}

systemowa.addEventListener("click", () => {
  const wlaczona = systemowa.getAttribute("aria-pressed") !== "true";
  ustawKlawiatureSystemowa(wlaczona);
  if (wlaczona) wpis.focus();
  else wpis.blur();
});
dotyk.addEventListener("change", () => ustawKlawiatureSystemowa(false));
ustawKlawiatureSystemowa(false);
// In a frame of another page, the keys are that page's until the player
// clicks or taps into the game: a portal's own search box keeps them.
if (window.top === window) wpis.focus();
// The keys typed before this script ran, which the page's first script
// kept, come first and in order.
for (const klawisz of window.kolbratStrona.przejmijKlawisze()) podaj(EDYCJA[klawisz] ?? klawisz);

// Once the game has ended there is nothing to type.
export function schowaj() {
  klawiatura.hidden = true;
  wpis.disabled = true;
}

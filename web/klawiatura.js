// SPDX-License-Identifier: MIT
// Where the keys come from: the labelled text input that a keyboard, a
// phone's own keyboard, a paste and a screen reader type into, and the
// keypad of touch screens. Everything goes to the line editor; the input
// itself never holds more than a phone's keyboard is still composing.
import * as edytor from "./edytor.js";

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
  if (zdarzenie.isComposing || zdarzenie.ctrlKey || zdarzenie.metaKey || zdarzenie.altKey) return;
  const klawisz = zdarzenie.key;
  if (klawisz in EDYCJA) {
    zdarzenie.preventDefault();
    edytor.wpisz(EDYCJA[klawisz]);
  } else if (klawisz.length > 1 && !POMIJANE.has(klawisz)) {
    if (BEZ_DOMYSLNEJ.has(klawisz)) zdarzenie.preventDefault();
    edytor.nacisnij(klawisz);
  }
});

// Characters typed or pasted; a phone's keyboard that composes a word is
// left to finish it (its events cannot be cancelled), then taken from the
// input.
wpis.addEventListener("beforeinput", (zdarzenie) => {
  if (!zdarzenie.cancelable) return;
  zdarzenie.preventDefault();
  if (zdarzenie.inputType === "deleteContentBackward") edytor.wpisz("\x7f");
  else if (zdarzenie.inputType.startsWith("insert"))
    edytor.wpisz(zdarzenie.data ?? zdarzenie.dataTransfer?.getData("text/plain") ?? "");
});
wpis.addEventListener("input", (zdarzenie) => {
  if (zdarzenie.isComposing || wpis.value === "") return;
  edytor.wpisz(wpis.value);
  wpis.value = "";
});
wpis.addEventListener("compositionend", () => {
  edytor.wpisz(wpis.value);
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
  if (przycisk) edytor.wpisz(EDYCJA[przycisk.dataset.klawisz] ?? przycisk.dataset.klawisz);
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
wpis.focus();

// Once the game has ended there is nothing to type.
export function schowaj() {
  klawiatura.hidden = true;
  wpis.disabled = true;
}

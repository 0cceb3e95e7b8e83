// SPDX-License-Identifier: MIT
// The view: what the game writes, as the page's own text in a log that the
// browser wraps, zooms, colours and reads out, with the line being typed
// and its cursor at the end.

import { bezPodzialu, wiersze as linieDodania } from "./znaczniki.js";

const gra = document.getElementById("gra");
const dziennik = document.getElementById("dziennik");
const nowyWiersz = document.getElementById("nowy-wiersz");
const pisane = document.getElementById("pisane");
const linia = document.getElementById("linia");

// The first screen, which the page comes with written in, until the game
// writes its own: the same, it is taken over as it stands, so that a
// screen reader that has begun to read it reads on.
let zastany = dziennik.firstElementChild;

// What the game wrote since it last waited. It reaches the log as one
// addition, an element of its own holding its lines as one text, so that
// a screen reader reads it once, whole and in order: lines added as
// elements of their own reach it in any order, and text added to an
// element already there makes it read the whole element again.
let porcja = "";
// The last addition, when it ends in the middle of a line (a question
// that the answer follows on the same line); what an 80-column console
// shows of the screen since the last clear, line by line, the last one
// unfinished.
let niedokonczona = null;
let wiersze = window.kolbratStrona.pierwszyEkran();
// As a terminal's scrollback, the log keeps only its last lines since the
// clear: a long paste answered line by line would otherwise grow the page,
// and every layout of it, without end. dodania holds the log's additions
// with the lines each shows, oldest first, from pierwsze on.
const HISTORIA = 2000;
let dodania = [];
let pierwsze = 0;
let wLogu = 0;
// Where the view goes at the next frame: to the top of an addition taller
// than the view, so that a new screen is read from its first line, or
// (null) to the cursor.
let cel = null;
let przewijanie = 0;
// What the view keeps in sight when its size changes (a window, a phone's
// keyboard or turn, a zoom, the notice above it): the cursor (KURSOR), the
// top of such an addition, or (null) wherever the player scrolled to.
const KURSOR = "kursor";
let wWidoku = KURSOR;
const kursor = document.getElementById("kursor");

export function dopisz(tekst) {
  porcja += tekst;
}

// The game clears the screen before its first one too: the first screen
// the page came with stays until the game has written its own.
export function wyczysc() {
  porcja = "";
  wiersze = [""];
  niedokonczona = null;
  dodania = [];
  pierwsze = 0;
  wLogu = 0;
  if (zastany) return;
  dziennik.replaceChildren();
  nowyWiersz.append(pisane);
}

// Shows what the game wrote since it last waited. A line it goes on with
// (the player's answer after a question) is seen where it goes on, and
// heard at the start of this addition: so the line the player typed opens
// the game's answer, and each answer is heard, even one that repeats the
// last.
export function pokaz() {
  if (porcja === "") return;
  if (zastany) wiersze = [""];
  const czesci = porcja.split("\n");
  porcja = "";
  wiersze[wiersze.length - 1] += czesci[0];
  for (let i = 1; i < czesci.length; i++) wiersze.push(czesci[i]);
  if (wiersze.length > 2 * HISTORIA) wiersze = wiersze.slice(-HISTORIA);

  const dodane = document.createElement("div");
  if (niedokonczona && czesci[0] !== "") {
    niedokonczona.append(ukryty(bezPodzialu(czesci[0]) + (czesci.length > 1 ? "\n" : "")));
    dodane.append(dlaCzytnika(czesci[0] + " "));
    czesci.shift();
  } else if (niedokonczona) {
    czesci.shift();
  }
  const pokazane = dolacz(dodane, czesci);
  niedokonczona = czesci.length > 0 && czesci[czesci.length - 1] !== "" ? pokazane : null;
  const miejsce = niedokonczona || nowyWiersz;
  if (miejsce.lastChild !== pisane) miejsce.append(pisane);
  zapamietaj(pokazane, czesci.length);
  przewin(pokazane);
}

// The addition in the log, made of its lines; the first screen the page
// came with in its place if it is the same. Returns the addition shown.
function dolacz(dodane, czesci) {
  dodane.append(...linieDodania(czesci, (tekst) => tekst, kreska, liczba, dlugi));
  const pierwszy = zastany;
  zastany = null;
  if (pierwszy && tenSam(pierwszy, dodane)) return pierwszy;
  if (pierwszy) dziennik.replaceChildren();
  dziennik.append(dodane);
  return dodane;
}

// Whether the first screen is the addition: the addition's texts are one,
// as the page's parsed ones are.
function tenSam(pierwszy, dodane) {
  dodane.normalize();
  return pierwszy.isEqualNode(dodane);
}

// The line the player is typing, after the cursor's place.
export function pisz(tekst) {
  if (linia.textContent === tekst) return;
  linia.textContent = tekst;
  doKursora();
}

// A key typed or tapped: the cursor comes into view.
export function doKursora() {
  przewin(null);
}

// The game has ended: the cursor stands still.
export function zatrzymaj() {
  gra.classList.add("skonczona");
}

function zapamietaj(dodane, ile) {
  dodania.push([dodane, ile]);
  wLogu += ile;
  while (wLogu - dodania[pierwsze][1] >= HISTORIA && dodania[pierwsze][0] !== niedokonczona) {
    const [najstarsze, jego] = dodania[pierwsze++];
    najstarsze.remove();
    wLogu -= jego;
  }
  if (pierwsze > HISTORIA) {
    dodania = dodania.slice(pierwsze);
    pierwsze = 0;
  }
}

// Scrolls once a frame, however many additions came in it: each scroll
// lays out the whole log.
function przewin(dokad) {
  cel = dokad;
  if (przewijanie === 0) przewijanie = requestAnimationFrame(wPorzadku);
}

// Before a pause the view is laid out at once, so that the pause is all
// the player's, however long the layout of a long text takes.
export function wPorzadku() {
  cancelAnimationFrame(przewijanie);
  przewijanie = 0;
  const wysoki = cel && cel.isConnected && gra.scrollHeight - gora(cel) > gra.clientHeight;
  wWidoku = wysoki ? cel : KURSOR;
  pokazWWidoku();
}

// Where the view is scrolled to when an addition stands at its top.
function gora(dodane) {
  return dodane.offsetTop - dziennik.offsetTop;
}

function pokazWWidoku() {
  if (wWidoku === KURSOR) gra.scrollTop = gra.scrollHeight;
  else if (wWidoku !== null && wWidoku.isConnected) gra.scrollTop = gora(wWidoku);
  przewinietyDo = gra.scrollTop;
  rozmiarPrzy = rozmiar();
}

function rozmiar() {
  return [gra.clientWidth, gra.clientHeight, gra.scrollHeight].join();
}

// The view, or the text in it, of another size: what it showed, it shows.
const zmianaRozmiaru = new ResizeObserver(pokazWWidoku);
zmianaRozmiaru.observe(gra);
zmianaRozmiaru.observe(dziennik);

// The player's own scrolling says what the view keeps: the cursor while it
// is in sight, a new screen's top while that stands at the view's top. The
// view's own scroll is told a frame late, when the view may have changed
// size since: it says nothing. Nor does the browser's, when the view or its
// text changes size: it keeps the view within the text as it was laid out
// half way through a turn of the phone, and the resize it comes from is told
// after it.
let przewinietyDo = 0;
let rozmiarPrzy = "";
gra.addEventListener("scroll", () => {
  if (gra.scrollTop === przewinietyDo || rozmiar() !== rozmiarPrzy) return;
  const widok = gra.getBoundingClientRect();
  const miejsce = kursor.getBoundingClientRect();
  const naGorze = wWidoku !== KURSOR && wWidoku?.isConnected && Math.abs(gra.scrollTop - gora(wWidoku)) <= 1;
  if (miejsce.top >= widok.top - 1 && miejsce.bottom <= widok.bottom + 1) wWidoku = KURSOR;
  else if (!naGorze) wWidoku = null;
});

// A copy of the game's text is what the screen shows: the log and the line
// being typed, without the answer as a screen reader is told it, and
// without the joiners that only hold a hyphenated word on its line.
document.addEventListener("copy", (zdarzenie) => {
  const zaznaczenie = window.getSelection();
  const zakresy = [];
  for (let i = 0; i < zaznaczenie.rangeCount; i++) zakresy.push(zaznaczenie.getRangeAt(i));
  const czesci = zakresy.flatMap((zakres) => [dziennik, nowyWiersz]
    .filter((element) => zakres.intersectsNode(element)).map((element) => wElemencie(zakres, element)));
  if (czesci.length === 0) return;
  const tekst = czesci.map((czesc) => {
    const kawalek = czesc.cloneContents();
    for (const element of kawalek.querySelectorAll(".dla-czytnika")) element.remove();
    return kawalek.textContent;
  }).join("");
  zdarzenie.clipboardData.setData("text/plain", tekst.replaceAll("\u2060", ""));
  zdarzenie.preventDefault();
});

// The part of the range within the element.
function wElemencie(zakres, element) {
  const czesc = document.createRange();
  czesc.selectNodeContents(element);
  if (zakres.compareBoundaryPoints(Range.START_TO_START, czesc) > 0) czesc.setStart(zakres.startContainer, zakres.startOffset);
  if (zakres.compareBoundaryPoints(Range.END_TO_END, czesc) < 0) czesc.setEnd(zakres.endContainer, zakres.endOffset);
  return czesc;
}

// Everything the game's view shows, selected as the player's Ctrl-A there
// selects it.
export function zaznaczWszystko() {
  window.getSelection().selectAllChildren(gra);
}

function span(tekst, klasa = "") {
  const element = document.createElement("span");
  if (klasa) element.className = klasa;
  element.textContent = tekst;
  return element;
}

const dlugi = (tekst) => span(tekst, "dlugi");
const liczba = (tekst) => span(tekst, "liczba");
const dlaCzytnika = (tekst) => span(tekst, "dla-czytnika");

function kreska(tekst) {
  const element = ukryty(tekst);
  element.className = "kreska";
  return element;
}

function ukryty(tekst) {
  const element = span(tekst);
  element.setAttribute("aria-hidden", "true");
  return element;
}

// The screen as an 80-column console of 25 rows shows it, with the line
// being typed.
export function ekran(typowany) {
  return window.kolbratStrona.ekran(wiersze, typowany);
}

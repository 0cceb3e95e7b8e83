// SPDX-License-Identifier: MIT
// The page's line editor, which needs no page: what the player types,
// taps or pastes, against the lines and keys the game's reads take, as
// text and as the code page 852 bytes the game gets, and the line shown
// while it is typed.
import assert from "node:assert/strict";
import { readFile } from "node:fs/promises";
import { test } from "node:test";
import { naBajty } from "../../web/cp852.js";

const ZRODLO = await readFile(new URL("../../web/edytor.js", import.meta.url), "utf8");
let ktory = 0;

// A fresh editor for each case, as on a page just loaded.
function nowyEdytor() {
  return import("data:text/javascript," + encodeURIComponent(ZRODLO + "\n// " + ktory++));
}

// An editor past the game's first read, the menu's answer.
async function poPierwszym() {
  const edytor = await nowyEdytor();
  const pierwszy = edytor.wiersz();
  edytor.wpisz("1\r");
  await pierwszy;
  return edytor;
}

const ENTER = "\r";
const BACKSPACE = "\x7f";
const STRZALKA = { klawisz: "ArrowUp" };

// What is typed (a text, or a key that writes nothing), while the reads
// given wait one after another: "w" a line, "k" a key; with wPauzie, typed
// in the pause before the first of them, after the menu's. Gives what each
// read took (a key as "klawisz"), and what was shown of the line before
// any of them.
async function przebieg(wpisane, odczyty, { wPauzie = false } = {}) {
  const edytor = await poPierwszym();
  const pokazane = [];
  edytor.ustaw((linia) => pokazane.push(linia));
  const wpisz = () => wpisane.forEach((w) => (typeof w === "string" ? edytor.wpisz(w) : edytor.nacisnij(w.klawisz)));
  if (wPauzie) wpisz();
  const pokazaneWPauzie = [...pokazane];
  const wziete = [];
  for (const [i, odczyt] of [...odczyty].entries()) {
    const czekanie = odczyt === "w" ? edytor.wiersz() : edytor.klawisz().then(() => "klawisz");
    if (i === 0 && !wPauzie) wpisz();
    wziete.push(await czekanie);
  }
  return { wziete, pokazaneWPauzie };
}

const PRZYPADKI = [
  ["Backspace as DEL takes the last character back", ["12" + BACKSPACE + "3" + ENTER + "45" + ENTER], "ww", ["13\n", "45\n"]],
  ["Backspace as BS too", ["12\b3" + ENTER], "w", ["13\n"]],
  ["Backspace on an empty line does nothing", [BACKSPACE + BACKSPACE + "7" + ENTER], "w", ["7\n"]],
  ["a key by key typing", ["1", "2", BACKSPACE, "3", ENTER], "w", ["13\n"]],
  ["a paste's CR LF is one line end", ["1\r\n2\r\n"], "ww", ["1\n", "2\n"]],
  ["a paste's LF alone is one too", ["1\n2\n"], "ww", ["1\n", "2\n"]],
  ["Backspace after an emoji takes it whole", ["a\u{1F600}" + BACKSPACE + ENTER], "w", ["a\n"]],
  ["Backspace after a letter beside an emoji keeps the emoji", ["\u{1F600}b" + BACKSPACE + ENTER], "w", ["\u{1F600}\n"]],
  ["an arrow at a line read edits nothing", ["5", STRZALKA, ENTER], "w", ["5\n"]],
  ["a key wait takes one character of a paste, the rest goes on", ["x1\n"], "kw", ["klawisz", "1\n"]],
  ["a key wait takes an emoji as one key", ["\u{1F600}6\n"], "kw", ["klawisz", "6\n"]],
  ["a key wait takes an arrow", [STRZALKA, "2\n"], "kw", ["klawisz", "2\n"]],
  ["Enter at a key wait is the key, not a line", ["\r3\r"], "kw", ["klawisz", "3\n"]],
  ["Backspace after a lone low surrogate takes it alone", ["5\uDE00" + BACKSPACE + ENTER], "w", ["5\n"]],
  ["a key wait takes a lone high surrogate as one key", ["\uD83D6\n"], "kw", ["klawisz", "6\n"]],
];

for (const [nazwa, wpisane, odczyty, oczekiwane] of PRZYPADKI) {
  test(nazwa, async () => {
    assert.deepEqual((await przebieg(wpisane, odczyty)).wziete, oczekiwane);
  });
}

// The lines as the game reads them, in code page 852, as a console's line
// input gives them: a character it lacks is one '?'.
const BAJTY = [
  ["a Polish letter is its code page 852 byte", ["ż" + ENTER], ["\xBE\n"]],
  ["an emoji is one '?'", ["\u{1F600}5" + ENTER], ["?5\n"]],
  ["a lone high surrogate is one '?', the line end kept", ["4\uD83D" + ENTER + "50" + ENTER], ["4?\n", "50\n"]],
  ["a lone low surrogate is one '?'", ["\uDE005" + ENTER], ["?5\n"]],
  ["a tab stays in the line, parting two numbers", ["5\t0" + ENTER], ["5\t0\n"]],
];

for (const [nazwa, wpisane, oczekiwane] of BAJTY) {
  test(nazwa, async () => {
    const { wziete } = await przebieg(wpisane, "w".repeat(oczekiwane.length));
    assert.deepEqual(wziete.map((linia) => String.fromCharCode(...naBajty(linia))), oczekiwane);
  });
}

test("the line being typed is shown as it is typed", async () => {
  const edytor = await nowyEdytor();
  const widac = [];
  edytor.ustaw((linia) => widac.push(linia));
  const czekanie = edytor.wiersz();
  for (const w of ["1", "2", BACKSPACE, "3"]) edytor.wpisz(w);
  assert.deepEqual(widac.filter((w, i) => w !== widac[i - 1]), ["", "1", "12", "1", "13"]);
  assert.equal(edytor.typowany(), "13");
  edytor.wpisz(ENTER);
  assert.equal(await czekanie, "13\n");
  assert.equal(edytor.typowany(), "");
});

test("typed during a pause, a line waits unseen for the next read", async () => {
  const { wziete, pokazaneWPauzie } = await przebieg(["6" + ENTER], "w", { wPauzie: true });
  assert.deepEqual(pokazaneWPauzie.filter((linia) => linia !== ""), []);
  assert.deepEqual(wziete, ["6\n"]);
});

test("before the game's first read, its first line is echoed and edited, and waits at its Enter", async () => {
  const edytor = await nowyEdytor();
  const widac = [];
  edytor.ustaw((linia) => widac.push(linia));
  for (const wpisane of ["7", "2", BACKSPACE, "1" + ENTER + "5"]) edytor.wpisz(wpisane);
  assert.deepEqual(widac.filter((w, i) => w !== widac[i - 1]), ["7", "72", "7", "71"]);
  // What follows the Enter waits, unseen, for the read after it.
  assert.deepEqual([await edytor.wiersz(), edytor.typowany()], ["71\n", ""]);
  edytor.wiersz();
  assert.equal(edytor.typowany(), "5");
});

test("once the game has ended nothing more is taken", async () => {
  const edytor = await poPierwszym();
  edytor.wpisz("1");
  edytor.wstrzymaj();
  edytor.wpisz("2" + ENTER);
  let oddany = false;
  edytor.wiersz().then(() => (oddany = true));
  await new Promise((dalej) => setTimeout(dalej, 10));
  assert.equal(oddany, false);
  assert.equal(edytor.typowany(), "");
});

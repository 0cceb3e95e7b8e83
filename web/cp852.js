// SPDX-License-Identifier: MIT
// The game's letters: it writes and reads code page 852, the page shows and
// takes Unicode.

// Code page 852, bytes 0x80 to 0xFF: the game writes its letters so.
const CP852 =
  "\u00C7\u00FC\u00E9\u00E2\u00E4\u016F\u0107\u00E7\u0142\u00EB\u0150\u0151\u00EE\u0179\u00C4\u0106" +
  "\u00C9\u0139\u013A\u00F4\u00F6\u013D\u013E\u015A\u015B\u00D6\u00DC\u0164\u0165\u0141\u00D7\u010D" +
  "\u00E1\u00ED\u00F3\u00FA\u0104\u0105\u017D\u017E\u0118\u0119\u00AC\u017A\u010C\u015F\u00AB\u00BB" +
  "\u2591\u2592\u2593\u2502\u2524\u00C1\u00C2\u011A\u015E\u2563\u2551\u2557\u255D\u017B\u017C\u2510" +
  "\u2514\u2534\u252C\u251C\u2500\u253C\u0102\u0103\u255A\u2554\u2569\u2566\u2560\u2550\u256C\u00A4" +
  "\u0111\u0110\u010E\u00CB\u010F\u0147\u00CD\u00CE\u011B\u2518\u250C\u2588\u2584\u0162\u016E\u2580" +
  "\u00D3\u00DF\u00D4\u0143\u0144\u0148\u0160\u0161\u0154\u00DA\u0155\u0170\u00FD\u00DD\u0163\u00B4" +
  "\u00AD\u02DD\u02DB\u02C7\u02D8\u00A7\u00F7\u00B8\u00B0\u00A8\u02D9\u0171\u0158\u0159\u25A0\u00A0";
const BAJTY = new Map([...CP852].map((znak, i) => [znak, 0x80 + i]));
const ZNAK_ZAPYTANIA = 0x3f;

export function naTekst(bajty) {
  let tekst = "";
  for (const bajt of bajty) tekst += bajt < 0x80 ? String.fromCharCode(bajt) : CP852[bajt - 0x80];
  return tekst;
}

// A line in code page 852, '?' for a character it lacks: one for a
// character outside the BMP, and one for a surrogate without its other half.
export function naBajty(tekst) {
  const bajty = new Uint8Array(tekst.length);
  let ile = 0;
  for (const znak of tekst) {
    const kod = znak.charCodeAt(0);
    bajty[ile++] = kod < 0x80 ? kod : BAJTY.get(znak) ?? ZNAK_ZAPYTANIA;
  }
  return bajty.subarray(0, ile);
}

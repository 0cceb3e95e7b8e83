#!/bin/sh
# SPDX-License-Identifier: MIT
# A game that plays as it should, through a pipe: --version names the
# project's version, and the how-to-play screen (its key wait returns at once
# in a pipe) then choice 0 give the screens a player reads. Given the game it
# was built as, the two must also say the same bytes.
#   zagraj.sh GAME [BUILT]
set -eu
gra=$1
zrodla=$(dirname "$0")/..
wersja=$(sed -n 's/^project(kolbrat VERSION \([^ ]*\) .*/\1/p' "$zrodla/CMakeLists.txt")
"$gra" --version | head -n 1 | grep -qx "kolbrat $wersja"
wynik=$(mktemp)
trap 'rm -f "$wynik"' EXIT
printf '6\n0\n' | "$gra" >"$wynik"
iconv -f CP852 -t UTF-8 "$wynik" | grep -q 'Ta gra polega na odgadnięciu wylosowanej przez komputer liczby.'
test "$(iconv -f CP852 -t UTF-8 "$wynik" | grep -c 'Witamy w Kolbrat 0.3 RadarOzovero!')" -eq 2
if [ $# -gt 1 ]; then
  printf '6\n0\n' | "$2" | cmp - "$wynik"
fi

#!/bin/sh
# SPDX-License-Identifier: MIT
# cmake --install of a build folder into a scratch prefix, with the folders
# it was configured with: the game, both manual pages and the desktop and
# software-centre entries where they belong, the icon they name in the
# desktops' icon theme, and the installed game plays as the built one does.
#   instalacja.sh BUILD BINDIR MANDIR DATADIR
set -eu
budowa=$1 bin=$2 man=$3 dane=$4
cel=$(mktemp -d)
trap 'rm -rf "$cel"' EXIT
cmake --install "$budowa" --prefix "$cel" >/dev/null
test -x "$cel/$bin/kolbrat"
test -f "$cel/$man/man6/kolbrat.6"
test -f "$cel/$man/pl/man6/kolbrat.6"
test -f "$cel/$dane/applications/org.kolbrat.Kolbrat.desktop"
test -f "$cel/$dane/metainfo/org.kolbrat.Kolbrat.metainfo.xml"
ikona=$(sed -n 's/^Icon=//p' "$cel/$dane/applications/org.kolbrat.Kolbrat.desktop")
grep -q "<icon type=\"stock\">$ikona</icon>" "$cel/$dane/metainfo/org.kolbrat.Kolbrat.metainfo.xml"
for rozmiar in 16x16 24x24 32x32 48x48 64x64 128x128 256x256; do
  head -c 8 "$cel/$dane/icons/hicolor/$rozmiar/apps/$ikona.png" | od -An -c | grep -q 'P   N   G'
done
test -f "$cel/$dane/icons/hicolor/scalable/apps/$ikona.svg"
printf '6\n0\n' | "$cel/$bin/kolbrat" >"$cel/zainstalowana"
printf '6\n0\n' | "$budowa/kolbrat" | cmp - "$cel/zainstalowana"

#!/bin/sh
# SPDX-License-Identifier: MIT
# An installed tree holds what the game installs, where it belongs: the game,
# both manual pages (gzipped or not), the desktop and software-centre entries,
# and the icon they name in the desktops' icon theme. Then the installed game
# plays (zagraj.sh), as BUILT does when given.
#   zainstalowana.sh ROOT BINDIR MANDIR DATADIR [BUILT]
set -eu
korzen=$1 bin=$2 man=$3 dane=$4
shift 4
test -x "$korzen/$bin/kolbrat"
for strona in "$man/man6/kolbrat.6" "$man/pl/man6/kolbrat.6"; do
  test -f "$korzen/$strona" || test -f "$korzen/$strona.gz"
done
wpis=$korzen/$dane/applications/org.kolbrat.Kolbrat.desktop
opis=$korzen/$dane/metainfo/org.kolbrat.Kolbrat.metainfo.xml
test -f "$wpis"
test -f "$opis"
ikona=$(sed -n 's/^Icon=//p' "$wpis")
grep -q "<icon type=\"stock\">$ikona</icon>" "$opis"
for rozmiar in 16x16 24x24 32x32 48x48 64x64 128x128 256x256; do
  head -c 8 "$korzen/$dane/icons/hicolor/$rozmiar/apps/$ikona.png" | od -An -c | grep -q 'P   N   G'
done
test -f "$korzen/$dane/icons/hicolor/scalable/apps/$ikona.svg"
sh "$(dirname "$0")/zagraj.sh" "$korzen/$bin/kolbrat" "$@"

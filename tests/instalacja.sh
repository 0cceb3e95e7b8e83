#!/bin/sh
# SPDX-License-Identifier: MIT
# cmake --install of a build folder into a scratch prefix, with the folders
# it was configured with: the game, both manual pages and the desktop and
# software-centre entries where they belong, and the installed game plays as
# the built one does.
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
printf '6\n0\n' | "$cel/$bin/kolbrat" >"$cel/zainstalowana"
printf '6\n0\n' | "$budowa/kolbrat" | cmp - "$cel/zainstalowana"

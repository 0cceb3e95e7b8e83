#!/bin/sh
# cmake --install of a build folder: the program in bin, the manual page in
# share/man/man6, and the installed game plays as the built one does.
set -eu
budowa=$1
cel=$(mktemp -d)
trap 'rm -rf "$cel"' EXIT
cmake --install "$budowa" --prefix "$cel" >/dev/null
test -x "$cel/bin/kolbrat"
test -f "$cel/share/man/man6/kolbrat.6"
printf '6\n0\n' | "$cel/bin/kolbrat" >"$cel/zainstalowana"
printf '6\n0\n' | "$budowa/kolbrat" | cmp - "$cel/zainstalowana"

#!/bin/sh
# SPDX-License-Identifier: MIT
# Every source file in git names its licence in its first three lines.
#   licencja.sh SOURCE
set -eu
cd "$1"
brak=0
for plik in $(git ls-files); do
  case "$plik" in
    *.cpp|*.h|*.py|*.sh|*.cmake|*.in|*.js|*.mjs|*.html|*.css|*.svg|*.desktop|*.xml|*/CMakeLists.txt|CMakeLists.txt) ;;
    .ci/run|debian/rules|debian/tests/gra|debian/tests/testy-koncowe) ;;
    *) continue ;;
  esac
  if ! head -n 3 "$plik" | grep -q 'SPDX-License-Identifier: MIT'; then
    echo "$plik: no SPDX-License-Identifier: MIT line" >&2
    brak=1
  fi
done
exit $brak

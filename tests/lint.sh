#!/bin/sh
# SPDX-License-Identifier: MIT
# The scripts in git lint clean: shellcheck on the shell scripts, at its
# warning level (its style notes leave out the word splitting that the
# package lists of tools/dev.sh want), and pyflakes on the Python.
#   lint.sh SOURCE
set -eu
cd "$1"
for narzedzie in shellcheck pyflakes3; do
  command -v "$narzedzie" >/dev/null || { echo "lint: $narzedzie is missing" >&2; exit 1; }
done
git ls-files -z '*.sh' .ci/run debian/tests/gra debian/tests/testy-koncowe | xargs -0 shellcheck -S warning
git ls-files -z '*.py' | xargs -0 pyflakes3

#!/bin/sh
# SPDX-License-Identifier: MIT
# The scripts in git lint clean: shellcheck on the shell scripts, at its
# warning level and with its note of an unquoted word (SC2086) too, where
# a disable comment says why the words are meant to split; pyflakes on the
# Python, and the ESLint of tools/eslint (npm ci --prefix tools/eslint) on
# the page's JavaScript and the build's.
#   lint.sh SOURCE
set -eu
cd "$1"
for narzedzie in shellcheck pyflakes3; do
  command -v "$narzedzie" >/dev/null || { echo "lint: $narzedzie is missing" >&2; exit 1; }
done
git ls-files -z '*.sh' .ci/run debian/tests/gra debian/tests/testy-koncowe | xargs -0 shellcheck -S warning
git ls-files -z '*.sh' .ci/run debian/tests/gra debian/tests/testy-koncowe | xargs -0 shellcheck -S info -i SC2086
git ls-files -z '*.py' | xargs -0 pyflakes3
eslint=tools/eslint/node_modules/eslint/bin/eslint.js
[ -f "$eslint" ] || { echo "lint: ESLint is missing: npm ci --prefix tools/eslint" >&2; exit 1; }
command -v node >/dev/null || { echo "lint: node is missing" >&2; exit 1; }
node "$eslint" --config tools/eslint/eslint.config.mjs web tests/web cmake

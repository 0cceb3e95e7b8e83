#!/bin/sh
# SPDX-License-Identifier: MIT
# The C++ in git is as clang-format writes it to .clang-format; on a failure
# the files and lines are named, and `clang-format -i FILE` mends them.
#   styl.sh SOURCE
set -eu
cd "$1"
command -v clang-format >/dev/null || { echo "styl: clang-format is missing" >&2; exit 1; }
git ls-files -z '*.cpp' '*.h' | xargs -0 clang-format --dry-run -Werror

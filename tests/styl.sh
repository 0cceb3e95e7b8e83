#!/bin/sh
# SPDX-License-Identifier: MIT
# The C++ in git is as clang-format writes it to .clang-format; on a failure
# the files and lines are named, and `clang-format -i FILE` mends them. The
# style is clang-format 14's, Debian 12's: where that is installed beside
# others it is the one asked, as another version may lay a line out otherwise.
#   styl.sh SOURCE
set -eu
cd "$1"
formater=$(command -v clang-format-14 || command -v clang-format) \
  || { echo "styl: clang-format is missing" >&2; exit 1; }
git ls-files -z '*.cpp' '*.h' | xargs -0 "$formater" --dry-run -Werror

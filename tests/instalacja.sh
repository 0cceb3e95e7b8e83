#!/bin/sh
# SPDX-License-Identifier: MIT
# cmake --install of a build folder into a scratch prefix, with the folders
# it was configured with, holds all it should and plays as the built game
# does (zainstalowana.sh).
#   instalacja.sh BUILD BINDIR MANDIR DATADIR
set -eu
budowa=$1
cel=$(mktemp -d)
trap 'rm -rf "$cel"' EXIT
cmake --install "$budowa" --prefix "$cel" >/dev/null
sh "$(dirname "$0")/zainstalowana.sh" "$cel" "$2" "$3" "$4" "$budowa/kolbrat"

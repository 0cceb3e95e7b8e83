#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The release of HEAD, in build-release/:
#   kolbrat-VERSION.tar.gz                    the source: git archive of HEAD
#                                             without debian/, the package's
#                                             orig tarball too
#   kolbrat_VERSION-REV.dsc, .debian.tar.xz, _ARCH.deb, the -dbgsym .deb and
#   the _ARCH.changes                         the Debian package
#   kolbrat-VERSION-windows-x86_64.zip        the Windows download
#   kolbrat-VERSION-web.zip                   the web site
#   SHA256SUMS                                their checksums
# Every artefact is built from the source tarball's tree, not the working
# tree, with the checks each has (lintian and the autopkgtest, the Windows
# tests under wine, the browser tests), and is the same bytes from the same
# commit. Run by tools/dev.sh release.
set -euo pipefail
cd "$(dirname "$0")/.."
# What is built and installed here is for everyone to read, whatever the
# caller's umask: autopkgtest's apt, for one, reads it as another user.
umask 022
wersja=$(dpkg-parsechangelog -S Version)
upstream=${wersja%-*}
cel=build-release
# The release's time, from NEWS, for the tarball, the packages and the zips.
SOURCE_DATE_EPOCH=$(tools/data_wydania.sh)
export SOURCE_DATE_EPOCH

rm -rf "$cel"
mkdir -p "$cel/zrodla"
tools/paczka_deb.sh "$cel/deb"
cp "$cel/deb/kolbrat_$upstream.orig.tar.gz" "$cel/kolbrat-$upstream.tar.gz"
for plik in "$cel"/deb/*.orig.tar.gz "$cel"/deb/*.dsc "$cel"/deb/*.debian.tar.xz "$cel"/deb/*.deb "$cel"/deb/*.changes; do
  cp "$plik" "$cel/"
done

# The Windows and web builds from the same tree, with their own tests.
tar -xzf "$cel/kolbrat-$upstream.tar.gz" -C "$cel/zrodla"
drzewo="$cel/zrodla/kolbrat-$upstream"
(cd "$drzewo" && bash tools/dev.sh windows && bash tools/dev.sh web)
cp "$drzewo/build-win/kolbrat-$upstream-windows-x86_64.zip" "$cel/"
strona="$drzewo/build-wasm/strona"
mapfile -t wpisy < <(cd "$strona" && find . -type f -printf '%P\n' | LC_ALL=C sort \
  | sed "s|.*|kolbrat-$upstream-web/&=$strona/&|")
/usr/bin/python3 tools/paczka_zip.py "$cel/kolbrat-$upstream-web.zip" "$SOURCE_DATE_EPOCH" "${wpisy[@]}"
# Both zips as a player or a host unpacks them: every file for all to read.
sh tests/rozpakuj.sh "$cel/kolbrat-$upstream-windows-x86_64.zip" "$cel/kolbrat-$upstream-web.zip"

(cd "$cel" && find . -maxdepth 1 -type f ! -name SHA256SUMS -printf '%P\n' | LC_ALL=C sort | xargs sha256sum >SHA256SUMS)
cat "$cel/SHA256SUMS"

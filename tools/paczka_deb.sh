#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The Debian package of HEAD, built and checked as a sponsor would:
#   tools/paczka_deb.sh [FOLDER]     (build-deb unless given)
# The upstream tarball is git archive of HEAD without debian/, every file at
# the release's time (tools/data_wydania.sh, unless SOURCE_DATE_EPOCH is
# set), as is every file of the packages; the package is built from an
# unpacked copy of it and HEAD's debian/, so that all it writes stays in
# FOLDER. Then: lintian with no error or warning, a second build
# elsewhere that must give the same .deb, the hardening flags, the shared C++
# runtime in its dependencies, the unpacked game played against the built
# one, and the package's autopkgtest run on this machine. That one needs
# root, for it installs the package (and removes it again if it was not
# installed): for another user it is skipped, with the command that runs it.
set -euo pipefail
cd "$(dirname "$0")/.."
# What is built and installed here is for everyone to read, whatever the
# caller's umask: autopkgtest's apt, for one, reads it as another user.
umask 022
cel=${1:-build-deb}
wersja=$(dpkg-parsechangelog -S Version)
upstream=${wersja%-*}
architektura=$(dpkg --print-architecture)
zrodlo="$cel/kolbrat-$upstream"
pakiet="$cel/kolbrat_${wersja}_$architektura.deb"
: "${SOURCE_DATE_EPOCH:=$(tools/data_wydania.sh)}"
export SOURCE_DATE_EPOCH

rm -rf "$cel"
mkdir -p "$cel/kopia" "$cel/archiwum"
# git archive gives the files the commit's time; the tarball gives them the
# release's, with the commit's modes, in an order of their own.
git archive --format=tar --prefix="kolbrat-$upstream/" HEAD -- . ':(exclude)debian' | tar -xf - -C "$cel/archiwum"
tar -cf - -C "$cel/archiwum" --sort=name --mtime="@$SOURCE_DATE_EPOCH" --mode=go-w \
  --owner=0 --group=0 --numeric-owner --format=gnu "kolbrat-$upstream" \
  | gzip -n -9 >"$cel/kolbrat_$upstream.orig.tar.gz"
rm -rf "$cel/archiwum"
for miejsce in "$cel" "$cel/kopia"; do
  tar -xzf "$cel/kolbrat_$upstream.orig.tar.gz" -C "$miejsce"
  git archive --format=tar --prefix="kolbrat-$upstream/" HEAD debian | tar -xf - -C "$miejsce"
done
(cd "$zrodlo" && dpkg-buildpackage -us -uc)
# The .changes lists only what the same commit builds the same: the
# .buildinfo, which records when and where the build ran, stays beside it.
(cd "$zrodlo" && sed -i '/\.buildinfo /d' debian/files && dpkg-genchanges -q -O"../kolbrat_${wersja}_$architektura.changes")
lintian --fail-on error,warning --suppress-tags initial-upload-closes-no-bugs \
  "$cel/kolbrat_${wersja}_$architektura.changes"

# Reproducible: a second build elsewhere gives the same package.
(cd "$cel/kopia/kolbrat-$upstream" && DEB_BUILD_OPTIONS=nocheck dpkg-buildpackage -us -uc -b >/dev/null 2>&1)
cmp "$pakiet" "$cel/kopia/$(basename "$pakiet")"

# What the package holds must run on its own: unpack it, check what it
# installs, and play it against the game the build made.
rozpakowany=$(mktemp -d)
trap 'rm -rf "$rozpakowany"' EXIT
dpkg-deb -x "$pakiet" "$rozpakowany"
sh tests/zainstalowana.sh "$rozpakowany" usr/games usr/share/man usr/share \
  "$zrodlo/obj-$(dpkg-architecture -qDEB_HOST_GNU_TYPE)/kolbrat"
# Everything dpkg-buildflags' hardening=+all gives; control-flow protection
# comes with a later dpkg than bookworm's.
hardening-check --nocfprotection "$rozpakowany/usr/games/kolbrat"
dpkg-deb -f "$pakiet" Depends | grep -q 'libstdc++6'
echo "$pakiet: $(dpkg-deb -f "$pakiet" Depends)"

# The package's own tests, on the package installed here.
if [ "$(id -u)" -ne 0 ]; then
  echo "Skipped the autopkgtest: it installs the package, which needs root. Run it with:" >&2
  echo "  sudo autopkgtest $pakiet $zrodlo -- null" >&2
  exit 0
fi
byl=$(dpkg-query -W -f='${Status}' kolbrat 2>/dev/null | grep -c 'ok installed' || true)
wynik=0
autopkgtest "$pakiet" "$zrodlo" -- null || wynik=$?
if [ "$byl" -eq 0 ]; then
  dpkg --purge kolbrat >/dev/null
fi
exit "$wynik"

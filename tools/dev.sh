#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The project's one command: it builds the game and plays it, runs its tests,
# and makes its packages and releases, a verb each.
#   tools/dev.sh play          build and start the game
#   tools/dev.sh test          build and run the whole test suite
#   tools/dev.sh slow          the whole rounds with real pauses, labelled slow
#   tools/dev.sh windows       kolbrat.exe cross-built, its tests under wine
#   tools/dev.sh sanitize      every test on a build with ASan and UBSan
#   tools/dev.sh fuzz [S]      both fuzz targets for S seconds each (default 60)
#   tools/dev.sh web           the web page in build-wasm/strona, its browser tests
#   tools/dev.sh package       the Debian package of HEAD, checked (tools/paczka_deb.sh)
#   tools/dev.sh release       every artefact of HEAD in build-release (tools/wydanie.sh)
#   tools/dev.sh benchmark     the release build's figures
#   tools/dev.sh web-benchmark the page's bytes, time to its menu, Lighthouse's mobile scores
# Each build has its preset in CMakePresets.json, and `ctest --preset NAME`
# runs all of its checks. Missing Debian packages are installed when run as
# root; otherwise the one line to install them is printed.
set -euo pipefail
cd "$(dirname "$0")/.."

# need PACKAGE...: makes sure the Debian packages are installed.
need() {
  local missing=()
  for pakiet in "$@"; do
    dpkg-query -W -f='${Status}' "$pakiet" 2>/dev/null | grep -q 'ok installed' || missing+=("$pakiet")
  done
  [ ${#missing[@]} -eq 0 ] && return 0
  if [ "$(id -u)" -ne 0 ]; then
    echo "Missing packages; install them with: sudo apt-get install -y ${missing[*]}" >&2
    exit 1
  fi
  if [ -z "${KOLBRAT_APT_UPDATED:-}" ]; then
    apt-get update -q
    export KOLBRAT_APT_UPDATED=1
  fi
  DEBIAN_FRONTEND=noninteractive apt-get install -y -q "${missing[@]}"
}

# An npm from anywhere will do; Debian's would conflict with a node from elsewhere.
need_npm() {
  command -v npm >/dev/null || need npm
}

# The lint's ESLint, pinned in tools/eslint, from npm's cache once fetched;
# a git checkout's suite runs it.
need_eslint() {
  [ -d .git ] || return 0
  need_npm
  npm ci --prefix tools/eslint --prefer-offline --no-audit --no-fund --no-update-notifier >/dev/null
}

# build PRESET [CMAKE OPTION...]: configures and builds in the preset's folder.
build() {
  local preset=$1
  shift
  cmake --preset "$preset" "$@" >/dev/null
  cmake --build --preset "$preset" -j "$(nproc)"
}

# suite PRESET [CMAKE OPTION...]: builds the preset and runs all its checks.
suite() {
  build "$@"
  ctest --preset "$1" -j "$(nproc)"
}

# budowane [nocheck]: the packages debian/control's Build-Depends names, the
# ones for its checks too unless nocheck; a release's source tarball has no
# debian/ and names none. debhelper-compat is for packaging only.
budowane() {
  [ -f debian/control ] || return 0
  awk -v bez_testow="${1:-}" '
    /^Build-Depends:/ { czytaj = 1; pole = substr($0, 15); next }
    czytaj && /^[ \t]/ { pole = pole $0; next }
    czytaj { exit }
    END {
      n = split(pole, zalezne, ",")
      for (i = 1; i <= n; i++) {
        if (split(zalezne[i], slowa, " ") == 0 || slowa[1] == "debhelper-compat") continue
        if (bez_testow && zalezne[i] ~ /<!nocheck>/) continue
        print slowa[1]
      }
    }
  ' debian/control
}

# What a build and its tests need is what the Debian build needs (g++ and
# make are build-essential there), and the lint and style checks of a git
# checkout.
BUDOWA="g++ make $(budowane nocheck)"
TESTOWE="g++ make $(budowane) shellcheck pyflakes3 clang-format"
WINDOWS="$TESTOWE g++-mingw-w64-x86-64-posix wine wine64 icoutils python3-pefile unzip"
# The browser tests in Chromium, Firefox and WebKit, the page served by
# nginx too, and Orca reading the page (tests/web/orca/hear.sh).
WEB="cmake make emscripten librsvg2-bin gzip python3 python3-pyte python3-selenium chromium chromium-driver
  firefox-esr webkit2gtk-driver python3-websockets nginx-light procps orca speech-dispatcher speech-dispatcher-espeak-ng espeak-ng dbus-x11 python3-pyatspi at-spi2-core xvfb xdotool curl"
PAKIET="$TESTOWE dpkg-dev debhelper lintian devscripts autopkgtest git"

# The package lists are split into their words, a package each.
# shellcheck disable=SC2086
case "${1:-}" in
  play)
    need $BUDOWA
    build release
    exec build-rel/kolbrat
    ;;
  test) need $TESTOWE; need_eslint; suite dev ;;
  slow) need $TESTOWE; build dev; ctest --preset slow -j "$(nproc)" ;;
  windows) need $WINDOWS; need_eslint; suite windows ;;
  sanitize) need $TESTOWE; need_eslint; suite sanitize ;;
  fuzz)
    need $BUDOWA clang libgtest-dev locales python3
    # libFuzzer comes with the runtime of the clang that is installed.
    need "libclang-rt-$(clang -dumpversion | cut -d. -f1)-dev"
    cmake --preset fuzz -DKOLBRAT_FUZZ_SEKUNDY="${2:-60}" >/dev/null
    cmake --build --preset fuzz -j "$(nproc)" --target kolbrat_fuzz kolbrat_fuzz_klawisze
    ctest --preset fuzz
    ;;
  web) need $WEB; suite web ;;
  package) need $PAKIET; tools/paczka_deb.sh build-deb ;;
  release) need $PAKIET $WINDOWS $WEB; tools/wydanie.sh ;;
  benchmark)
    need $BUDOWA gcc python3 strace time
    build release
    /usr/bin/python3 tools/benchmark.py build-rel/kolbrat
    ;;
  web-benchmark)
    need python3-selenium chromium chromium-driver nginx-light openssl
    need_npm
    npm ci --prefix tools/lighthouse --no-audit --no-fund --no-update-notifier
    KOLBRAT_NGINX=build-wasm/nginx.conf PYTHONPATH=tests/e2e:tests/web /usr/bin/python3 tools/benchmark_web.py build-wasm/strona
    ;;
  *)
    echo "usage: $0 play|test|slow|windows|sanitize|fuzz [seconds]|web|package|release|benchmark|web-benchmark" >&2
    exit 2
    ;;
esac

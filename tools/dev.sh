#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Builds the game and plays it, or builds it and runs every test.
#   tools/dev.sh play    build and start the game
#   tools/dev.sh test    build and run the whole test suite
#   tools/dev.sh slow    the whole rounds with real pauses, labelled slow
#   tools/dev.sh windows cross-build kolbrat.exe and run its tests under wine
#   tools/dev.sh sanitize  every test on a build with ASan and UBSan
#   tools/dev.sh fuzz [S]  fuzz the whole game for S seconds (default 60)
#   tools/dev.sh benchmark the release build's figures (start-up, memory, waits)
#   tools/dev.sh package   the Debian package of HEAD, checked by lintian and its tests
#   tools/dev.sh web       the web page in build-web, played in headless Chromium
#   tools/dev.sh web-benchmark  the page's size, how soon it shows its menu, Lighthouse
#   tools/dev.sh release   every artefact of HEAD in build-release, checked, with SHA256SUMS
# Missing Debian packages are installed when run as root; otherwise the one
# line to install them is printed.
set -euo pipefail
cd "$(dirname "$0")/.."

# need PACKAGE...: makes sure the Debian packages are installed.
need() {
  local missing=()
  for pakiet in "$@"; do
    dpkg-query -W -f='${Status}' "$pakiet" 2>/dev/null | grep -q 'ok installed' || missing+=("$pakiet")
  done
  [ ${#missing[@]} -eq 0 ] && return 0
  if [ "$(id -u)" -eq 0 ]; then
    if [ -z "${KOLBRAT_APT_UPDATED:-}" ]; then
      apt-get update -q
      export KOLBRAT_APT_UPDATED=1
    fi
    DEBIAN_FRONTEND=noninteractive apt-get install -y -q "${missing[@]}"
  else
    echo "Missing packages; install them with: sudo apt-get install -y ${missing[*]}" >&2
    exit 1
  fi
}

# What the test suite runs on, beside the compiler.
TESTOWE="cmake g++ make librsvg2-bin libgtest-dev locales python3 python3-pyte coreutils groff-base mandoc desktop-file-utils appstream"

# build PRESET [TARGET]: configures and builds in the preset's folder.
build() {
  cmake --preset "$1" >/dev/null
  cmake --build --preset "$1" -j "$(nproc)" ${2:+--target "$2"}
}

# suite PRESET: builds the preset and runs all its tests.
suite() {
  build "$1"
  ctest --preset "$1" -j "$(nproc)"
}

case "${1:-}" in
  play)
    need cmake g++ make librsvg2-bin
    build release
    exec build-rel/kolbrat
    ;;
  test)
    need $TESTOWE
    suite dev
    ;;
  slow)
    need $TESTOWE
    build dev
    ctest --preset slow -j "$(nproc)"
    ;;
  windows)
    need $TESTOWE g++-mingw-w64-x86-64-posix wine wine64 icoutils python3-pefile
    suite windows
    ;;
  sanitize)
    need $TESTOWE
    suite sanitize
    ;;
  fuzz)
    need cmake clang make librsvg2-bin libgtest-dev locales python3
    # libFuzzer comes with the runtime of the clang that is installed.
    need "libclang-rt-$(clang -dumpversion | cut -d. -f1)-dev"
    cmake --preset fuzz >/dev/null
    cmake --build --preset fuzz -j "$(nproc)" --target kolbrat_fuzz kolbrat_fuzz_klawisze
    ctest --preset fuzz -R '^fuzz\.'
    # Each target for the time given. New finds go to a scratch folder; the
    # repository's corpora stay as they are.
    for cel in kolbrat_fuzz:korpus kolbrat_fuzz_klawisze:korpus_klawiszy; do
      program=${cel%%:*} korpus=${cel#*:}
      mkdir -p "build-fuzz/$korpus"
      if ! "build-fuzz/tests/fuzz/$program" -max_total_time="${2:-60}" -timeout=10 -print_final_stats=1 \
        -artifact_prefix="build-fuzz/$program-" "build-fuzz/$korpus" "tests/fuzz/$korpus" >"build-fuzz/$program.log" 2>&1; then
        tail -n 60 "build-fuzz/$program.log"
        exit 1
      fi
      echo "$program: $(grep -E 'cov:' "build-fuzz/$program.log" | tail -n 1)"
      grep -E '^Done|^stat::' "build-fuzz/$program.log"
    done
    ;;
  benchmark)
    need cmake g++ make librsvg2-bin gcc python3 strace time
    build release
    /usr/bin/python3 tools/benchmark.py build-rel/kolbrat
    ;;
  package)
    need $TESTOWE dpkg-dev debhelper lintian devscripts autopkgtest git
    tools/paczka_deb.sh build-deb
    ;;
  release)
    need $TESTOWE dpkg-dev debhelper lintian devscripts autopkgtest git g++-mingw-w64-x86-64-posix wine wine64 \
      icoutils python3-pefile emscripten gzip python3-selenium chromium chromium-driver
    tools/wydanie.sh
    ;;
  web)
    need cmake make emscripten librsvg2-bin gzip python3 python3-pyte python3-selenium chromium chromium-driver
    # Any npm will do; Debian's would conflict with a node from elsewhere.
    command -v npm >/dev/null || need npm
    npm ci --prefix web --no-audit --no-fund
    build web
    rozmiar=$(du -sb build-web | cut -f1)
    echo "build-web: $rozmiar bytes"
    if [ "$rozmiar" -ge $((3 * 1024 * 1024)) ]; then
      echo "build-web is over 3 MiB" >&2
      exit 1
    fi
    PYTHONPATH=tests/e2e KOLBRAT_STRONA=build-web /usr/bin/python3 -m unittest discover -s tests/web -v
    ;;
  web-benchmark)
    need python3-selenium chromium chromium-driver
    command -v npm >/dev/null || need npm
    npm ci --prefix tools/lighthouse --no-audit --no-fund
    PYTHONPATH=tests/e2e:tests/web /usr/bin/python3 tools/benchmark_web.py build-web
    ;;
  *)
    echo "usage: $0 play|test|slow|windows|sanitize|fuzz [seconds]|benchmark|package|web|web-benchmark|release" >&2
    exit 2
    ;;
esac

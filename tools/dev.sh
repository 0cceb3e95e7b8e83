#!/usr/bin/env bash
# Builds the game and plays it, or builds it and runs every test.
#   tools/dev.sh play    build and start the game
#   tools/dev.sh test    build and run the whole test suite
#   tools/dev.sh windows cross-build kolbrat.exe and run its tests under wine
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

case "${1:-}" in
  play)
    need cmake g++ make
    cmake -S . -B build -DBUILD_TESTING=OFF >/dev/null
    cmake --build build -j "$(nproc)"
    exec build/kolbrat
    ;;
  test)
    need cmake g++ make libgtest-dev python3 coreutils
    cmake -S . -B build -DBUILD_TESTING=ON >/dev/null
    cmake --build build -j "$(nproc)"
    ctest --test-dir build --output-on-failure -j "$(nproc)"
    ;;
  windows)
    need cmake make g++-mingw-w64-x86-64-posix wine wine64 python3
    cmake -S . -B build-win -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-w64-x86_64.cmake >/dev/null
    cmake --build build-win -j "$(nproc)"
    ctest --test-dir build-win --output-on-failure -j "$(nproc)"
    ;;
  *)
    echo "usage: $0 play|test|windows" >&2
    exit 2
    ;;
esac

#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The release's time, in seconds since 1970: the date of the newest entry of
# NEWS ("Kolbrat 0.3 "Radar Ozovero", 2026-12-22"), at noon in UTC, as
# debian/changelog has it and as the build's own cmake/wydanie.cmake reads
# it. The tarball, the packages and the zips all carry it.
#   tools/data_wydania.sh
set -euo pipefail
cd "$(dirname "$0")/.."
data=$(sed -n '1s/^Kolbrat .*, \([0-9]\{4\}-[0-9]\{2\}-[0-9]\{2\}\)$/\1/p' NEWS)
if [ -z "$data" ]; then
  echo "NEWS: its first line gives no date: $(head -n 1 NEWS)" >&2
  exit 1
fi
date -u -d "$data 12:00" +%s

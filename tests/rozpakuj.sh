#!/bin/sh
# SPDX-License-Identifier: MIT
# Each zip unpacked with unzip, under the strictest umask, as a player or
# a host does, and every file of it read by another user: nobody, when run
# as root; otherwise every file must be readable and every folder
# searchable by all.
#   rozpakuj.sh ZIP...
set -eu
for paczka in "$@"; do
  cel=$(mktemp -d)
  trap 'rm -rf "$cel"' EXIT
  chmod 755 "$cel"
  (umask 077 && unzip -q "$paczka" -d "$cel")
  if [ "$(id -u)" -eq 0 ]; then
    find "$cel" -type f -exec runuser -u nobody -- cat {} + >/dev/null
  else
    zamkniete=$(find "$cel" \( -type f ! -perm -0444 \) -o \( -type d ! -perm -0555 \))
    if [ -n "$zamkniete" ]; then
      echo "$paczka: not for everyone to read: $zamkniete" >&2
      exit 1
    fi
  fi
  rm -rf "$cel"
done

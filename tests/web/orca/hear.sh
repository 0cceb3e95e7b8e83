#!/bin/bash
# SPDX-License-Identifier: MIT
# hear.sh - record what the Orca screen reader SAYS while Chromium shows a page.
# Everything runs headless: Xvfb + private D-Bus session bus + AT-SPI bus +
# speech-dispatcher (espeak-ng, audio to libao "null") + Orca + Chromium.
# Spoken text is tapped inside Orca by orca-customizations.py (Orca's own
# start-up hook) -> $R/speech.tsv; Orca's --debug-file log is kept as well.
#
# usage: hear.sh [-s DIR] URL WAIT_SECONDS [ACTION ...]
#   -s DIR   serve DIR with python3 -m http.server on 127.0.0.1:$PORT (default 8791)
#   ACTION   key:NAME (xdotool key, e.g. key:Tab key:h key:Return key:KP_Add)
#            type:TEXT (xdotool type)   sleep:SECONDS
#   env KEY_ECHO=1 keeps Orca's key echo (off by default), KEEP=1 keeps run dir,
#   LANG=pl_PL.UTF-8 makes Orca speak its own messages/roles in Polish.
# Output (stdout): +secs-since-chromium-start<TAB>kind<TAB>text, one per utterance;
#   kind: speak | key (key echo) | char | stop (Orca cut off speech in progress).
set -u
SERVE=""
if [ "${1:-}" = "-s" ]; then SERVE=$2; shift 2; fi
URL=${1:?usage: hear.sh [-s DIR] URL WAIT [ACTION...]}; WAIT=${2:-10}; shift 2 || shift $#
PORT=${PORT:-8791}
BASE=$(cd "$(dirname "$0")" && pwd)
R=$(mktemp -d "${TMPDIR:-/tmp}/orca-run.XXXXXX")
PIDS=()
cleanup() {
  for ((i=${#PIDS[@]}-1; i>=0; i--)); do kill "${PIDS[$i]}" 2>/dev/null; done
  sleep 0.5
  for p in "${PIDS[@]}"; do kill -9 "$p" 2>/dev/null; done
  [ "${KEEP:-0}" = 1 ] || rm -rf "$R"
}
trap cleanup EXIT
trap 'exit 1' INT TERM
t() { date +%s.%N; }
T0=$(t)
# until SECONDS WHAT COMMAND...: runs COMMAND every 0.1 s until it succeeds; after SECONDS
# by the clock (not a count of tries, which a loaded machine stretches) it says WHAT did
# not come up, with the end of the run's logs, and ends the run with status 3.
until_up() {
  local secs=$1 end=$(( $(date +%s) + $1 )) what=$2; shift 2
  until "$@" >/dev/null 2>&1; do
    if (( $(date +%s) >= end )); then
      echo "hear.sh: $what did not come up within $secs s" >&2
      for f in "$R"/orca.out "$R"/speechd.out "$R"/atspi.log "$R"/chrome.log; do
        [ -s "$f" ] && { echo "--- ${f##*/}" >&2; tail -5 "$f" >&2; }
      done
      exit 3
    fi
    sleep 0.1
  done
}
READY=${READY_S:-60}

export HOME="$R/home" XDG_RUNTIME_DIR="$R/xdg"
mkdir -p "$HOME/.config/speech-dispatcher" "$XDG_RUNTIME_DIR/speech-dispatcher" "$R/orcaprefs" "$R/sdlog"
chmod 700 "$XDG_RUNTIME_DIR"
printf 'default_driver=null\n' > "$HOME/.libao"
cat > "$HOME/.config/speech-dispatcher/speechd.conf" <<EOF
LogLevel 3
LogDir "$R/sdlog"
AudioOutputMethod "libao"
AddModule "espeak-ng" "sd_espeak-ng" "espeak-ng.conf"
DefaultModule espeak-ng
DefaultLanguage "pl"
Include "/etc/speech-dispatcher/clients/*.conf"
EOF
# The system's symbol preprocessing, as a player's speech-dispatcher reads
# it: without it, the raw text would go straight to espeak-ng.
grep -E '^[[:space:]]*Symbols(Preproc|PreprocFile)[[:space:]]' /etc/speech-dispatcher/speechd.conf \
  >>"$HOME/.config/speech-dispatcher/speechd.conf"
cp "$BASE/orca-user-settings.template.json" "$R/orcaprefs/user-settings.conf"
/usr/bin/python3 - "$R/orcaprefs/user-settings.conf" "${KEY_ECHO:-0}" <<'EOF'
import json, sys
d = json.load(open(sys.argv[1]))
d['general']['enableKeyEcho'] = sys.argv[2] == '1'
json.dump(d, open(sys.argv[1], 'w'), indent=1)
EOF
cp "$BASE/orca-customizations.py" "$R/orcaprefs/"
export ORCA_TRANSCRIPT="$R/speech.tsv"

# 1. X server on a free display
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$R/display" 2>"$R/xvfb.log" &
PIDS+=($!)
until_up "$READY" "the X server" test -s "$R/display"
DISPLAY=:$(head -1 "$R/display")
export DISPLAY
# 2. private D-Bus session bus
dbus-daemon --session --nofork --address="unix:path=$R/session_bus" >"$R/dbus.log" 2>&1 &
PIDS+=($!)
export DBUS_SESSION_BUS_ADDRESS="unix:path=$R/session_bus"
until_up "$READY" "the D-Bus session bus" test -S "$R/session_bus"
# 3. AT-SPI bus (the registry daemon is D-Bus-activated on it)
/usr/libexec/at-spi-bus-launcher --launch-immediately >"$R/atspi.log" 2>&1 &
PIDS+=($!)
until_up "$READY" "the accessibility bus" busctl --user status org.a11y.Bus
busctl --user set-property org.a11y.Bus /org/a11y/bus org.a11y.Status IsEnabled b true
# 4. speech-dispatcher in the foreground on Orca's default socket
speech-dispatcher -s -t 0 -c unix_socket -S "$XDG_RUNTIME_DIR/speech-dispatcher/speechd.sock" \
  -P "$R/speechd.pid" >"$R/speechd.out" 2>&1 &
PIDS+=($!)
# 5. Orca with its debug log
DBG="$R/orca-debug.txt"
/usr/bin/orca -u "$R/orcaprefs" --debug-file="$DBG" >"$R/orca.out" 2>&1 &
PIDS+=($!)
until_up "$READY" "Orca (its first utterance)" grep -q "	speak	" "$ORCA_TRANSCRIPT"
T_ORCA=$(t)
# optional web server
if [ -n "$SERVE" ]; then
  (cd "$SERVE" && exec python3 -m http.server "$PORT" --bind 127.0.0.1 >"$R/http.log" 2>&1) &
  PIDS+=($!)
  until_up "$READY" "the web server on port $PORT" curl -s -o /dev/null "127.0.0.1:$PORT/"
fi
T_CHR=$(t)
if [ "${BROWSER:-chromium}" = firefox ]; then
  # 6. Firefox ESR (headed, on Xvfb) in kiosk mode, its accessibility on, with
  # nothing of its own opened beside the page (no preloaded new tab).
  mkdir -p "$R/firefox"
  cat > "$R/firefox/user.js" <<'EOF'
user_pref("browser.newtab.preload", false);
user_pref("browser.shell.checkDefaultBrowser", false);
user_pref("browser.startup.homepage_override.mstone", "ignore");
user_pref("browser.aboutwelcome.enabled", false);
user_pref("datareporting.policy.dataSubmissionEnabled", false);
user_pref("toolkit.telemetry.reportingpolicy.firstRun", false);
user_pref("accessibility.force_disabled", -1);
EOF
  GNOME_ACCESSIBILITY=1 firefox-esr --no-remote --new-instance --profile "$R/firefox" --kiosk "$URL" \
    >"$R/chrome.log" 2>&1 &
else
  # 6. Chromium (headed, on Xvfb) as a single-page "app" window; no translate bubble
  mkdir -p "$R/chrome/Default"
  echo '{"translate":{"enabled":false},"browser":{"has_seen_welcome_page":true}}' > "$R/chrome/Default/Preferences"
  # Chromium's sandbox cannot run as root; anyone else keeps it.
  SANDBOX=(); [ "$(id -u)" = 0 ] && SANDBOX=(--no-sandbox)
  chromium "${SANDBOX[@]}" --force-renderer-accessibility --app="$URL" \
    --user-data-dir="$R/chrome" --no-first-run --no-default-browser-check --disable-gpu \
    --disable-features=Translate --password-store=basic --window-position=0,0 \
    --window-size=1280,1024 >"$R/chrome.log" 2>&1 &
fi
PIDS+=($!); disown $!
until_up "$READY" "the page, as Orca announces it (LOADED_RE)" grep -Eq "${LOADED_RE:-Finished loading|Ukończono wczytywanie}" "$ORCA_TRANSCRIPT"
T_LOAD=$(t)
sleep "$WAIT"
for a in "$@"; do
  case "$a" in
    key:*)   xdotool key --delay 50 "${a#key:}" ;;
    type:*)  xdotool type --delay 80 "${a#type:}" ;;
    sleep:*) sleep "${a#sleep:}" ;;
  esac
done
sleep 1
LC_ALL=C awk -v a="$T0" -v b="$T_ORCA" -v c="$T_CHR" -v d="$T_LOAD" \
  'BEGIN{printf "# startup: stack+orca ready %.1fs, chromium start->Finished loading %.1fs\n", b-a, d-c}' >&2
LC_ALL=C awk -F'\t' -v t="$T_CHR" '$2!="tap"{printf "%+7.2f\t%s\t%s\n", $1-t, $2, $3}' "$ORCA_TRANSCRIPT"

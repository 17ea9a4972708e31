#!/usr/bin/env bash
# What a blind player hears, from the screen reader itself: Orca on a private
# X server with a window manager (openbox) and a private session bus, its
# speech going to no audio device but to its debug log, where each line it
# would say is a "SPEECH OUTPUT:" line. orca_review.py then plays a review
# and a move with xdotool and checks what Orca said. The program's and
# Orca's settings go to a temporary folder, never the user's.
# Usage: orca_test.sh path/to/talveno  (ORCA_LOG=file keeps Orca's log)
set -euo pipefail

program="$(realpath "$1")"
here="$(cd "$(dirname "$0")" && pwd)"
python=/usr/bin/python3
for tool in Xvfb openbox orca xdotool dbus-run-session /usr/libexec/at-spi-bus-launcher "$python"; do
  command -v "$tool" >/dev/null || { echo "FAIL: $tool is missing; run scripts/install-deps.sh"; exit 1; }
done
"$python" -c 'import pyatspi' || { echo "FAIL: pyatspi is missing; run scripts/install-deps.sh"; exit 1; }

if [ -z "${TALVENO_ORCA_INNER:-}" ]; then
  # Everything below runs again inside a private session bus, which ends with it.
  # shellcheck source=../support/x_session.sh
  . "$here/../support/x_session.sh"
  rerun_inside_private_bus TALVENO_ORCA_INNER "$0" "$@"
fi

work="$(mktemp -d)"
# shellcheck source=../support/x_session.sh
. "$here/../support/x_session.sh"
manager=""
reader=""
finish() {
  [ -n "${ORCA_LOG:-}" ] && cp "$work/orca.log" "$ORCA_LOG" 2>/dev/null
  [ -n "$reader" ] && kill "$reader" 2>/dev/null
  [ -n "$manager" ] && kill "$manager" 2>/dev/null
  finish_x_session
}
trap finish EXIT

fail() {
  echo "FAIL: $*"
  echo "--- what Orca said:"
  grep -a 'SPEECH OUTPUT:' "$work/orca.log" 2>/dev/null || true
  echo "--- talveno's output:"
  cat "$work/talveno.log" 2>/dev/null || true
  exit 1
}

start_x_server
export HOME="$work/home"
export XDG_RUNTIME_DIR="$work/runtime"
export XDG_DATA_HOME="$HOME/.local/share"
export GSETTINGS_BACKEND=memory
export NO_AT_BRIDGE=0
mkdir -p -m 700 "$XDG_RUNTIME_DIR" "$XDG_DATA_HOME/orca"
# Orca's defaults with a speech server that does not exist: with no audio
# device the real one hangs Orca's start, and the log holds every line anyway.
cp "$here/orca-settings.conf" "$XDG_DATA_HOME/orca/user-settings.conf"

openbox --sm-disable >"$work/openbox.log" 2>&1 &
manager=$!
"$python" "$here/run_orca.py" --debug-file="$work/orca.log" >"$work/orca.out" 2>&1 &
reader=$!
for _ in $(seq 100); do
  grep -aq 'SPEECH OUTPUT' "$work/orca.log" 2>/dev/null && break
  kill -0 "$reader" 2>/dev/null || fail "Orca ended at start: $(cat "$work/orca.out")"
  sleep 0.2
done
grep -aq 'SPEECH OUTPUT' "$work/orca.log" 2>/dev/null || fail "Orca did not start speaking"

# Qt speaks AT-SPI only when asked to; a desktop asks through its settings.
export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
start_talveno "$program"

TALVENO_WINDOW="$window" ORCA_DEBUG_LOG="$work/orca.log" \
  "$python" "$here/orca_review.py" "$here/data/review_game.qgm" || fail "Orca did not say what it should"
echo "PASS"

#!/usr/bin/env bash
# The Review window and a move as a blind player meets them, on a private X
# server with a window manager (openbox) and a private session bus, with the
# game of data/review_game.qgm.
#   orca:  what the screen reader itself says. Orca's speech goes to no
#          audio device but to its debug log, where each line it would say is
#          a "SPEECH OUTPUT:" line; orca_review.py plays a review and a move
#          with xdotool and checks what Orca said.
#   atspi: read_review.py reads the Review window through AT-SPI, its focus
#          events and states, where Orca is not needed.
# The program's and Orca's settings go to a temporary folder, never the user's.
# Usage: desktop_test.sh orca|atspi path/to/talveno  (ORCA_LOG=file keeps Orca's log,
# REVIEW_NODES=N the review's budget a position)
set -euo pipefail

mode="$1"
program="$(realpath "$2")"
here="$(cd "$(dirname "$0")" && pwd)"
python=/usr/bin/python3
case "$mode" in
  orca) driver="$here/orca_review.py" ;;
  atspi) driver="$here/read_review.py" ;;
  *) echo "FAIL: unknown mode $mode"; exit 1 ;;
esac
# shellcheck source=../support/x_session.sh
. "$here/../support/x_session.sh"
need_screen_reader_tools "$python" Xvfb openbox orca xdotool

# Everything below runs again inside a private session bus, which ends with it.
[ -n "${TALVENO_DESKTOP_INNER:-}" ] || rerun_inside_private_bus TALVENO_DESKTOP_INNER "$0" "$@"

work="$(mktemp -d)"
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
  grep -a "SPEECH OUTPUT:" "$work/orca.log" 2>/dev/null || true
  echo "--- talveno's output:"
  cat "$work/talveno.log" 2>/dev/null || true
  exit 1
}

start_x_server
export HOME="$work/home"
export XDG_DATA_HOME="$HOME/.local/share"
export GSETTINGS_BACKEND=memory
export NO_AT_BRIDGE=0
mkdir -p "$XDG_DATA_HOME/orca"
# Orca's defaults with a speech server that does not exist: with no audio
# device the real one hangs Orca's start, and the log holds every line anyway.
cp "$here/orca-settings.conf" "$XDG_DATA_HOME/orca/user-settings.conf"
# The services the session bus starts (the accessibility bus) keep their
# settings there too, not in the user's.
dbus-update-activation-environment DISPLAY HOME XDG_DATA_HOME GSETTINGS_BACKEND

openbox --sm-disable >"$work/openbox.log" 2>&1 &
manager=$!
# The accessibility bus and its registry up before the program asks for
# them: started on a client's first call, they can keep it waiting long on
# a loaded machine.
reach_registry() {
  for _ in 1 2 3 4 5; do
    timeout 60 "$python" -c 'import pyatspi; pyatspi.Registry.getDesktop(0).childCount' 2>/dev/null && return 0
    sleep 1
  done
  return 1
}
reach_registry || fail "the accessibility bus did not start"
if [ "$mode" = orca ]; then
  "$python" "$here/run_orca.py" --debug-file="$work/orca.log" >"$work/orca.out" 2>&1 &
  reader=$!
  for _ in $(seq 100); do
    grep -aq 'SPEECH OUTPUT' "$work/orca.log" 2>/dev/null && break
    kill -0 "$reader" 2>/dev/null || fail "Orca ended at start: $(cat "$work/orca.out")"
    sleep 0.2
  done
  grep -aq 'SPEECH OUTPUT' "$work/orca.log" 2>/dev/null || fail "Orca did not start speaking"
fi

# Qt speaks AT-SPI only when asked to; a desktop asks through its settings.
export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
# A loaded machine may take long to show the window. The review searches
# each position to a node budget, not for a time: the same verdicts, and so
# the same sentences to read, however busy the machine is.
start_tries=300 start_talveno "$program" --review-nodes "${REVIEW_NODES:-20000}"

# The registry answers again once the program's and Orca's first calls are done.
reach_registry || fail "the accessibility registry does not answer"
TALVENO_WINDOW="$window" ORCA_DEBUG_LOG="$work/orca.log" "$python" "$driver" "$here/data/review_game.qgm" ||
  fail "the Review window and the move read wrong ($mode)"
echo "PASS"

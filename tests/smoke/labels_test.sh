#!/usr/bin/env bash
# The board's column letters and row numbers through the real program on a
# private X server, zoomed: at display scale 2, and at scale 1 with the
# window filling the screen as when maximised. Each label's ink must stand
# within 2 device pixels of the middle of its cell (letters across, numbers
# down); at scale 1 and the first size the labels keep their classic places,
# which other tests and the documentation's screenshots hold.
# Usage: labels_test.sh path/to/talveno
set -euo pipefail

program="$(realpath "$1")"
for tool in Xvfb xdotool import convert python3; do
  command -v "$tool" >/dev/null || { echo "SKIP: $tool is not installed"; exit 77; }
done
measure="$(dirname "$0")/label_offsets.py"

work="$(mktemp -d)"
# shellcheck source=../support/x_session.sh
. "$(dirname "$0")/../support/x_session.sh"
trap finish_x_session EXIT

fail() {
  echo "FAIL: $*"
  [ -f "$work/shot.png" ] && cp "$work/shot.png" /tmp/talveno-labels-failure.png &&
    echo "last screenshot: /tmp/talveno-labels-failure.png"
  exit 1
}

# Every offset of the measurement within 2 pixels either way.
check_labels() {
  local what="$1" report
  import -window "$window" "$work/shot.png"
  report="$(python3 "$measure" "$work/shot.png")" || fail "$what: the board was not found: $report"
  echo "$what: $report"
  echo "$report" | awk '{ for (i = 2; i <= NF; i++) if ($i > 2 || $i < -2 || $i != $i + 0) bad = 1 } END { exit bad }' ||
    fail "$what: a label is off its cell's middle"
}

end_program() {
  kill "$game"
  wait "$game" 2>/dev/null || true
  game=""
}

start_x_server 1920x1200

QT_SCALE_FACTOR=2 start_talveno "$program"
sleep 0.5
check_labels "display scale 2"
end_program

QT_SCALE_FACTOR=1 start_talveno "$program"
xdotool windowmove --sync "$window" 0 0
xdotool windowsize --sync "$window" 1920 1200
for _ in $(seq 25); do
  eval "$(xdotool getwindowgeometry --shell "$window")"
  [ "$WIDTH" = 1920 ] && break
  sleep 0.2
done
sleep 0.5
check_labels "scale 1 filling the screen"
end_program
echo "PASS"

#!/usr/bin/env bash
# The board's column letters and row numbers through the real program on a
# private X server, zoomed: at display scale 2, and at scale 1 with the
# window filling the screen as when maximised. Each label's ink must stand
# within 2 device pixels of the middle of its cell (letters across, numbers
# down); at scale 1 and the first size the labels keep their classic places,
# which other tests and the documentation's screenshots hold.
# Usage: labels_test.sh path/to/talveno
set -euo pipefail

# shellcheck source=../support/x_session.sh
. "$(dirname "$0")/../support/x_session.sh"
begin_x_test "$1" Xvfb xdotool import convert python3
failure_shot=/tmp/talveno-labels-failure.png
measure="$(dirname "$0")/label_offsets.py"

# Every offset of the measurement within 2 pixels either way.
check_labels() {
  local what="$1" report
  import -window "$window" "$work/shot.png"
  report="$(python3 "$measure" "$work/shot.png")" || fail "$what: the board was not found: $report"
  echo "$what: $report"
  echo "$report" | awk '{ for (i = 2; i <= NF; i++) if ($i > 2 || $i < -2 || $i != $i + 0) bad = 1 } END { exit bad }' ||
    fail "$what: a label is off its cell's middle"
}

start_x_server 1920x1200

QT_SCALE_FACTOR=2 start_talveno "$program"
sleep 0.5
check_labels "display scale 2"
end_talveno

QT_SCALE_FACTOR=1 start_talveno "$program"
fill_screen 1920 1200
check_labels "scale 1 filling the screen"
end_talveno
echo "PASS"

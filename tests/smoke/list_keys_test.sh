#!/usr/bin/env bash
# The keys of the list of played moves act on the list alone, in the real
# window: one move is played from the keyboard, the board's cursor is left
# on the empty G9, Tab gives the list the focus, and Enter, Space,
# Backspace, Left and Right there must leave the board and the list as they
# were (one ring, one cross, two lines). Screenshots judge it, as a player would.
# Usage: list_keys_test.sh path/to/talveno
set -euo pipefail

# shellcheck source=../support/x_session.sh
. "$(dirname "$0")/../support/x_session.sh"
# shellcheck source=../support/board_shot.sh
. "$(dirname "$0")/../support/board_shot.sh"
begin_x_test "$1" Xvfb xdotool import convert
failure_shot="${SMOKE_SHOT:-/tmp/talveno-list-keys-failure.png}"

start_x_server
start_talveno "$program"
locate_board
xdotool windowfocus --sync "$window"

# Waits until the board and the list show "red white lines", or fails.
expect() {
  local result=""
  for _ in $(seq 40); do
    sleep 0.25
    shoot
    read -r _ red white _ lines < <(analyse)
    result="$red $white $lines"
    [ "$result" = "$1" ] && return 0
  done
  fail "$2: expected red cells, white cells, list lines $1, saw $result"
}

# After a key that must change nothing, long enough for a stone and the
# computer's answer to have shown, the board and the list are as before.
unchanged() {
  sleep 1.5
  shoot
  read -r _ red white _ lines < <(analyse)
  [ "$red $white $lines" = "1 1 2" ] ||
    fail "$1 in the list reached the board: red cells, white cells, list lines $red $white $lines, not 1 1 2"
}

xdotool key Return
expect "1 1 2" "Enter on the board"
xdotool key Down Down Tab
sleep 0.3
for key in Return space BackSpace Left Right KP_Enter; do
  xdotool key "$key"
  unchanged "$key"
done
echo "PASS"

#!/usr/bin/env bash
# Starts the real program on a private X server, clicks the middle of the
# board and checks by screenshot that the player's ring and the computer's
# cross were drawn and the list holds two lines, then ends it with "Exit!".
# Usage: smoke_test.sh path/to/talveno
set -euo pipefail

# shellcheck source=../support/x_session.sh
. "$(dirname "$0")/../support/x_session.sh"
# shellcheck source=../support/board_shot.sh
. "$(dirname "$0")/../support/board_shot.sh"
begin_x_test "$1" Xvfb xdotool import convert
failure_shot="${SMOKE_SHOT:-/tmp/talveno-smoke-failure.png}"

start_x_server
echo "X server on $DISPLAY"
start_talveno "$program"
locate_board
echo "window $WIDTH x $HEIGHT at $X, $Y"
((WIDTH >= 625 && HEIGHT - menu >= 457 && menu > 0 && menu < 60)) || fail "unexpected window size $WIDTH x $HEIGHT"

shoot
read -r _ red white _ lines < <(analyse)
[ "$red $white $lines" = "0 0 0" ] || fail "the board or the list is not empty at start ($red $white $lines)"

xdotool mousemove --sync $((left + 223)) $((top + 223)) click 1
result=""
for _ in $(seq 60); do
  sleep 0.5
  shoot
  read -r _ red white _ lines < <(analyse)
  result="red cells $red, white cells $white, list lines $lines"
  [ "$red" = 1 ] && [ "$white" = 1 ] && [ "$lines" = 2 ] && break
done
echo "after the click: $result"
[ "$red" = 1 ] && [ "$white" = 1 ] && [ "$lines" = 2 ] || fail "expected one cross, one ring and two lines; $result"

# "Exit!" is the last item of the Game menu, which opens under "Game" as a
# window of its own; Up from no item chooses the last one.
xdotool mousemove --sync $((left + 20)) $((Y + menu / 2)) click 1
popup=""
for _ in $(seq 50); do
  popup="$(xdotool search --onlyvisible --pid "$game" 2>/dev/null | grep -v -x "$window" | head -n 1 || true)"
  [ -n "$popup" ] && break
  sleep 0.2
done
[ -n "$popup" ] || fail "the Game menu did not open"
sleep 0.2
xdotool key Up Return
expect_exit "Exit!"
echo "PASS"

#!/usr/bin/env bash
# Starts the real program on a private X server, clicks the middle of the
# board and checks by screenshot that the player's ring and the computer's
# cross were drawn and the list holds two lines, then ends it with "Exit!".
# Usage: smoke_test.sh path/to/talveno
set -euo pipefail

program="$(realpath "$1")"
for tool in Xvfb xdotool import convert; do
  command -v "$tool" >/dev/null || { echo "SKIP: $tool is not installed"; exit 77; }
done

work="$(mktemp -d)"
# shellcheck source=../support/x_session.sh
. "$(dirname "$0")/../support/x_session.sh"
# shellcheck source=../support/board_shot.sh
. "$(dirname "$0")/../support/board_shot.sh"
trap finish_x_session EXIT

fail() {
  echo "FAIL: $*"
  [ -f "$work/shot.png" ] && cp "$work/shot.png" "${SMOKE_SHOT:-/tmp/talveno-smoke-failure.png}" &&
    echo "last screenshot: ${SMOKE_SHOT:-/tmp/talveno-smoke-failure.png}"
  exit 1
}

start_x_server
echo "X server on $DISPLAY"
start_talveno "$program"
eval "$(xdotool getwindowgeometry --shell "$window")"
echo "window $WIDTH x $HEIGHT at $X, $Y"
menu=$((HEIGHT - 465))
((WIDTH >= 625 && HEIGHT - menu >= 457 && menu > 0 && menu < 60)) || fail "unexpected window size $WIDTH x $HEIGHT"
left=$X
top=$((Y + menu))  # client pixel (0, 0)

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
for _ in $(seq 50); do
  kill -0 "$game" 2>/dev/null || break
  sleep 0.2
done
kill -0 "$game" 2>/dev/null && fail "talveno is still running after Exit!"
status=0
wait "$game" || status=$?
game=""
[ "$status" = 0 ] || fail "talveno exited with $status: $(cat "$work/talveno.log")"
echo "PASS"

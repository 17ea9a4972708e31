#!/usr/bin/env bash
# The Review window through the real program on a private X server: a game
# lost on purpose against the levelled player, Ctrl+R, the window titled
# "Review" appears while the main window stays live, and "Try again from
# here" (Alt+T) on the first of the player's mistakes takes moves back, seen
# as fewer lines in the move list. The review searches each position to a
# node budget, not for a time: the same work and the same verdicts however
# busy the machine is.
# Usage: review_test.sh path/to/talveno  (REVIEW_SHOT=file keeps a screenshot)
set -euo pipefail

# shellcheck source=../support/x_session.sh
. "$(dirname "$0")/../support/x_session.sh"
begin_x_test "$1" Xvfb xdotool import convert
failure_shot=/tmp/talveno-review-failure.png

start_x_server
start_talveno "$program" --review-nodes "${REVIEW_NODES:-20000}"
locate_board

shoot() { import -window root "$work/shot.png"; }
# The list alone, which is all the moves are counted from (and, on a
# failure, the last screenshot kept).
shoot_list() { import -window root -crop "177x378+$((left + 448))+$((top + 34))" +repage "$work/shot.png"; }

# List bands of 17 pixels holding white text: the moves listed. Only the
# list's own pixels are looked at, and each pixel row is first boxed down to
# one pixel that is not black where the row holds white, which keeps each
# look short.
list_lines() {
  shoot_list
  convert "$work/shot.png" -fill black +opaque "#FFFFFF" -filter box -resize '1x378!' -colorspace gray -depth 8 txt:- |
    awk 'NR > 1 { split($1, at, /[,:]/); if ($3 != "#000000") band[int(at[2] / 17)] = 1 }
      END { n = 0; for (b in band) n++; print n }'
}

# The winning five's line, drawn in yellow over the board.
win_line_drawn() {
  import -window root -crop "384x384+$((left + 31))+$((top + 31))" +repage "$work/board.png"
  [ "$(convert "$work/board.png" -fill black +opaque "#FFFF00" -format '%[fx:maxima.r > 0]' info:)" = 1 ]
}

# Whether the cell of row 12 in `column` shows a sign: anything not black
# inside its grid lines.
taken() {
  import -window root -crop "29x29+$((left + 32 * $1))+$((top + 32 * 12))" +repage "$work/cell.png"
  [ "$(convert "$work/cell.png" -fill white +opaque black -format '%[fx:maxima.r > 0]' info:)" = 1 ]
}

# Row 12 from the left, never blocking: the computer wins within a few
# moves, and its line ends the game. A cell the computer took is passed
# over; a click that adds nothing, as after the end, is a miss, and two in a
# row end the game too.
lines=0
misses=0
for column in 1 2 3 4 5 6 7 8 9 10 11 12; do
  taken "$column" && continue
  previous=$lines
  xdotool mousemove --sync $((left + 32 * column + 15)) $((top + 32 * 12 + 15)) click 1
  # The player's line and the computer's answer, looked for within 1.2 s.
  for _ in $(seq 12); do
    sleep 0.1
    lines=$(list_lines)
    [ "$lines" -ge $((previous + 2)) ] && break
  done
  # Five crosses take ten moves; the line is drawn just after the last is listed.
  if [ "$lines" -ge 10 ]; then
    for _ in 1 2 3; do
      win_line_drawn && break 2
      sleep 0.1
    done
  fi
  if [ "$lines" -eq "$previous" ]; then misses=$((misses + 1)); else misses=0; fi
  [ "$misses" -ge 2 ] && break
done
echo "the game has $lines moves"
[ "$lines" -ge 6 ] || fail "the game did not get going ($lines lines)"

xdotool windowactivate --sync "$window" 2>/dev/null || xdotool windowfocus --sync "$window"
xdotool key --window "$window" ctrl+r
asked=$(date +%s%N)
review=""
for _ in $(seq 300); do
  review="$(xdotool search --onlyvisible --name '^Review$' 2>/dev/null | head -n 1 || true)"
  [ -n "$review" ] && break
  kill -0 "$game" 2>/dev/null || fail "talveno ended: $(cat "$work/talveno.log")"
  sleep 0.2
done
[ -n "$review" ] || fail "no Review window appeared"
echo "Review window $review after $((($(date +%s%N) - asked) / 1000000)) ms"
# The list is read from the screen, and the Review window, which keeps clear
# of the board, may stand over the list: it goes to the screen's left edge.
xdotool windowmove --sync "$review" 0 0 2>/dev/null || xdotool windowmove "$review" 0 0
sleep 0.5
shoot
[ -n "${REVIEW_SHOT:-}" ] && cp "$work/shot.png" "$REVIEW_SHOT"

# The list of turning points (Alt+U), then Try again (Alt+T) on its lines
# in turn until one is the player's own mistake.
xdotool windowfocus --sync "$review" 2>/dev/null || true
xdotool key --window "$review" alt+u Home
after=$lines
for _ in $(seq 8); do
  xdotool key --window "$review" alt+t
  sleep 0.5
  after=$(list_lines)
  [ "$after" -lt "$lines" ] && break
  xdotool key --window "$review" alt+u Down
done
echo "after Try again: $after moves"
[ "$after" -lt "$lines" ] || fail "Try again took nothing back"

# Exit! itself is smoke_test.sh's; here the program is simply ended.
end_talveno
echo "PASS"

#!/usr/bin/env bash
# Where the Review window opens, through the real program on a private X
# server: at display scale 2, where the screen has no room beside the main
# window, and at scale 1 with the main window filling the screen as when
# maximised. One move, Ctrl+R, and the Review window may cover at most a
# tenth of the board's cells (at scale 2 it covers a strip at their right
# edge; filling the screen, it stands over the move list and covers none).
# Usage: review_placement_test.sh path/to/talveno
set -euo pipefail

# shellcheck source=../support/x_session.sh
. "$(dirname "$0")/../support/x_session.sh"
begin_x_test "$1" Xvfb xdotool import convert
failure_shot=/tmp/talveno-review-placement-failure.png
# The review searches each position to a node budget, not for a time, so a
# busy machine shows the Review window as soon as an idle one.
review_nodes=(--review-nodes "${REVIEW_NODES:-20000}")

# The board's cells on the screen, "left top width height", from the black
# pixels of the window's picture below its menu bar, before the first move.
board_on_screen() {
  local menu="$1"
  import -window "$window" "$work/shot.png"
  local box
  box="$(convert "$work/shot.png" -crop "+0+$menu" +repage -fill '#010203' -opaque '#000000' \
    -fill black +opaque '#010203' -fill white -opaque '#010203' -format '%@' info:)"
  # WxH+X+Y
  local size="${box%%+*}" offset="${box#*+}"
  echo "$((X + ${offset%%+*})) $((Y + menu + ${offset#*+})) ${size%x*} ${size#*x}"
}

# One move in the middle of the board, the review, and the Review window's
# share of the board.
check_review_placement() {
  local what="$1" menu="$2"
  eval "$(xdotool getwindowgeometry --shell "$window")"
  read -r bx by bw bh < <(board_on_screen "$menu")
  echo "$what: window $WIDTH x $HEIGHT at $X,$Y; board $bw x $bh at $bx,$by"
  [ "$bw" -gt 300 ] && [ "$bh" -gt 300 ] || fail "$what: the board was not found"
  xdotool mousemove --sync $((bx + bw / 2)) $((by + bh / 2)) click 1
  sleep 1
  xdotool windowfocus --sync "$window" 2>/dev/null || true
  xdotool key --window "$window" ctrl+r
  local review=""
  for _ in $(seq 150); do
    review="$(xdotool search --onlyvisible --name '^Review$' 2>/dev/null | head -n 1 || true)"
    [ -n "$review" ] && break
    sleep 0.2
  done
  [ -n "$review" ] || fail "$what: no Review window appeared"
  sleep 0.5
  eval "$(xdotool getwindowgeometry --shell "$review")"
  echo "$what: Review window $WIDTH x $HEIGHT at $X,$Y"
  local share
  share=$(awk -v x="$X" -v y="$Y" -v w="$WIDTH" -v h="$HEIGHT" -v bx="$bx" -v by="$by" -v bw="$bw" -v bh="$bh" 'BEGIN {
    l = x > bx ? x : bx; r = x + w < bx + bw ? x + w : bx + bw
    t = y > by ? y : by; b = y + h < by + bh ? y + h : by + bh
    area = (r > l && b > t) ? (r - l) * (b - t) : 0
    printf "%.1f", 100 * area / (bw * bh) }')
  echo "$what: it covers $share % of the board"
  awk -v s="$share" 'BEGIN { exit !(s <= 10) }' || { import -window root "$work/shot.png"; fail "$what: the Review window covers the board"; }
}

start_x_server 2560x1600

# The menu bar's height: the window at its first size is the 465 pixels of
# its picture, scaled, and the menu bar.
QT_SCALE_FACTOR=2 start_talveno "$program" "${review_nodes[@]}"
sleep 0.5
eval "$(xdotool getwindowgeometry --shell "$window")"
check_review_placement "display scale 2" $((HEIGHT - 2 * 465))
end_talveno

QT_SCALE_FACTOR=1 start_talveno "$program" "${review_nodes[@]}"
locate_board
fill_screen 2560 1600
check_review_placement "scale 1 filling the screen" "$menu"
end_talveno
echo "PASS"

#!/bin/sh
# Master at 100 ms against an older Master at 1000 ms (see time_odds.sh).
#   bench/tenfold.sh OLD_BRAIN [PAIRS]    (PAIRS openings a board, each played twice; default 50)
set -eu
exec "$(dirname "$0")/time_odds.sh" "$1" 1000 "${2:-50}"

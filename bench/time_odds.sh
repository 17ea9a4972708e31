#!/bin/sh
# Master at 100 ms against an older Master given more time, over the brain
# protocol, on the game's 12 x 12 board and the tournament 15 x 15 board,
# balanced openings each played with both colours.
# The older brain is built from the commit to compare with, in a scratch
# folder, e.g.:
#   git archive c0c4ea2 | tar -x -C /work/scratch-old
#   cmake -S /work/scratch-old -B /work/scratch-old/build -G Ninja -DCMAKE_BUILD_TYPE=Release \
#         -DTALVENO_BUILD_UI=OFF -DTALVENO_BUILD_BENCHMARKS=OFF -DBUILD_TESTING=OFF
#   ninja -C /work/scratch-old/build pbrain-talveno
#
#   bench/time_odds.sh OLD_BRAIN OLD_MS [PAIRS [JOBS]]
#     OLD_MS   the older brain's time a move (3000 for thirty times the time)
#     PAIRS    openings a board, each played twice (default 50)
#     JOBS     games at once (default 1; each brain runs one thread)
set -eu
here=$(dirname "$0")
old=$1
old_ms=$2
pairs=${3:-50}
jobs=${4:-1}
new=${NEW_BRAIN:-$here/../build/release/src/brain/pbrain-talveno}
for size in 12 15; do
    python3 "$here/brain_match.py" --a "$new" --a-ms 100 --b "$old" --b-ms "$old_ms" --size "$size" \
        --pairs "$pairs" --jobs "$jobs" --no-stop
done

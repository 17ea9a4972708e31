#!/bin/sh
# Master at 100 ms against an older Master at 1000 ms, over the brain
# protocol, on the game's 12 x 12 board and the tournament 15 x 15 board.
# The older brain is built from the commit to compare with, in a scratch
# folder, e.g.:
#   git archive da5da3a | tar -x -C /work/scratch-old
#   cmake -S /work/scratch-old -B /work/scratch-old/build -G Ninja -DCMAKE_BUILD_TYPE=Release \
#         -DTALVENO_BUILD_UI=OFF -DTALVENO_BUILD_BENCHMARKS=OFF -DBUILD_TESTING=OFF
#   ninja -C /work/scratch-old/build pbrain-talveno
#
#   bench/tenfold.sh OLD_BRAIN [PAIRS]    (PAIRS openings a board, each played twice; default 50)
set -eu
here=$(dirname "$0")
old=$1
pairs=${2:-50}
new=$here/../build/release/src/brain/pbrain-talveno
for size in 12 15; do
    python3 "$here/brain_match.py" --a "$new" --a-ms 100 --b "$old" --b-ms 1000 --size "$size" \
        --pairs "$pairs" --no-stop
done

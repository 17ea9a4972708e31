#!/usr/bin/env python3
"""Draws a file of openings for bench/brain_match.py: 3 or 4 stones (Black
first) within three lines of the centre, none making a five, none twice and
none already in the files given with --besides, so that the files together
give that many more different games.

    bench/draw_openings.py --size 12 --count 300 --seed 1212 --besides bench/openings_12.txt \\
        > bench/openings_12_wide.txt

With --even BRAIN only openings that the brain (a command, as for
brain_match.py) calls "even" for the side to move are kept. Where one colour
is far ahead both games of a pair usually go its way whoever plays it, and
the pair tells nothing about the brains; from an even start more of the
games are decided by the play.

Standard library only.
"""

import argparse
import os
import random
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from brain_match import load_openings  # noqa: E402
from brain_selfplay import Brain, board_lines, random_opening  # noqa: E402


def standing(brain, opening):
    """The brain's word for the side to move's chances after `opening`."""
    brain.expect_ok("RESTART", 5)
    brain.last_message = ""
    brain.ask_move(board_lines(opening, 1 if len(opening) % 2 == 0 else 2), 30)
    words = brain.last_message
    return "even" if ", even;" in words or words.endswith(", even") else words


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("--size", type=int, required=True)
    parser.add_argument("--count", type=int, default=300)
    parser.add_argument("--seed", type=int, default=1)
    parser.add_argument("--besides", action="append", default=[], help="a file whose openings are left out")
    parser.add_argument("--even", help="keep only openings this brain calls even")
    args = parser.parse_args()
    brain = None
    if args.even:
        brain = Brain(args.even, "judge")
        brain.expect_ok(f"START {args.size}", 5)
        brain.send("INFO timeout_turn 1000")

    rng = random.Random(args.seed)
    seen = {tuple(opening) for path in args.besides for opening in load_openings(path, args.size)}
    drawn = []
    while len(drawn) < args.count:
        opening = tuple(random_opening(args.size, rng.choice((3, 4)), rng, 0))
        if opening in seen:
            continue
        seen.add(opening)
        if brain is None or standing(brain, list(opening)) == "even":
            drawn.append(opening)
    if brain is not None:
        brain.end()
    besides = ", ".join(os.path.basename(path) for path in args.besides) or "no other file"
    print(f"# {args.size} x {args.size} openings for bench/brain_match.py: 3 or 4 stones (Black first) within three")
    print(f"# lines of the centre, {args.count} drawn by bench/draw_openings.py with seed {args.seed}, none in {besides}.")
    if args.even:
        print(f"# Each called even for the side to move by: {args.even}")
    else:
        print("# Not checked for balance: the match plays each one twice, colours swapped.")
    for opening in drawn:
        print(" ".join(f"{x},{y}" for x, y in opening))


if __name__ == "__main__":
    main()

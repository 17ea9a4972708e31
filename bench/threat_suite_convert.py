#!/usr/bin/env python3
"""The threat-win suite played out: in each position of bench/threat_suite.txt
the side to move (the attacker, a brain at --a-ms) plays against a defending
brain at --b-ms until a five or a full board, and the attacker's wins are
counted. The stones go to the brains as a BOARD in an order of alternating
colours, which the suite's positions (taken from games) always allow.

    bench/threat_suite_convert.py --a build/release/src/brain/pbrain-talveno --a-ms 100 --b-ms 1000 --every 4

Standard library only; one game at a time, each brain single-threaded.
"""

import argparse
import os
import sys
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from brain_match import play  # noqa: E402
from brain_selfplay import Brain, ProtocolError  # noqa: E402


def load_suite(path):
    """(size, rule, attacker, plies, moves): moves alternate Black, White from the rows."""
    suite = []
    with open(path) as source:
        for line in source:
            if not line.strip() or line.startswith("#"):
                continue
            size, rule, side, plies, joined = line.split()
            rows = joined.split("/")
            blacks = [(x, y) for y, row in enumerate(rows) for x, mark in enumerate(row) if mark == "x"]
            whites = [(x, y) for y, row in enumerate(rows) for x, mark in enumerate(row) if mark == "o"]
            if len(blacks) - len(whites) != (0 if side == "x" else 1):
                raise ValueError(f"stone counts do not fit the side to move: {line.strip()}")
            moves = [cell for pair in zip(blacks, whites) for cell in pair] + blacks[len(whites):]
            suite.append((int(size), 0 if rule == "freestyle" else 1, 1 if side == "x" else 2, int(plies), moves))
    return suite


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    here = os.path.dirname(os.path.abspath(__file__))
    parser.add_argument("--a", required=True, help="the attacking brain")
    parser.add_argument("--b", help="the defending brain (default: the attacking one)")
    parser.add_argument("--a-ms", type=int, default=100, help="the attacker's timeout_turn")
    parser.add_argument("--b-ms", type=int, default=1000, help="the defender's timeout_turn")
    parser.add_argument("--suite", default=os.path.join(here, "threat_suite.txt"))
    parser.add_argument("--every", type=int, default=1, help="play every n-th position only (default 1: all)")
    parser.add_argument("--grace-ms", type=int, default=2000)
    args = parser.parse_args()

    suite = load_suite(args.suite)[::args.every]
    results = {}
    stats = {"A": [], "B": []}
    started = time.monotonic()
    for size in sorted({entry[0] for entry in suite}):
        for rule in sorted({entry[1] for entry in suite if entry[0] == size}):
            brains = [Brain(args.a, "A"), Brain(args.b or args.a, "B")]
            try:
                for brain, ms in zip(brains, (args.a_ms, args.b_ms)):
                    brain.expect_ok(f"START {size}", 5)
                    for key, value in (("timeout_turn", ms), ("timeout_match", 0), ("rule", rule)):
                        brain.send(f"INFO {key} {value}")
                for number, (_, _, attacker, plies, moves) in enumerate(
                        entry for entry in suite if entry[0] == size and entry[1] == rule):
                    order = brains if attacker == 1 else brains[::-1]
                    times = (args.a_ms, args.b_ms) if attacker == 1 else (args.b_ms, args.a_ms)
                    winner, count = play(order, times, moves, size, rule, args.grace_ms, stats)
                    won, games = results.get(size, (0, 0))
                    results[size] = (won + (winner == attacker), games + 1)
                    print(f"{size}x{size} #{number + 1}: {plies} plies, "
                          f"{'attacker won' if winner == attacker else 'DEFENDED' if winner else 'full board'} "
                          f"after {count - len(moves)} moves  {time.monotonic() - started:5.0f} s", flush=True)
            finally:
                for brain in brains:
                    try:
                        brain.end()
                    except ProtocolError:
                        brain.process.kill()
    total_won = sum(won for won, _ in results.values())
    total = sum(games for _, games in results.values())
    for size, (won, games) in sorted(results.items()):
        print(f"{size} x {size}: attacker at {args.a_ms} ms won {won} of {games} against {args.b_ms} ms defending")
    print(f"all: {total_won} of {total} ({100 * total_won / max(total, 1):.1f} %)")


if __name__ == "__main__":
    main()

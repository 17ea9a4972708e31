#!/usr/bin/env python3
"""Two brain programs play each other over the brain protocol: a new Master
against an older build, or one budget against another.

Every opening is played twice, each program Black once, so that an opening
that favours one colour favours nobody. Openings come from a file of balanced
openings (bench/openings_12.txt, bench/openings_15.txt: one opening a line,
cells as x,y separated by blanks, Black first) or, without one, from random
stones near the centre. After each pair the running score is printed with
its 95 % margin and the log-likelihood ratio of a sequential probability
ratio test (H0: Elo elo0, H1: Elo elo1; it stops at the usual bounds for
alpha = beta = 0.05 unless --no-stop), which is how a change is judged
during development without a fixed number of games.

    bench/brain_match.py --a build/release/src/brain/pbrain-talveno --a-ms 100 \\
        --b /work/scratch-old/build/src/brain/pbrain-talveno --b-ms 1000 --size 12 --pairs 50

With --jobs K the pairs are shared out over K copies of this script, each
with its own two brains, and the results added up at the end; --threads
sends INFO thread_num to a brain. A brain's path may carry arguments
("pbrain-talveno --nodes 60000" searches every move to 60,000 nodes: a
comparison that does not depend on the machine's load).

Standard library only.
"""

import argparse
import json
import math
import os
import random
import re
import statistics
import subprocess
import sys
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from brain_selfplay import Brain, ProtocolError, board_lines, makes_five, random_opening  # noqa: E402


def load_openings(path, size):
    openings = []
    with open(path) as source:
        for line in source:
            line = line.split("#")[0].strip()
            if not line:
                continue
            cells = [tuple(int(v) for v in cell.split(",")) for cell in line.split()]
            if all(0 <= x < size and 0 <= y < size for x, y in cells):
                openings.append(cells)
    return openings


MESSAGE_FIGURES = re.compile(r"depth (\d+), (\d+) nodes, (\d+) ms")


def note_search(brain, stats, elapsed):
    """Depth, nodes and milliseconds from the brain's MESSAGE, and the time seen here."""
    found = MESSAGE_FIGURES.search(brain.last_message)
    if found and "win in" not in brain.last_message:
        stats[brain.name].append((int(found.group(1)), int(found.group(2)), int(found.group(3)), elapsed))


def play(brains, times_ms, opening, size, rule, grace_ms, stats):
    """brains[0] plays Black. Returns 1 (Black won), 2 (White) or 0 (full board), and the move count."""
    moves = list(opening)
    board = [[0] * size for _ in range(size)]
    for i, (x, y) in enumerate(moves):
        board[x][y] = 1 if i % 2 == 0 else 2
    for brain in brains:
        brain.expect_ok("RESTART", 5)
    told = [False, False]
    while True:
        mover = 1 if len(moves) % 2 == 0 else 2
        brain = brains[mover - 1]
        if told[mover - 1]:
            lines = [f"TURN {moves[-1][0]},{moves[-1][1]}"]
        else:
            lines = board_lines(moves, mover)
            told[mover - 1] = True
        brain.last_message = ""
        (x, y), elapsed = brain.ask_move(lines, (times_ms[mover - 1] + grace_ms) / 1000.0)
        note_search(brain, stats, elapsed)
        if not (0 <= x < size and 0 <= y < size) or board[x][y] != 0:
            raise ProtocolError(f"{brain.name}: illegal move {x},{y}")
        board[x][y] = mover
        moves.append((x, y))
        if makes_five(board, size, x, y, rule):
            return mover, len(moves)
        if len(moves) == size * size:
            return 0, len(moves)


def elo(score):
    score = min(max(score, 1e-6), 1 - 1e-6)
    return -400 * math.log10(1 / score - 1)


def llr(wins, draws, losses, elo0, elo1):
    """Log-likelihood ratio of the trinomial results under Elo elo1 against elo0 (normal approximation)."""
    n = wins + draws + losses
    if n == 0 or wins == n or losses == n:
        return 0.0
    score = (wins + 0.5 * draws) / n
    variance = (wins * (1 - score) ** 2 + draws * (0.5 - score) ** 2 + losses * score ** 2) / n
    if variance <= 0:
        return 0.0
    s0 = 1 / (1 + 10 ** (-elo0 / 400))
    s1 = 1 / (1 + 10 ** (-elo1 / 400))
    return (s1 - s0) * (2 * score - s0 - s1) * n / (2 * variance)


def summary(wins, draws, losses):
    n = wins + draws + losses
    score = (wins + 0.5 * draws) / n
    variance = (wins * (1 - score) ** 2 + draws * (0.5 - score) ** 2 + losses * score ** 2) / n
    margin = 1.96 * math.sqrt(variance / n)
    return score, margin


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("--a", required=True, help="brain A (the one being judged)")
    parser.add_argument("--b", required=True, help="brain B (the reference)")
    parser.add_argument("--a-ms", type=int, default=100, help="A's timeout_turn")
    parser.add_argument("--b-ms", type=int, default=100, help="B's timeout_turn")
    parser.add_argument("--size", type=int, default=12)
    parser.add_argument("--rule", type=int, default=0, choices=(0, 1))
    parser.add_argument("--pairs", type=int, default=50, help="openings, each played twice (default 50)")
    parser.add_argument("--openings", help="file of openings; default bench/openings_<size>.txt if it exists")
    parser.add_argument("--random-stones", type=int, default=3, help="stones of a random opening (default 3)")
    parser.add_argument("--seed", type=int, default=1)
    parser.add_argument("--elo0", type=float, default=0.0)
    parser.add_argument("--elo1", type=float, default=30.0)
    parser.add_argument("--no-stop", action="store_true", help="play every pair whatever the test says")
    parser.add_argument("--grace-ms", type=int, default=2000)
    parser.add_argument("--a-threads", type=int, default=1, help="INFO thread_num for A (default 1)")
    parser.add_argument("--b-threads", type=int, default=1, help="INFO thread_num for B (default 1)")
    parser.add_argument("--jobs", type=int, default=1, help="matches at once, the pairs shared out (no SPRT stop)")
    parser.add_argument("--shard", default="0/1", help=argparse.SUPPRESS)
    parser.add_argument("--json", action="store_true", help=argparse.SUPPRESS)
    args = parser.parse_args()
    if args.jobs > 1:
        run_jobs(args)
        return

    here = os.path.dirname(os.path.abspath(__file__))
    path = args.openings or os.path.join(here, f"openings_{args.size}.txt")
    rng = random.Random(args.seed)
    openings = load_openings(path, args.size) if os.path.exists(path) else []
    rng.shuffle(openings)

    shard, shards = (int(v) for v in args.shard.split("/"))
    brains = [Brain(args.a, "A"), Brain(args.b, "B")]
    for brain, ms, threads in zip(brains, (args.a_ms, args.b_ms), (args.a_threads, args.b_threads)):
        brain.expect_ok(f"START {args.size}", 5)
        for key, value in (("timeout_turn", ms), ("timeout_match", 0), ("rule", args.rule),
                           ("thread_num", threads)):
            brain.send(f"INFO {key} {value}")
    stats = {"A": [], "B": []}
    wins = draws = losses = 0
    bound = math.log((1 - 0.05) / 0.05)
    started = time.monotonic()
    try:
        for pair in range(args.pairs):
            if pair % shards != shard:
                continue
            opening = openings[pair % len(openings)] if openings else random_opening(
                args.size, args.random_stones, rng, args.rule)
            for a_black in (True, False):
                order = brains if a_black else brains[::-1]
                times = (args.a_ms, args.b_ms) if a_black else (args.b_ms, args.a_ms)
                winner, count = play(order, times, opening, args.size, args.rule, args.grace_ms, stats)
                a_side = 1 if a_black else 2
                if winner == 0:
                    draws += 1
                elif winner == a_side:
                    wins += 1
                else:
                    losses += 1
            if args.json:
                continue
            score, margin = summary(wins, draws, losses)
            ratio = llr(wins, draws, losses, args.elo0, args.elo1)
            print(f"pair {pair + 1:3d}: A +{wins} ={draws} -{losses}  score {100 * score:5.1f} % "
                  f"+- {100 * margin:4.1f}  Elo {elo(score):+6.0f}  LLR {ratio:+5.2f} "
                  f"[{-bound:.2f}, {bound:.2f}]  {time.monotonic() - started:6.0f} s", flush=True)
            if not args.no_stop and abs(ratio) >= bound:
                print("SPRT:", "H1 accepted (A is stronger)" if ratio > 0 else "H0 accepted (A is not stronger)")
                break
    finally:
        for brain in brains:
            try:
                brain.end()
            except ProtocolError:
                brain.process.kill()
    if args.json:
        print(json.dumps({"wins": wins, "draws": draws, "losses": losses, "stats": stats}), flush=True)
        return
    report(args, wins, draws, losses, stats)


def run_jobs(args):
    """The pairs shared out over args.jobs copies of this script; their results added up."""
    command = [sys.executable, os.path.abspath(__file__)]
    skip = False
    for word in sys.argv[1:]:
        if skip:
            skip = False
            continue
        if word in ("--jobs", "--shard"):
            skip = True
            continue
        if word.startswith("--jobs=") or word.startswith("--shard="):
            continue
        command.append(word)
    started = time.monotonic()
    workers = [subprocess.Popen(command + ["--shard", f"{i}/{args.jobs}", "--json", "--no-stop"],
                                stdout=subprocess.PIPE, text=True) for i in range(args.jobs)]
    wins = draws = losses = 0
    stats = {"A": [], "B": []}
    for worker in workers:
        output, _ = worker.communicate()
        lines = [line for line in output.splitlines() if line.startswith("{")]
        if worker.returncode != 0 or not lines:
            raise SystemExit(f"a match job failed (exit status {worker.returncode})")
        part = json.loads(lines[-1])
        wins += part["wins"]
        draws += part["draws"]
        losses += part["losses"]
        for name in stats:
            stats[name] += [tuple(entry) for entry in part["stats"][name]]
    ratio = llr(wins, draws, losses, args.elo0, args.elo1)
    print(f"{args.jobs} jobs, {time.monotonic() - started:.0f} s; LLR {ratio:+.2f}")
    report(args, wins, draws, losses, stats)


def report(args, wins, draws, losses, stats):
    for name, ms in (("A", args.a_ms), ("B", args.b_ms)):
        searched = stats[name]
        if not searched:
            continue
        depths = [d for d, _, _, _ in searched]
        speeds = [n * 1000 / t for _, n, t, _ in searched if t > 0]
        used = [t for _, _, t, _ in searched]
        seen = [1000 * e for _, _, _, e in searched]
        print(f"{name} ({ms} ms): {len(searched)} searched moves (proven wins left out): depth median "
              f"{statistics.median(depths)}, mean {statistics.mean(depths):.1f}; nodes/s median "
              f"{statistics.median(speeds) if speeds else 0:.0f}; time used median {statistics.median(used)} ms; "
              f"at the manager max {max(seen):.0f} ms, over budget + 10 ms: {sum(s > ms + 10 for s in seen)}")
    n = wins + draws + losses
    score, margin = summary(wins, draws, losses) if n else (0, 0)
    print(f"A {os.path.basename(args.a)} {args.a_ms} ms vs B {args.b_ms} ms on {args.size}x{args.size}: "
          f"{n} games, +{wins} ={draws} -{losses}, score {100 * score:.1f} % +- {100 * margin:.1f} (95 %)")


if __name__ == "__main__":
    main()

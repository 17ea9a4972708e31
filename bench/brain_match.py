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
during development without a fixed number of games. Both are counted by
pairs (A's points over the two games of an opening): an opening that one
colour wins gives each side a win and says nothing about the brains, and
counted pair by pair it adds nothing to the spread either.

    bench/brain_match.py --a build/release/src/brain/pbrain-talveno --a-ms 100 \\
        --b /work/scratch-old/build/src/brain/pbrain-talveno --b-ms 1000 --size 12 --pairs 50

With --jobs K, K pairs are played at once, each by two brains of its own,
and the test still stops the match when it is decided; --a-threads and
--b-threads send INFO thread_num to a brain. A brain's path may carry
arguments ("pbrain-talveno --nodes 60000" searches every move to 60,000
nodes: a comparison that does not depend on the machine's load).
bench/openings_12_wide.txt and openings_15_wide.txt hold 300 openings each
for matches of more than 200 games.

A brain that gives no move within its budget plus --grace-ms loses that
game on time: it is ended (with anything it started) and started afresh for
the next game, the loss counts as any other, and the report says how many
games each brain lost on time. A brain stuck in one turn costs the match
one game and the grace, never the match.

Standard library only.
"""

import argparse
import math
import os
import random
import re
import statistics
import sys
import threading
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from brain_selfplay import Brain, ProtocolError, TimedOut, board_lines, makes_five, random_opening  # noqa: E402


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
    """Depth, nodes and milliseconds from the brain's MESSAGE, the time seen here, and whether it was a proven win."""
    found = MESSAGE_FIGURES.search(brain.last_message)
    if found:
        stats[brain.name].append((int(found.group(1)), int(found.group(2)), int(found.group(3)), elapsed,
                                  "win in" in brain.last_message))


def play(brains, times_ms, opening, size, rule, grace_ms, stats):
    """brains[0] plays Black. Returns 1 (Black won), 2 (White) or 0 (full board), the move count, and the
    brain that lost on time (None when none did).

    A brain that gives no move within its budget plus the grace loses the
    game on time: it is ended at once, so that a brain stuck in one turn
    never holds up the match."""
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
        try:
            (x, y), elapsed = brain.ask_move(lines, (times_ms[mover - 1] + grace_ms) / 1000.0)
        except TimedOut as error:
            print(f"lost on time: {error} (budget {times_ms[mover - 1]} ms + grace {grace_ms} ms, "
                  f"move {len(moves) + 1})", flush=True)
            brain.kill()
            return 3 - mover, len(moves), brain
        note_search(brain, stats, elapsed)
        if not (0 <= x < size and 0 <= y < size) or board[x][y] != 0:
            raise ProtocolError(f"{brain.name}: illegal move {x},{y}")
        board[x][y] = mover
        moves.append((x, y))
        if makes_five(board, size, x, y, rule):
            return mover, len(moves), None
        if len(moves) == size * size:
            return 0, len(moves), None


def elo(score):
    score = min(max(score, 1e-6), 1 - 1e-6)
    return -400 * math.log10(1 / score - 1)


def expected_score(elo_value):
    return 1 / (1 + 10 ** (-elo_value / 400))


def pair_statistics(pairs):
    """Mean score and its variance per pair, from A's half points in each pair (0 to 4).

    Each opening is played with both colours, so a lopsided opening gives one
    win to each side: taken pair by pair, such results cancel instead of
    adding to the spread, and the margin is narrower than game by game.
    """
    n = len(pairs)
    if n == 0:
        return 0.5, 0.0
    scores = [half_points / 4 for half_points in pairs]
    mean = sum(scores) / n
    variance = sum((s - mean) ** 2 for s in scores) / n
    return mean, variance


def llr(pairs, elo0, elo1):
    """Log-likelihood ratio of Elo elo1 against elo0 over the pairs' results (normal approximation)."""
    n = len(pairs)
    mean, variance = pair_statistics(pairs)
    if n < 2 or variance <= 0:
        return 0.0
    s0, s1 = expected_score(elo0), expected_score(elo1)
    return (s1 - s0) * (2 * mean - s0 - s1) * n / (2 * variance)


def summary(pairs):
    """A's score and its 95 % margin, counted by pairs."""
    mean, variance = pair_statistics(pairs)
    return mean, 1.96 * math.sqrt(variance / len(pairs)) if pairs else 0.0


def play_pair(brains, args, opening, stats, timeouts):
    """The opening played twice, A Black first. Returns A's wins, draws and losses.

    A brain that lost a game on time is started afresh in `brains` (A, B)
    and counted in `timeouts`."""
    wins = draws = losses = 0
    for a_black in (True, False):
        order = brains if a_black else brains[::-1]
        times = (args.a_ms, args.b_ms) if a_black else (args.b_ms, args.a_ms)
        winner, _, late = play(order, times, opening, args.size, args.rule, args.grace_ms, stats)
        if late is not None:
            timeouts[late.name] += 1
            index = brains.index(late)
            brains[index] = start_brain(args, index)
        if winner == 0:
            draws += 1
        elif winner == (1 if a_black else 2):
            wins += 1
        else:
            losses += 1
    return wins, draws, losses


def start_brain(args, index):
    """Brain A (index 0) or B (1), started and told the board and its limits."""
    path, name, ms, threads = ((args.a, "A", args.a_ms, args.a_threads), (args.b, "B", args.b_ms, args.b_threads))[index]
    brain = Brain(path, name)
    brain.expect_ok(f"START {args.size}", 5)
    for key, value in (("timeout_turn", ms), ("timeout_match", 0), ("rule", args.rule), ("thread_num", threads)):
        brain.send(f"INFO {key} {value}")
    return brain


def start_brains(args):
    return [start_brain(args, 0), start_brain(args, 1)]


def end_brains(brains):
    for brain in brains:
        try:
            brain.end()
        except ProtocolError:
            brain.kill()


class Match:
    """The pairs of a match, handed out to --jobs players; the results in the order they end."""

    def __init__(self, args, openings):
        self.args = args
        rng = random.Random(args.seed)
        self.openings = [openings[pair % len(openings)] if openings else
                         random_opening(args.size, args.random_stones, rng, args.rule)
                         for pair in range(args.pairs)]
        self.lock = threading.Lock()
        self.next_pair = 0
        self.stopped = False
        self.failure = None
        self.wins = self.draws = self.losses = 0
        self.pairs = []
        self.stats = {"A": [], "B": []}
        self.timeouts = {"A": 0, "B": 0}
        self.bound = math.log((1 - 0.05) / 0.05)
        self.started = time.monotonic()

    def take_pair(self):
        with self.lock:
            if self.stopped or self.next_pair >= len(self.openings):
                return None
            self.next_pair += 1
            return self.next_pair - 1

    def player(self):
        brains = None
        stats = {"A": [], "B": []}
        timeouts = {"A": 0, "B": 0}
        try:
            brains = start_brains(self.args)
            while (pair := self.take_pair()) is not None:
                result = play_pair(brains, self.args, self.openings[pair], stats, timeouts)
                self.record(result)
        except (ProtocolError, OSError) as error:
            with self.lock:
                self.failure = self.failure or error
                self.stopped = True
        finally:
            if brains:
                end_brains(brains)
            with self.lock:
                for name in stats:
                    self.stats[name] += stats[name]
                    self.timeouts[name] += timeouts[name]

    def record(self, result):
        args = self.args
        with self.lock:
            wins, draws, losses = result
            self.wins += wins
            self.draws += draws
            self.losses += losses
            self.pairs.append(2 * wins + draws)
            score, margin = summary(self.pairs)
            ratio = llr(self.pairs, args.elo0, args.elo1)
            print(f"pair {len(self.pairs):3d}: A +{self.wins} ={self.draws} -{self.losses}  score "
                  f"{100 * score:5.1f} % +- {100 * margin:4.1f}  Elo {elo(score):+6.0f}  LLR {ratio:+5.2f} "
                  f"[{-self.bound:.2f}, {self.bound:.2f}]  {time.monotonic() - self.started:6.0f} s", flush=True)
            decided = abs(ratio) >= self.bound and len(self.pairs) >= args.min_pairs
            if not args.no_stop and decided and not self.stopped:
                self.stopped = True
                print("SPRT:", "H1 accepted (A is stronger)" if ratio > 0 else "H0 accepted (A is not stronger)",
                      flush=True)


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
    parser.add_argument("--min-pairs", type=int, default=50,
                        help="pairs before the test may stop the match (default 50): its normal approximation "
                             "misleads over fewer")
    parser.add_argument("--grace-ms", type=int, default=2000,
                        help="how long past its budget a brain may take for a move before it loses the game on "
                             "time and is started afresh (default 2000)")
    parser.add_argument("--a-threads", type=int, default=1, help="INFO thread_num for A (default 1)")
    parser.add_argument("--b-threads", type=int, default=1, help="INFO thread_num for B (default 1)")
    parser.add_argument("--jobs", type=int, default=1, help="pairs played at once, each by its own two brains")
    args = parser.parse_args()

    here = os.path.dirname(os.path.abspath(__file__))
    path = args.openings or os.path.join(here, f"openings_{args.size}.txt")
    openings = load_openings(path, args.size) if os.path.exists(path) else []
    random.Random(args.seed).shuffle(openings)
    if len(openings) < args.pairs and openings:
        print(f"note: {args.pairs} pairs from {len(openings)} openings: some are played again", file=sys.stderr)

    match = Match(args, openings)
    players = [threading.Thread(target=match.player) for _ in range(max(1, args.jobs))]
    for player in players:
        player.start()
    for player in players:
        player.join()
    if match.failure is not None:
        raise SystemExit(f"the match stopped: {match.failure}")
    report(args, match.wins, match.draws, match.losses, match.pairs, match.stats, match.timeouts)


def report(args, wins, draws, losses, pairs, stats, timeouts):
    for name, ms in (("A", args.a_ms), ("B", args.b_ms)):
        moves = stats[name]
        searched = [move for move in moves if not move[4]]
        if not searched:
            continue
        depths = [d for d, _, _, _, _ in searched]
        speeds = [n * 1000 / t for _, n, t, _, _ in searched if t > 0]
        used = [t for _, _, t, _, _ in searched]
        # The time of every move, proven wins included: the deadline holds for all.
        own = [t for _, _, t, _, _ in moves]
        seen = [1000 * e for _, _, _, e, _ in moves]
        print(f"{name} ({ms} ms): {len(searched)} searched moves (proven wins left out): depth median "
              f"{statistics.median(depths)}, mean {statistics.mean(depths):.1f}; nodes/s median "
              f"{statistics.median(speeds) if speeds else 0:.0f}; time used median {statistics.median(used)} ms; "
              f"all {len(moves)} moves: max {max(own)} ms by its own clock, {max(seen):.0f} ms at the manager, "
              f"over budget + 10 ms at the manager: {sum(s > ms + 10 for s in seen)}")
        # Where the slowest moves' time went: the brain's own search, or the
        # pipes and the machine's scheduling around it.
        slowest = sorted(moves, key=lambda move: move[3], reverse=True)[:3]
        print(f"  slowest at the manager: " + ", ".join(f"{1000 * e:.0f} ms (its own clock {t} ms)"
                                                         for _, _, t, e, _ in slowest))
    n = wins + draws + losses
    score, margin = summary(pairs)
    counts = [pairs.count(points) for points in range(5)]
    print(f"pairs by A's points 0 / 0.5 / 1 / 1.5 / 2: {' / '.join(str(c) for c in counts)}; "
          f"LLR {llr(pairs, args.elo0, args.elo1):+.2f} for Elo {args.elo0:g} against {args.elo1:g}")
    print(f"games lost on time (no move within the budget + {args.grace_ms} ms): A {timeouts['A']}, "
          f"B {timeouts['B']}")
    print(f"A {os.path.basename(args.a)} {args.a_ms} ms vs B {args.b_ms} ms on {args.size}x{args.size}: "
          f"{n} games, +{wins} ={draws} -{losses}, score {100 * score:.1f} % +- {100 * margin:.1f} (95 %)")


if __name__ == "__main__":
    main()

#!/usr/bin/env python3
"""A small manager: pbrain-talveno plays itself over the brain protocol.

Two brain processes play complete games on each board size asked for. Each
game starts from a few random stones near the centre, sent to the side to
move with BOARD (then to the other side with the first answer added); after
that the brains get TURN. The script checks every answer the way a
tournament manager would: a move line after an optional MESSAGE, on the
board, on an empty cell, in time; it judges fives (freestyle or exactly
five) and full boards itself, starts the next game with RESTART and ends
with END. It prints the results and the time each move took.

Standard library only. Exit status 1 when any rule of the protocol was
broken (illegal move, ERROR, no answer in time, overstepped turn time).

    bench/brain_selfplay.py --games 10 --turn-ms 100 --sizes 15,20
"""

import argparse
import atexit
import os
import random
import select
import shlex
import signal
import statistics
import subprocess
import sys
import time

DIRECTIONS = ((1, 0), (0, 1), (1, 1), (1, -1))


class ProtocolError(Exception):
    pass


class TimedOut(ProtocolError):
    """A brain gave no move within the time allowed: the game is lost on time."""


# Every brain still running, ended when the manager leaves: a brain has a
# session of its own and would not see the terminal's Ctrl-C.
_running = set()


@atexit.register
def _kill_running():
    for brain in list(_running):
        brain.kill()


class Brain:
    """One brain process, spoken to line by line."""

    def __init__(self, path, name):
        self.name = name
        # A path may carry arguments: "pbrain-talveno --nodes 60000". A session
        # of its own, so that kill() also ends what a wrapper script started.
        self.process = subprocess.Popen(shlex.split(path), stdin=subprocess.PIPE, stdout=subprocess.PIPE, bufsize=0,
                                        start_new_session=True)
        _running.add(self)
        self.pending = b""
        self.last_message = ""

    def send(self, line):
        self.process.stdin.write(line.encode() + b"\r\n")

    def read_line(self, timeout):
        deadline = time.monotonic() + timeout
        while True:
            cut = min((i for i in (self.pending.find(b"\n"), self.pending.find(b"\r")) if i >= 0), default=-1)
            if cut >= 0:
                line, self.pending = self.pending[:cut], self.pending[cut + 1:]
                if line.strip():
                    return line.decode(errors="replace").strip()
                continue
            left = deadline - time.monotonic()
            if left <= 0:
                raise TimedOut(f"{self.name}: no answer within {timeout:.1f} s")
            ready, _, _ = select.select([self.process.stdout], [], [], left)
            if ready:
                chunk = os.read(self.process.stdout.fileno(), 4096)
                if not chunk:
                    raise ProtocolError(f"{self.name}: closed its output")
                self.pending += chunk

    def expect_ok(self, command, timeout):
        self.send(command)
        reply = self.read_line(timeout)
        if reply != "OK":
            raise ProtocolError(f"{self.name}: {command} answered {reply!r}")

    def ask_move(self, lines, timeout):
        """Sends the lines; returns the move and the seconds until it came.

        TimedOut when no move came within `timeout` seconds, however many
        other lines the brain wrote meanwhile."""
        start = time.monotonic()
        for line in lines:
            self.send(line)
        while True:
            left = timeout - (time.monotonic() - start)
            if left <= 0:
                raise TimedOut(f"{self.name}: no move within {timeout:.2f} s")
            try:
                reply = self.read_line(left)
            except TimedOut:
                raise TimedOut(f"{self.name}: no move within {timeout:.2f} s") from None
            if reply.startswith("MESSAGE "):
                self.last_message = reply[len("MESSAGE "):]
                continue
            if reply.startswith("DEBUG "):
                continue
            elapsed = time.monotonic() - start
            parts = reply.split(",")
            if len(parts) != 2 or not all(p.strip().isdigit() for p in parts):
                raise ProtocolError(f"{self.name}: {lines[-1]} answered {reply!r}")
            return (int(parts[0]), int(parts[1])), elapsed

    def kill(self):
        """Ends the brain at once, with whatever it started, and waits for it."""
        try:
            os.killpg(self.process.pid, signal.SIGKILL)
        except ProcessLookupError:
            pass
        self.process.wait()
        _running.discard(self)

    def end(self, timeout=2.0):
        """END, and the seconds the process took to leave."""
        start = time.monotonic()
        try:
            self.send("END")
            self.process.stdin.close()
            self.process.wait(timeout)
        except (subprocess.TimeoutExpired, BrokenPipeError) as error:
            self.kill()
            raise ProtocolError(f"{self.name}: did not exit after END") from error
        _running.discard(self)
        if self.process.returncode != 0:
            raise ProtocolError(f"{self.name}: exit status {self.process.returncode}")
        return time.monotonic() - start


def makes_five(board, size, x, y, rule):
    """Whether the stone just placed on (x, y) completes a winning line."""
    stone = board[x][y]
    for dx, dy in DIRECTIONS:
        run = 1
        for sign in (1, -1):
            cx, cy = x + sign * dx, y + sign * dy
            while 0 <= cx < size and 0 <= cy < size and board[cx][cy] == stone:
                run += 1
                cx, cy = cx + sign * dx, cy + sign * dy
        if run == 5 or (run > 5 and rule == 0):
            return True
    return False


def random_opening(size, stones, rng, rule):
    """`stones` stones on distinct cells near the centre, Black first, without a five."""
    while True:
        centre = size // 2
        near = range(max(0, centre - 3), min(size, centre + 4))
        cells = [(x, y) for x in near for y in near]
        chosen = rng.sample(cells, stones)
        board = [[0] * size for _ in range(size)]
        for i, (x, y) in enumerate(chosen):
            board[x][y] = 1 if i % 2 == 0 else 2
        if not any(makes_five(board, size, x, y, rule) for x, y in chosen):
            return chosen


def board_lines(moves, mover):
    """BOARD ... DONE for the side `mover` (1 = Black), moves in order, Black first."""
    lines = ["BOARD"]
    for i, (x, y) in enumerate(moves):
        side = 1 if i % 2 == 0 else 2
        lines.append(f"{x},{y},{1 if side == mover else 2}")
    lines.append("DONE")
    return lines


def play_game(brains, size, args, rng, log):
    """One game; brains[0] plays Black. Returns the result record."""
    moves = random_opening(size, args.opening, rng, args.rule)
    board = [[0] * size for _ in range(size)]
    for i, (x, y) in enumerate(moves):
        board[x][y] = 1 if i % 2 == 0 else 2
    times = []
    over = 0
    limit = args.turn_ms / 1000.0
    wait = limit + args.grace_ms / 1000.0
    for brain in brains:
        brain.expect_ok("RESTART", wait)
    # Both brains learn the opening by BOARD, then play on with TURN.
    told = [False, False]
    winner = 0
    while True:
        mover = 1 if len(moves) % 2 == 0 else 2
        brain = brains[mover - 1]
        if told[mover - 1]:
            lines = [f"TURN {moves[-1][0]},{moves[-1][1]}"]
        else:
            lines = board_lines(moves, mover)
            told[mover - 1] = True
        (x, y), elapsed = brain.ask_move(lines, wait)
        times.append(elapsed)
        if elapsed > limit:
            over += 1
        if not (0 <= x < size and 0 <= y < size):
            raise ProtocolError(f"{brain.name}: move {x},{y} is off the {size}x{size} board")
        if board[x][y] != 0:
            raise ProtocolError(f"{brain.name}: move {x},{y} is on a stone")
        board[x][y] = mover
        moves.append((x, y))
        if args.verbose:
            print(f"  {len(moves):3d}. {'BW'[mover - 1]} {x},{y}  {elapsed * 1000:6.1f} ms  {brain.last_message}",
                  file=log)
        if makes_five(board, size, x, y, args.rule):
            winner = mover
            break
        if len(moves) == size * size:
            break
    return {"winner": winner, "moves": len(moves), "times": times, "over": over}


def percentile(values, fraction):
    ordered = sorted(values)
    return ordered[min(len(ordered) - 1, int(fraction * len(ordered)))]


def run_size(path, size, args, rng):
    brains = [Brain(path, "brain A"), Brain(path, "brain B")]
    results = []
    try:
        for brain in brains:
            brain.expect_ok(f"START {size}", 5)
            for key, value in (("timeout_turn", args.turn_ms), ("timeout_match", args.match_ms),
                               ("max_memory", 350 << 20), ("rule", args.rule), ("game_type", 1)):
                brain.send(f"INFO {key} {value}")
        for game in range(args.games):
            # Each brain plays Black in every other game.
            order = brains if game % 2 == 0 else brains[::-1]
            if args.verbose:
                print(f"{size}x{size} game {game + 1}: Black {order[0].name}, White {order[1].name}")
            result = play_game(order, size, args, rng, sys.stdout)
            result["black"] = order[0].name
            results.append(result)
            outcome = {0: "draw (full board)", 1: "Black wins", 2: "White wins"}[result["winner"]]
            print(f"  {size}x{size} game {game + 1:2d}: {outcome:17s} after {result['moves']:3d} moves, "
                  f"longest move {max(result['times']) * 1000:6.1f} ms")
        exits = [brain.end() for brain in brains]
    except ProtocolError:
        for brain in brains:
            brain.kill()
        raise
    return results, exits


def report(size, results, exits, args):
    times = [t * 1000 for r in results for t in r["times"]]
    black = sum(r["winner"] == 1 for r in results)
    white = sum(r["winner"] == 2 for r in results)
    draws = sum(r["winner"] == 0 for r in results)
    wins_a = sum((r["winner"] == 1) == (r["black"] == "brain A") for r in results if r["winner"])
    over = sum(r["over"] for r in results)
    print(f"{size}x{size}: {len(results)} games, Black won {black}, White won {white}, draws {draws}; "
          f"brain A won {wins_a}, brain B won {black + white - wins_a}")
    print(f"  moves per game: mean {statistics.mean(r['moves'] for r in results):.1f}, "
          f"min {min(r['moves'] for r in results)}, max {max(r['moves'] for r in results)}")
    print(f"  time per move (ms, at the manager, limit {args.turn_ms}): {len(times)} moves, "
          f"mean {statistics.mean(times):.1f}, median {statistics.median(times):.1f}, "
          f"95th percentile {percentile(times, 0.95):.1f}, max {max(times):.1f}; over the limit: {over}")
    print(f"  exit after END: {', '.join(f'{e * 1000:.0f} ms' for e in exits)}")
    return over


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    here = os.path.dirname(os.path.abspath(__file__))
    parser.add_argument("--brain", default=os.path.join(here, "..", "build", "release", "src", "brain",
                                                        "pbrain-talveno"))
    parser.add_argument("--sizes", default="15,20", help="board sizes, comma-separated (default 15,20)")
    parser.add_argument("--games", type=int, default=10, help="games per size (default 10)")
    parser.add_argument("--turn-ms", type=int, default=100, help="INFO timeout_turn (default 100)")
    parser.add_argument("--match-ms", type=int, default=0, help="INFO timeout_match, 0 = none (default)")
    parser.add_argument("--rule", type=int, default=0, choices=(0, 1), help="0 freestyle, 1 exactly five")
    parser.add_argument("--opening", type=int, default=3, help="random stones before the brains play (default 3)")
    parser.add_argument("--grace-ms", type=int, default=1000,
                        help="how long past the turn time to wait before calling a brain dead (default 1000)")
    parser.add_argument("--seed", type=int, default=1, help="seed of the random openings (default 1)")
    parser.add_argument("--verbose", action="store_true", help="print every move with the brain's MESSAGE")
    args = parser.parse_args()
    if not os.access(args.brain, os.X_OK):
        parser.error(f"no brain at {args.brain}: build it with cmake --build --preset release --target pbrain-talveno")

    rng = random.Random(args.seed)
    failures = 0
    for size in (int(s) for s in args.sizes.split(",")):
        started = time.monotonic()
        try:
            results, exits = run_size(args.brain, size, args, rng)
        except ProtocolError as error:
            print(f"{size}x{size}: PROTOCOL ERROR: {error}")
            failures += 1
            continue
        failures += report(size, results, exits, args) > 0
        print(f"  wall time {time.monotonic() - started:.1f} s")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())

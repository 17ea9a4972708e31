#!/usr/bin/env python3
"""bench/brain_match.py against a brain that gets stuck in its first turn: the
stuck brain loses each game on time, is started afresh, and the match ends
with every game played and the losses reported.

    match_timeout_test.py PBRAIN_TALVENO BRAIN_MATCH_PY
"""
import os
import subprocess
import sys
import unittest

# The stuck brain: it answers the set-up commands, then in its first turn
# either sleeps or writes MESSAGE lines without end, never a move.
STUCK_BRAIN = r"""
import sys, time
mode = sys.argv[1]
for line in sys.stdin:
    word = line.strip().split(" ")[0]
    if word in ("START", "RESTART"):
        print("OK", flush=True)
    elif word in ("DONE", "TURN"):
        while mode == "chatters":
            print("MESSAGE still thinking", flush=True)
            time.sleep(0.001)
        time.sleep(3600)
    elif word == "END":
        break
"""


class StuckBrainTest(unittest.TestCase):
    def run_match(self, mode):
        stuck = f"{sys.executable} -c '{STUCK_BRAIN}' {mode}"
        command = [sys.executable, BRAIN_MATCH, "--a", PBRAIN, "--a-ms", "20", "--b", stuck, "--b-ms", "20",
                   "--grace-ms", "300", "--pairs", "2", "--size", "12"]
        # Four games of at most a few stuck turns each: far within this.
        return subprocess.run(command, capture_output=True, text=True, timeout=60)

    def test_every_game_is_lost_on_time_and_the_match_ends(self):
        for mode in ("sleeps", "chatters"):
            with self.subTest(mode=mode):
                done = self.run_match(mode)
                self.assertEqual(done.returncode, 0, done.stdout + done.stderr)
                self.assertIn("games lost on time (no move within the budget + 300 ms): A 0, B 4", done.stdout)
                self.assertIn("4 games, +4 =0 -0", done.stdout)


if __name__ == "__main__":
    PBRAIN, BRAIN_MATCH = sys.argv[1], sys.argv[2]
    if not os.access(PBRAIN, os.X_OK):
        sys.exit(f"no brain at {PBRAIN}")
    unittest.main(argv=sys.argv[:1])

"""Starts Debian's Orca as /usr/bin/orca does, with two changes for a test.

Its debug log (--debug-file) is written line by line, so that a test sees
each line Orca says as it says it, not when a buffer fills. And it starts
even while another user's Orca runs elsewhere (another test on its own X
server and bus): Orca refuses to start beside any other process named orca
of the same user.
"""

import builtins
import runpy
import sys

ORCA = "/usr/bin/orca"
log = next(arg.split("=", 1)[1] for arg in sys.argv if arg.startswith("--debug-file="))
real_open = builtins.open


def open_line_by_line(file, mode="r", buffering=-1, *args, **kwargs):
    if file == log and "w" in mode:
        buffering = 1
    return real_open(file, mode, buffering, *args, **kwargs)


builtins.open = open_line_by_line
sys.argv[0] = ORCA
launcher = runpy.run_path(ORCA, run_name="orca_launcher")
launcher["main"].__globals__["otherOrcas"] = lambda: []
sys.exit(launcher["main"]())

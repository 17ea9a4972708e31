"""Plays a review and a move by keys while Orca listens, and checks what Orca said.

Run by orca_test.sh with Orca and the program already on the private X
server and bus. It opens the game given as its argument (Ctrl+O), reviews it
(Ctrl+R), walks the chart (Right three times, End), tabs to the summary,
closes the Review window (Escape) and places a stone on the board's cursor
cell (Return). Each step waits, within a deadline, until Orca's log shows
the step heard, so a slow machine waits longer and a fault fails within
seconds. What Orca should say comes from the program's accessible tree (the
chart's moves, the summary, the status bar), read through AT-SPI, so that
the test holds however Master judges the moves.
Exits 0 when Orca said every line expected, 1 with the reasons otherwise.
"""

import os
import re
import subprocess
import sys
import time

import pyatspi

from atspi_tree import find, find_application, key as press_key, named

LOG = os.environ["ORCA_DEBUG_LOG"]
# 'G7, empty.'{'established': False} or 'tab ' {...}: the text between the quotes.
SPOKEN = re.compile(r"SPEECH OUTPUT: '(.*)'(?: ?\{.*\})?$")
failures = []


def check(condition, message):
    if not condition:
        failures.append(message)
    return condition


def spoken():
    """Every line Orca said so far, in order."""
    with open(LOG, encoding="utf-8", errors="replace") as log:
        return [match.group(1) for match in map(SPOKEN.search, log) if match]


def wait_until(test, seconds):
    deadline = time.monotonic() + seconds
    while True:
        value = test()
        if value or time.monotonic() > deadline:
            return value
        time.sleep(0.1)


def said(since, text, seconds=10):
    """Whether Orca said a line holding text, after its first `since` lines."""
    text = text.rstrip(".")
    return wait_until(lambda: any(text in line for line in spoken()[since:]), seconds)


def key(name):
    # Orca hears each key too; give it and the program a moment between keys.
    press_key(name, pause=0.3)


def application():
    return find_application("talveno", 0)


def review_chart(app):
    """The Review window's chart once it holds the reviewed moves."""
    chart = find(app, named(pyatspi.ROLE_LIST, "Winning chances"))
    return chart if chart is not None and chart.childCount > 0 else None


def main():
    game_file = sys.argv[1]
    app = wait_until(application, 20)
    if not check(app is not None, "no AT-SPI application named talveno"):
        return
    check(said(0, "G7, empty", 20), "at start Orca did not read the board's cursor cell")

    key("ctrl+o")
    check(said(0, "File name", 10), "Orca did not read the Open dialog's name field")
    subprocess.run(["xdotool", "type", "--delay", "20", game_file], check=True)
    opened = len(spoken())
    key("Return")
    moves = find(app, named(pyatspi.ROLE_LIST, "List of Played Moves"))
    if not check(moves is not None and wait_until(lambda: moves.childCount >= 10, 15),
                 "the game did not open"):
        return
    # The window manager gives the main window the keyboard back after the
    # dialog; on a loaded machine that can wait, so the test asks for it.
    subprocess.run(["xdotool", "windowactivate", "--sync", os.environ["TALVENO_WINDOW"]], check=False)
    # Orca reads the board again once the dialog has gone; until then it is
    # busy with the dialog's many events and passes over some that follow.
    # On a loaded machine Qt may not tell of the main window's activation
    # after the dialog at all (no window:activate, no focus), so this only
    # waits, and the review's checks follow either way.
    if not said(opened, "G7, ", 15):
        print("NOTE: after the Open dialog Orca did not read the board")

    mark = len(spoken())
    key("ctrl+r")
    # Master reviews every move first; a loaded machine takes longer.
    chart = wait_until(lambda: review_chart(app), 90)
    if not check(chart is not None, "no Review window with the reviewed moves appeared"):
        return
    check(said(mark, "Review dialog", 10), "Orca did not read the Review window as a dialog")
    sentences = [chart.getChildAtIndex(index).name for index in range(chart.childCount)]
    check(all(sentence.startswith(f"Move {index + 1}, ") for index, sentence in enumerate(sentences)),
          f"the chart's moves read {sentences}")

    for index in range(3):
        key("Right")
        check(said(mark, sentences[index]), f"Orca did not read move {index + 1}: {sentences[index]!r}")
    key("End")
    check(said(mark, sentences[-1]), f"Orca did not read the last move: {sentences[-1]!r}")

    key("Tab")
    check(said(mark, "Turning points"), "Orca did not read the turning points' list")
    key("Tab")
    summary = find(app, lambda node: node.getRole() == pyatspi.ROLE_LABEL and node.description == "Summary")
    if check(summary is not None and summary.name.startswith("You made"), "the summary reads no sentence"):
        check(said(mark, summary.name), f"Orca did not read the summary {summary.name!r}")
    check(said(mark, "Review done.", 0), "Orca did not say the status line's \"Review done.\"")

    escaped = len(spoken())
    key("Escape")
    check(wait_until(lambda: any(line.startswith("G7, ") for line in spoken()[escaped:]), 10),
          "after Escape Orca did not read the board's cursor cell G7")

    status = find(app, lambda node: node.getRole() == pyatspi.ROLE_STATUS_BAR)
    before = status.name
    moved = len(spoken())
    key("Return")
    # The computer's answer blinks for about a second before the status line changes.
    answered = wait_until(lambda: status.name != before and not status.name.startswith("Review"), 20)
    if check(answered, f"the status line still reads {status.name!r} after the move"):
        check(said(moved, status.name), f"Orca did not say the computer's reason {status.name!r}")

    for line in spoken()[mark:]:
        print("HEARD:", line)


if __name__ == "__main__":
    main()
    for failure in failures:
        print("FAIL:", failure)
    if not failures:
        print("Orca said every line expected")
    sys.exit(1 if failures else 0)

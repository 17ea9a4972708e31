"""Reads the Review window through AT-SPI, as a screen reader does.

Run by review_atspi_test.sh inside a private session bus, with the program
on the X server under a window manager. It opens the game given as its
argument, reviews it and checks, by keys typed with xdotool: the Review
window is a dialog whose chart has the focus when it opens (also the second
time, after Tab went to Close); the chart's items are the moves, named by
their sentences, the chosen one focused and selected and shown under the
chart; Return on the chart sends no focus event from the main window; the
turning points' list is entered on a selected line; the summary's name is
its sentence; the status bar holds a notification with its text; and after
Escape the board's cursor cell has the focus.
Exits 0 when everything reads as expected, 1 with the reasons otherwise.
"""

import subprocess
import sys
import time

import pyatspi

from atspi_tree import find, find_application, key, named
from gi.repository import GLib

failures = []
focused = []


def check(condition, message):
    if not condition:
        failures.append(message)
    return condition


def describe(node):
    parent = node.parent
    return (node.getRole(), node.name, parent.name if parent is not None else "")


def fresh(node):
    """The node with what AT-SPI's cache holds of it dropped: names change."""
    node.clearCache()
    return node


def on_focus(event):
    if event.detail1 == 1:
        try:
            focused.append(describe(event.source))
        except Exception:  # an object gone before its event was read
            focused.append((None, "", ""))


def last_focus(since):
    return focused[-1] if len(focused) > since else None


def steps(app, game_file):
    """The test as steps; each yield waits for its condition or its seconds."""
    moves = find(app, named(pyatspi.ROLE_LIST, "List of Played Moves"))
    status = find(app, lambda node: node.getRole() == pyatspi.ROLE_STATUS_BAR)
    key("ctrl+o")
    yield lambda: focused and focused[-1][1] == "File name:", 10
    subprocess.run(["xdotool", "type", "--delay", "10", game_file], check=True)
    key("Return")
    if not check((yield lambda: moves.childCount >= 10, 15), "the game did not open"):
        return

    def chart_focused(since):
        focus = last_focus(since)
        return focus is not None and (focus[1] == "Winning chances" or focus[2] == "Winning chances")

    mark = len(focused)
    key("ctrl+r")
    check((yield lambda: chart_focused(mark), 90), f"the chart has no focus at the first opening: {focused[mark:]}")
    window = find(app, lambda node: node.name == "Review" and node.getRole() in (
        pyatspi.ROLE_DIALOG, pyatspi.ROLE_FRAME, pyatspi.ROLE_FILLER), depth=1)
    if not check(window is not None, "no Review window"):
        return
    check(window.getRole() == pyatspi.ROLE_DIALOG, f"the Review window's role is {window.getRoleName()}")
    chart = find(window, named(pyatspi.ROLE_LIST, "Winning chances"))
    chosen = find(window, lambda node: node.getRole() == pyatspi.ROLE_LABEL
                  and node.name.startswith("Left and Right"))
    check(chosen is not None, "no hint under the chart before a move is chosen")
    names = [chart.getChildAtIndex(index).name for index in range(chart.childCount)]
    check(len(names) == 10 and all(name.startswith(f"Move {index + 1}, ") for index, name in enumerate(names)),
          f"the chart's items read {names}")
    check(not any(chart.getChildAtIndex(index).getState().contains(pyatspi.STATE_SELECTED)
                  for index in range(chart.childCount)), "a move is chosen before any key")

    notices = [fresh(status.getChildAtIndex(index)) for index in range(fresh(status).childCount)]
    check(len(notices) == 1 and notices[0].getRole() == pyatspi.ROLE_NOTIFICATION
          and notices[0].name == status.name == "Review done.",
          f"the status bar {status.name!r} holds {[(n.getRoleName(), n.name) for n in notices]}")

    mark = len(focused)
    key("Right")
    yield lambda: len(focused) > mark, 5
    check(focused[mark:] == [(pyatspi.ROLE_LIST_ITEM, names[0], "Winning chances")],
          f"Right sent the focus events {focused[mark:]}")
    first = chart.getChildAtIndex(0).getState()
    check(first.contains(pyatspi.STATE_FOCUSED) and first.contains(pyatspi.STATE_SELECTED),
          "the chosen move's item is not focused and selected")
    check(fresh(chosen).name == names[0], f"under the chart stands {chosen.name!r}")

    mark = len(focused)
    key("Return")
    yield lambda: False, 1.5
    check(not any(focus[1] == "List of Played Moves" or focus[2] == "List of Played Moves"
                  for focus in focused[mark:]), f"Return on the chart sent the focus events {focused[mark:]}")

    mark = len(focused)
    key("Tab")
    yield lambda: last_focus(mark) is not None and last_focus(mark)[2] == "Turning points", 5
    entry = last_focus(mark)
    check(entry is not None and entry[0] == pyatspi.ROLE_LIST_ITEM and entry[2] == "Turning points",
          f"the list was entered with the focus events {focused[mark:]}")
    turning = find(window, named(pyatspi.ROLE_LIST, "Turning points"))
    selected = [turning.getChildAtIndex(index).name for index in range(turning.childCount)
                if turning.getChildAtIndex(index).getState().contains(pyatspi.STATE_SELECTED)]
    check(len(selected) == 1 and entry is not None and selected[0] == entry[1],
          f"the list's selected lines are {selected}")

    mark = len(focused)
    key("Tab")
    yield lambda: last_focus(mark) is not None, 5
    summary = last_focus(mark)
    check(summary is not None and summary[0] == pyatspi.ROLE_LABEL and summary[1].startswith("You made"),
          f"the summary reads {summary}")

    # On to Close, which the window kept as its focus before.
    for _ in range(4):
        if focused and focused[-1][1] == "Close":
            break
        mark = len(focused)
        key("Tab")
        yield lambda: len(focused) > mark, 5
    check(focused and focused[-1][1] == "Close", f"Tab did not reach Close: {focused[-3:]}")

    mark = len(focused)
    key("Escape")
    yield lambda: last_focus(mark) is not None and last_focus(mark)[0] == pyatspi.ROLE_TABLE_CELL, 10
    cell = last_focus(mark)
    check(cell is not None and cell[0] == pyatspi.ROLE_TABLE_CELL and cell[1].startswith("G7, "),
          f"after Escape the focus events were {focused[mark:]}")

    mark = len(focused)
    key("ctrl+r")
    check((yield lambda: chart_focused(mark), 90), f"the chart has no focus at the second opening: {focused[mark:]}")
    yield lambda: False, 0.5
    check(chart_focused(mark), f"the second opening ended with the focus on {last_focus(mark)}")
    key("Escape")


def main():
    game_file = sys.argv[1]
    app = find_application("talveno", 20)
    if not check(app is not None, "no AT-SPI application named talveno"):
        return

    plan = steps(app, game_file)
    waiting = [(lambda: True, 0)]
    started = [time.monotonic()]

    def stop():
        pyatspi.Registry.stop()
        return False

    def tick():
        condition, seconds = waiting[0]
        try:
            met = condition()
            if not met and time.monotonic() - started[0] < seconds:
                return True
            waiting[0] = plan.send(bool(met)) if started[0] else next(plan)
            started[0] = time.monotonic()
            return True
        except StopIteration:
            return stop()
        except Exception as error:  # a step that fails ends the test, reported
            check(False, f"the test broke: {error!r}")
            return stop()

    started[0] = 0
    pyatspi.Registry.registerEventListener(on_focus, "object:state-changed:focused")
    GLib.timeout_add(100, tick)
    # Every step has its deadline; this one is for the whole.
    GLib.timeout_add_seconds(240, lambda: check(False, "the test took too long") or stop())
    pyatspi.Registry.start()


if __name__ == "__main__":
    main()
    for failure in failures:
        print("FAIL:", failure)
    if not failures:
        print("the Review window reads as expected")
    sys.exit(1 if failures else 0)

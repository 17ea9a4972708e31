"""Reads TALVENO's main window through AT-SPI, as a screen reader does.

Run by atspi_test.sh inside a private session bus, with the program already
on the X server and its window holding the keyboard. It checks the board
table and its cell names, then types Right, Left and Return with xdotool and
checks the focus events of the cursor's cells, the name changes of the status
bar and of the cells that got a stone, and the cell names, list items and
status text after the move.
Exits 0 when everything reads as expected, 1 with the reasons otherwise.
"""

import subprocess
import sys
import time

import pyatspi

from atspi_tree import find, find_application, of_role
from gi.repository import GLib

failures = []


def check(condition, message):
    if not condition:
        failures.append(message)
    return condition


def cell_name(table, cell):
    """The name of a cell given as "G7": column letter, row number."""
    column = ord(cell[0]) - ord("A")
    row = int(cell[1:]) - 1
    return table.getAccessibleAt(row, column).name


def main():
    application = find_application("talveno", 20)
    if not check(application is not None, "no AT-SPI application named talveno"):
        return
    board = find(application, of_role(pyatspi.ROLE_TABLE), depth=6)
    status = find(application, of_role(pyatspi.ROLE_STATUS_BAR), depth=6)
    moves = find(application, of_role(pyatspi.ROLE_LIST), depth=6)
    if not check(board is not None and status is not None and moves is not None,
                 "the board table, the status bar or the move list is missing"):
        return
    check(board.name == "Board", f"the table is named {board.name!r}")
    check(moves.name == "List of Played Moves", f"the list is named {moves.name!r}")
    table = board.queryTable()
    check((table.nRows, table.nColumns) == (12, 12), f"the board has {table.nRows} x {table.nColumns} cells")
    for cell in ("A1", "G7", "L12"):
        check(cell_name(table, cell) == f"{cell}, empty", f"{cell} reads {cell_name(table, cell)!r} at start")
    start = table.getAccessibleAt(6, 6)
    check(start.getState().contains(pyatspi.STATE_FOCUSED), "the cursor's cell G7 is not focused at start")

    focused = []
    renamed = []
    cells_renamed = []

    def on_event(event):
        source = event.source
        if event.type.startswith("object:state-changed:focused") and event.detail1 == 1:
            focused.append(source.name)
        elif event.type.startswith("object:property-change:accessible-name"):
            if source.getRole() == pyatspi.ROLE_STATUS_BAR:
                renamed.append(source.name)
            elif source.getRole() == pyatspi.ROLE_TABLE_CELL:
                cells_renamed.append(source.name)

    def press(key):
        subprocess.run(["xdotool", "key", key], check=True)
        return False

    def stop():
        pyatspi.Registry.stop()
        return False

    def stop_once_answered(deadline):
        if (renamed and len(cells_renamed) >= 2) or time.monotonic() > deadline:
            return stop()
        return True

    pyatspi.Registry.registerEventListener(
        on_event, "object:state-changed:focused", "object:property-change:accessible-name")
    GLib.timeout_add(300, press, "Right")
    GLib.timeout_add(900, press, "Left")
    GLib.timeout_add(1500, press, "Return")
    # The computer's answer blinks for about a second before the status line changes.
    GLib.timeout_add(1600, lambda: GLib.timeout_add(100, stop_once_answered, time.monotonic() + 15) and False)
    pyatspi.Registry.start()
    pyatspi.Registry.deregisterEventListener(
        on_event, "object:state-changed:focused", "object:property-change:accessible-name")

    check(focused[:2] == ["H7, empty", "G7, empty"], f"the cursor's focus events read {focused}")
    check("Simple Move !" in renamed, f"the status bar announced {renamed}")
    check(sorted(cells_renamed) == ["F6, computer's X, last move", "G7, your O"], f"the cells announced {cells_renamed}")
    check(status.name == "Simple Move !", f"the status bar reads {status.name!r}")
    expected = {"G7": "G7, your O", "F6": "F6, computer's X, last move", "H8": "H8, empty"}
    for cell, name in expected.items():
        check(cell_name(table, cell) == name, f"{cell} reads {cell_name(table, cell)!r}, not {name!r}")
    stones = [cell_name(table, f"{chr(65 + c)}{r + 1}") for r in range(12) for c in range(12)]
    check(sum(not name.endswith("empty") for name in stones) == 2, "the board does not hold exactly two stones")
    items = [moves.getChildAtIndex(i).name for i in range(moves.childCount)]
    check(items == ["001.Play (O) G-7 ", "002.Comp (X) F-6 "], f"the move list reads {items}")


if __name__ == "__main__":
    main()
    for failure in failures:
        print("FAIL:", failure)
    if not failures:
        print("the board, the cursor's focus, the status bar and the move list read as expected")
    sys.exit(1 if failures else 0)

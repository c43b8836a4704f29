#!/usr/bin/python3
"""Reads the running program through AT-SPI, as a screen reader does.

Run with the Python that has Debian's python3-pyatspi, with
DBUS_SESSION_BUS_ADDRESS naming the session bus the program uses.

usage: atspi_probe.py read        prints what the main window offers, as JSON
       atspi_probe.py press-box-4 presses box 4 through its accessible action

"read" prints {"table": {"name", "rows", "columns", "cells": [row by row]},
"fields": [{"name", "description", "showing"}, ...]} with the square's table
and every text field of the main window in the order of the tree.
Exits 1 with a message on standard error when the program is not found.
"""

import json
import sys
import time

import pyatspi

APP_NAME = "Amuletta"
MAIN_WINDOW = "Amuletta 2.0"
FIND_TIMEOUT = 15


def fail(message):
    print(message, file=sys.stderr)
    sys.exit(1)


def main_window():
    """The program's main window, waiting for the program to join the bus."""
    deadline = time.monotonic() + FIND_TIMEOUT
    while True:
        for app in pyatspi.Registry.getDesktop(0):
            if app is None or app.name != APP_NAME:
                continue
            for window in app:
                if window is not None and window.name == MAIN_WINDOW:
                    return window
        if time.monotonic() > deadline:
            fail(f"no application '{APP_NAME}' with a window '{MAIN_WINDOW}' on the "
                 "accessibility bus")
        time.sleep(0.2)


def square(window):
    table = pyatspi.findDescendant(window, lambda node: node.getRole() == pyatspi.ROLE_TABLE)
    if table is None:
        fail("the main window has no table")
    return table


def read(window):
    table = square(window)
    cells = table.queryTable()
    fields = pyatspi.findAllDescendants(window, lambda node: node.getRole() == pyatspi.ROLE_TEXT)
    return {
        "table": {
            "name": table.name,
            "rows": cells.nRows,
            "columns": cells.nColumns,
            "cells": [[cells.getAccessibleAt(row, column).name for column in range(cells.nColumns)]
                      for row in range(cells.nRows)],
        },
        "fields": [{"name": field.name, "description": field.description,
                    "showing": field.getState().contains(pyatspi.STATE_SHOWING)}
                   for field in fields],
    }


def press_box_4(window):
    box = square(window).queryTable().getAccessibleAt(0, 3)
    actions = box.queryAction()
    names = [actions.getName(i).lower() for i in range(actions.nActions)]
    if "press" not in names:
        fail(f"box 4 offers the actions {names}, not press")
    actions.doAction(names.index("press"))


def main(argv):
    if len(argv) != 2 or argv[1] not in ("read", "press-box-4"):
        print(__doc__, file=sys.stderr)
        return 2
    window = main_window()
    if argv[1] == "read":
        print(json.dumps(read(window)))
    else:
        press_box_4(window)
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))

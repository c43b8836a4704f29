#!/usr/bin/python3
"""Reads the running program through AT-SPI, as a screen reader does.

Run with the Python that has Debian's python3-pyatspi, with
DBUS_SESSION_BUS_ADDRESS naming the session bus the program uses.

usage: atspi_probe.py read        prints what the main window offers, as JSON
       atspi_probe.py press-box-4 presses box 4 through its accessible action
       atspi_probe.py windows     prints the program's windows, as JSON
       atspi_probe.py texts WINDOW
                                  prints what the window shows, as JSON
       atspi_probe.py table WINDOW TABLE
                                  prints the table named TABLE, as JSON
       atspi_probe.py set-text WINDOW FIELD TEXT
                                  puts TEXT into the text field named FIELD
       atspi_probe.py press WINDOW NAME
                                  presses the button (or any control) named NAME
       atspi_probe.py menu WINDOW MENU [ITEM]
                                  opens the menu MENU of the window's menu bar,
                                  or chooses its item ITEM

"read" prints {"table": {"name", "rows", "columns", "cells": [row by row]},
"fields": [{"name", "description", "showing"}, ...]} with the square's table
and every text field of the main window in the order of the tree.
"windows" prints [{"name", "role", "showing"}, ...], one for each window the
program has on the bus. "texts" prints [{"role", "name", "text"}, ...] for
every control on show in the window, in the order of the tree, with "text"
the contents of a text control (null for others). "table" prints
{"headers": [...], "rows": [[...], ...]} with the column headers and the
cells' names row by row.
WINDOW is a window's exact name; the commands wait for it to be on show. A
command that opens a modal dialog is answered only when that dialog closes:
"press" and "menu" do not wait for that answer.
Exits 1 with a message on standard error when the program, the window or the
control is not found.
"""

import json
import sys
import time

import pyatspi
from gi.repository import GLib

APP_NAME = "Amuletta"
MAIN_WINDOW = "Amuletta 2.0"
FIND_TIMEOUT = 15
CALL_TIMEOUT = 5000  # ms for one call; a busy machine answers slowly
ACTION_ANSWER_TIMEOUT = 1000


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


def application():
    deadline = time.monotonic() + FIND_TIMEOUT
    while True:
        for app in pyatspi.Registry.getDesktop(0):
            if app is not None and app.name == APP_NAME:
                return app
        if time.monotonic() > deadline:
            fail(f"no application '{APP_NAME}' on the accessibility bus")
        time.sleep(0.2)


def showing(node):
    return node.getState().contains(pyatspi.STATE_SHOWING)


def windows():
    return [{"name": window.name, "role": window.getRoleName(), "showing": showing(window)}
            for window in application() if window is not None]


def window_named(name):
    """The program's window of that name that is on show, waiting for it."""
    deadline = time.monotonic() + FIND_TIMEOUT
    while True:
        found = [window for window in application()
                 if window is not None and window.name == name and showing(window)]
        if found:
            return found[-1]
        if time.monotonic() > deadline:
            names = [window["name"] for window in windows() if window["showing"]]
            fail(f"no window '{name}' on show; the windows on show are {names}")
        time.sleep(0.2)


def text_of(node):
    try:
        text = node.queryText()
    except NotImplementedError:
        return None
    return text.getText(0, text.characterCount)


def texts(window):
    nodes = pyatspi.findAllDescendants(window, showing)
    return [{"role": node.getRoleName(), "name": node.name, "text": text_of(node)}
            for node in nodes]


def table(window, name):
    node = control(window, name, (pyatspi.ROLE_TABLE,))
    cells = node.queryTable()
    headers = [cells.getColumnHeader(column) for column in range(cells.nColumns)]
    return {
        "headers": [header.name if header is not None else None for header in headers],
        "rows": [[cells.getAccessibleAt(row, column).name for column in range(cells.nColumns)]
                 for row in range(cells.nRows)],
    }


def control(window, name, roles=None):
    """The control on show named NAME (with "&" and a trailing ":" left out)."""

    def plain(text):
        return text.replace("&", "").rstrip(":").strip()

    found = pyatspi.findDescendant(
        window, lambda node: plain(node.name) == plain(name) and showing(node) and
        (roles is None or node.getRole() in roles))
    if found is None:
        fail(f"no control '{name}' on show in the window '{window.name}'")
    return found


def set_text(window, field, text):
    node = control(window, field, (pyatspi.ROLE_TEXT, pyatspi.ROLE_ENTRY))
    node.queryEditableText().setTextContents(text)
    if text_of(node) != text:
        fail(f"the field '{field}' holds '{text_of(node)}' after setting '{text}'")


def act(node, wanted):
    """Does the first of the wanted actions the control offers. The program
    answers only when the action is over: an action that opens a modal dialog
    is over when the dialog closes, and Exit is never answered. So the answer
    is not waited for; what the action did is for the caller to judge."""
    actions = node.queryAction()
    names = [actions.getName(i).lower() for i in range(actions.nActions)]
    for name in wanted:
        if name in names:
            pyatspi.setTimeout(ACTION_ANSWER_TIMEOUT, ACTION_ANSWER_TIMEOUT)
            try:
                actions.doAction(names.index(name))
            except GLib.GError:
                pass
            return
    fail(f"'{node.name}' offers the actions {names}, none of {list(wanted)}")


def menu(window, menu_name, item_name):
    bar = pyatspi.findDescendant(window, lambda node: node.getRole() == pyatspi.ROLE_MENU_BAR)
    if bar is None:
        fail(f"the window '{window.name}' has no menu bar")
    entry = control(bar, menu_name)
    if item_name is None:
        act(entry, ("showmenu", "show menu", "press"))
        return
    item = pyatspi.findDescendant(
        entry, lambda node: node.name.replace("&", "") == item_name.replace("&", "") and
        node.getRole() in (pyatspi.ROLE_MENU_ITEM, pyatspi.ROLE_RADIO_MENU_ITEM,
                           pyatspi.ROLE_CHECK_MENU_ITEM))
    if item is None:
        fail(f"the menu '{menu_name}' has no item '{item_name}'")
    act(item, ("press", "click", "toggle"))


COMMANDS = {
    "read": (0, lambda: print(json.dumps(read(main_window())))),
    "press-box-4": (0, lambda: press_box_4(main_window())),
    "windows": (0, lambda: print(json.dumps(windows()))),
    "texts": (1, lambda name: print(json.dumps(texts(window_named(name))))),
    "table": (2, lambda name, table_name: print(json.dumps(table(window_named(name), table_name)))),
    "set-text": (3, lambda name, field, text: set_text(window_named(name), field, text)),
    "press": (2, lambda name, button: act(control(window_named(name), button), ("press", "click"))),
    "menu": ((2, 3), lambda name, menu_name, item=None: menu(window_named(name), menu_name, item)),
}


def main(argv):
    command = COMMANDS.get(argv[1]) if len(argv) > 1 else None
    counts = None if command is None else command[0]
    if isinstance(counts, int):
        counts = (counts,)
    if command is None or len(argv) - 2 not in counts:
        print(__doc__, file=sys.stderr)
        return 2
    pyatspi.setTimeout(CALL_TIMEOUT, 15000)
    command[1](*argv[2:])
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))

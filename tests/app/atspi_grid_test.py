#!/usr/bin/python3
"""The running rp58win as a screen reader sees it over AT-SPI.

Started by atspi_grid_test.sh inside its own X server and session bus, with
the tool's working folder (RP58Win.ini maps COM1 to a virtual radio) as the
current directory. Reads the virtual radio with the keyboard (Radio >
Upload), then checks the channel grid's table: its name, its column headers
as the grid shows them, its row headers, a cell's trimmed text and editable
state, and that the focus event follows the arrow keys. Prints the
transcript of the arrow moves. Exit status 0 passes, 1 fails.

Usage: atspi_grid_test.py RP58WIN LANGUAGE(zh|en)
"""
import os
import subprocess
import sys
import time

import pyatspi
from gi.repository import GLib

program, language = sys.argv[1], sys.argv[2]
EXPECT = {
    "zh": {"table": "信道表", "row": "信道 %d", "toolbar_upload": "读取", "done": "读取完成",
           "receive_help": "接收频率"},
    "en": {"table": "Channels", "row": "Channel %d", "toolbar_upload": "Upload", "done": "Upload complete",
           "receive_help": "Receive frequency"},
}[language]
failures = []


def check(ok, what):
    print(("ok   " if ok else "FAIL ") + what)
    if not ok:
        failures.append(what)


def pump(seconds):
    """Runs the event loop so that listeners see what arrived."""
    context = GLib.MainContext.default()
    end = time.time() + seconds
    while time.time() < end:
        while context.pending():
            context.iteration(False)
        time.sleep(0.02)


def wait_for(predicate, seconds=20.0):
    end = time.time() + seconds
    while time.time() < end:
        try:
            found = predicate()
        except Exception:  # an object went away while being looked at
            found = None
        if found:
            return found
        pump(0.2)
    return None


def descendants(node, role=None, depth=0):
    if node is None or depth > 12:
        return
    try:
        count = node.childCount
        node_role = node.getRole()
    except Exception:
        return
    if role is None or node_role == role:
        yield node
    if node_role == pyatspi.ROLE_TABLE:  # its cells are read through the table interface
        return
    for i in range(count):
        yield from descendants(node.getChildAtIndex(i), role, depth + 1)


def find_app():
    for app in pyatspi.Registry.getDesktop(0):
        if app is not None and app.name == "RP58Win":
            return app
    return None


KEYS = {"Right": 0xFF53, "Left": 0xFF51, "Down": 0xFF54, "Up": 0xFF52, "Return": 0xFF0D,
        "Alt": 0xFFE9, "Home": 0xFF50}


def key(name):
    pyatspi.Registry.generateKeyboardEvent(KEYS[name], None, pyatspi.KEY_SYM)
    pump(0.15)


ALT_KEYCODE = 64  # Alt_L in the X server's default keymap


def alt_key(letter):
    pyatspi.Registry.generateKeyboardEvent(ALT_KEYCODE, None, pyatspi.KEY_PRESS)
    pyatspi.Registry.generateKeyboardEvent(ord(letter), None, pyatspi.KEY_SYM)
    pyatspi.Registry.generateKeyboardEvent(ALT_KEYCODE, None, pyatspi.KEY_RELEASE)
    pump(0.3)


tool = subprocess.Popen([program], env=dict(os.environ, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1",
                                            QT_QPA_PLATFORM="xcb"))
try:
    app = wait_for(find_app)
    check(app is not None, "the tool shows on the accessibility bus")
    if app is None:
        sys.exit(1)
    table = wait_for(lambda: next(descendants(app, pyatspi.ROLE_TABLE), None))
    check(table is not None, "the grid is a table")
    if table is None:
        sys.exit(1)
    check(table.name == EXPECT["table"], "table name %r" % table.name)
    grid = table.queryTable()
    headers = [grid.getColumnHeader(c).name for c in range(grid.nColumns)]
    print("column headers:", " | ".join(headers))
    check(headers[:6] == ["Chn", "Pri", "W/N", "TAG", "Frequency Receive", "Frequency Transmit"],
          "column headers name the columns as the grid shows them")
    check(headers[6] == "SUB AUDIO Dec" and headers[15] == "Lock out" and headers[19] == "2-Tone S",
          "group and column in the headers")
    rows = [grid.getRowHeader(r).name for r in range(grid.nRows)]
    check(rows[0] == EXPECT["row"] % 1 and rows[15] == EXPECT["row"] % 16, "row headers %r .. %r"
          % (rows[0], rows[-1]))

    buttons = [b.name for b in descendants(app, pyatspi.ROLE_PUSH_BUTTON)]
    check(EXPECT["toolbar_upload"] in buttons and not any("\t" in b for b in buttons),
          "toolbar buttons named by their tooltips: %s" % ", ".join(b for b in buttons if b))

    # Radio > Upload by keyboard; the virtual radio answers at once.
    frame = next(descendants(app, pyatspi.ROLE_FRAME))
    alt_key("r")
    key_u = ord("u")
    pyatspi.Registry.generateKeyboardEvent(key_u, None, pyatspi.KEY_SYM)
    done = wait_for(lambda: next((d for d in descendants(app, pyatspi.ROLE_ALERT)
                                  if EXPECT["done"] in " ".join(
                                      l.name for l in descendants(d, pyatspi.ROLE_LABEL))), None))
    check(done is not None, "the read ends with its message box")
    key("Return")
    pump(0.5)

    def cell_name(r, c):
        return grid.getAccessibleAt(r, c).name

    tag = wait_for(lambda: cell_name(0, 3) == "DISPATCH" or None, 10)
    check(tag is not None, "channel 1's TAG after the read: %r" % cell_name(0, 3))
    check(cell_name(0, 0) == "1", "the Chn cell reads trimmed: %r" % cell_name(0, 0))
    check(cell_name(0, 4) == "151.62500", "the Receive cell reads trimmed: %r" % cell_name(0, 4))
    # Qt gives table cells no editable state over AT-SPI: the description
    # says how the cell is changed.
    description = grid.getAccessibleAt(0, 4).description
    check(description.startswith(EXPECT["receive_help"]), "the Receive cell's description %r"
          % description)

    # The focus follows the arrows: each move announces the cell with its
    # row and column.
    moves = []

    def on_focus(event):
        source = event.source
        if event.detail1 != 1 or source.getRole() != pyatspi.ROLE_TABLE_CELL:
            return
        index = source.getIndexInParent()
        row, col = grid.getRowAtIndex(index), grid.getColumnAtIndex(index)
        moves.append((rows[row], headers[col], source.name))

    pyatspi.Registry.registerEventListener(on_focus, "object:state-changed:focused")
    pump(0.5)
    moves.clear()
    sequence = ["Right", "Right", "Right", "Right", "Down", "Down", "Left"]
    for k in sequence:
        key(k)
    pump(1.0)
    print("arrow moves (%s):" % language)
    for k, (row, col, text) in zip(sequence, moves):
        print("  %-5s -> %s, %s: %s" % (k, row, col, text))
    want = [(1, "Pri"), (1, "W/N"), (1, "TAG"), (1, "Frequency Receive"),
            (2, "Frequency Receive"), (3, "Frequency Receive"), (3, "TAG")]
    got = [(rows.index(r) + 1, c) for r, c, _ in moves]
    check(got == want, "the focus follows the arrows: %s" % got)
    check(all(t == t.strip() for _, _, t in moves), "the cells read without padding")
finally:
    tool.terminate()
    try:
        tool.wait(5)
    except subprocess.TimeoutExpired:
        tool.kill()

sys.exit(1 if failures else 0)

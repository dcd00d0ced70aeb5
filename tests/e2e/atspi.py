#!/usr/bin/python3
"""The running program seen through its accessibility tree, as a screen reader sees it.

    atspi.py unnamed WINDOW             controls of the window without an accessible name
    atspi.py press WINDOW BUTTON        presses a push button by its name (not one that opens a
                                        modal window: the call would wait for its loop)
    atspi.py centre WINDOW [ROLE] NAME  "x y" of a control's centre on the screen (a push button
                                        unless ROLE says otherwise: "page tab", "list item"...),
                                        for a click with the pointer where pressing would wait
    atspi.py text WINDOW ROLE NAME      the text a control shows (a spin button's date, say)
    atspi.py wait WINDOW                waits until the window is in the tree
    atspi.py focused WINDOW             "ROLE NAME" of the control that has the keyboard focus
    atspi.py rows WINDOW NAME           a table's rows, its cells' texts joined by tabs
    atspi.py headers WINDOW NAME        a table's column headers, one a line
    atspi.py current WINDOW NAME        the name of a table's selected (current) cell
    atspi.py tabs WINDOW [FIRST]        presses Tab (xdotool) until the focus comes back to where
                                        it started: "ROLE NAME" of each control reached, in order
                                        from FIRST if given; a control that takes Tab for its own
                                        parts (a date's day, month and year) is listed once
    atspi.py tree WINDOW                the window's tree, "ROLE NAME" indented by depth (to look)
    atspi.py selections KEY             presses KEY (xdotool) and prints the text selected by
                                        each text-selection event of the program that follows

WINDOW is a window's accessible name exactly: its title unless the window sets a name. Exit
status 1 with a message on stderr when something is not found or not as asked.
"""
import subprocess
import sys
import time

import pyatspi
from gi.repository import GLib

APPLICATION = "cyclora"
# Roles a user operates or reads as a control; each needs a name a screen reader can say.
CONTROL_ROLES = {
    pyatspi.ROLE_PUSH_BUTTON, pyatspi.ROLE_TOGGLE_BUTTON, pyatspi.ROLE_CHECK_BOX,
    pyatspi.ROLE_RADIO_BUTTON, pyatspi.ROLE_COMBO_BOX, pyatspi.ROLE_SPIN_BUTTON,
    pyatspi.ROLE_PAGE_TAB, pyatspi.ROLE_PAGE_TAB_LIST, pyatspi.ROLE_TEXT, pyatspi.ROLE_ENTRY,
    pyatspi.ROLE_LIST, pyatspi.ROLE_TABLE, pyatspi.ROLE_SLIDER, pyatspi.ROLE_TREE,
    pyatspi.ROLE_MENU_ITEM,
}


def fail(message):
    print(f"atspi: {message}", file=sys.stderr)
    sys.exit(1)


def showing(node):
    return node.getState().contains(pyatspi.STATE_SHOWING)


def window(title, seconds=15):
    deadline = time.monotonic() + seconds
    while time.monotonic() < deadline:
        for app in pyatspi.Registry.getDesktop(0):
            if app is None or app.name != APPLICATION:
                continue
            for i in range(app.childCount):
                child = app.getChildAtIndex(i)
                if child is not None and child.name == title:
                    return child
        time.sleep(0.2)
    fail(f"no window {title!r}")


def nodes(root):
    stack = [root]
    while stack:
        node = stack.pop()
        yield node
        stack.extend(node.getChildAtIndex(i) for i in reversed(range(node.childCount)))


def find(root, role, name):
    for node in nodes(root):
        if node.getRoleName() == role and node.name == name and showing(node):
            return node
    fail(f"no {role} {name!r} showing in {root.name!r}")


def unnamed(title):
    missing = []
    for node in nodes(window(title)):
        if node.getRole() in CONTROL_ROLES and showing(node) and not node.name.strip():
            missing.append(f"{node.getRoleName()} in {node.parent.getRoleName()} "
                           f"{node.parent.name!r}")
    for line in missing:
        print(line)
    return 1 if missing else 0


def press(title, button):
    node = find(window(title), "push button", button)
    action = node.queryAction()
    for i in range(action.nActions):
        if action.getName(i) in ("Press", "press", "click"):
            action.doAction(i)
            return 0
    action.doAction(0)
    return 0


def centre(title, *role_and_name):
    role, name = role_and_name if len(role_and_name) == 2 else ("push button", *role_and_name)
    box = find(window(title), role, name).queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    print(box.x + box.width // 2, box.y + box.height // 2)
    return 0


def text(title, role, name):
    node = find(window(title), role, name)
    try:
        shown = node.queryText()
        print(shown.getText(0, shown.characterCount))
    except NotImplementedError:
        print(node.name)
    return 0


def focused(title):
    for node in nodes(window(title)):
        if node.getState().contains(pyatspi.STATE_FOCUSED) and node.getRole() in CONTROL_ROLES:
            print(node.getRoleName(), node.name)
            return 0
    fail(f"nothing focused in {title!r}")


def rows(title, name):
    table = find(window(title), "table", name).queryTable()
    for row in range(table.nRows):
        print("\t".join(table.getAccessibleAt(row, column).name
                        for column in range(table.nColumns)))
    return 0


def headers(title, name):
    table = find(window(title), "table", name).queryTable()
    for column in range(table.nColumns):
        header = table.getColumnHeader(column)
        print(header.name if header is not None else "")
    return 0


def current(title, name):
    table = find(window(title), "table", name)
    for i in range(table.childCount):
        cell = table.getChildAtIndex(i)
        if cell is not None and cell.getState().contains(pyatspi.STATE_SELECTED):
            print(cell.name)
            return 0
    fail(f"no current cell in {name!r}")


def focused_node(root):
    # The control with the focus, not a container around it; a tab counts only while its tab
    # list has the focus (Qt marks the current tab focused either way).
    for node in nodes(root):
        state = node.getState()
        # Qt reads a text browser (the help page) as a label, one that takes the focus.
        if (node.getRole() in CONTROL_ROLES | {pyatspi.ROLE_LABEL} and showing(node) and
                state.contains(pyatspi.STATE_FOCUSED) and
                (node.getRole() != pyatspi.ROLE_PAGE_TAB or
                 node.parent.getState().contains(pyatspi.STATE_FOCUSED))):
            return node
    return None


def describe(node):
    return f"{node.getRoleName()} {node.name}" if node is not None else "(nothing)"


def tabs(title, first_shown=None):
    # The focus may sit in a control's part (a cell of a table): the control is what is reported.
    root = window(title)
    start = describe(focused_node(root))
    reached = [start]
    for _ in range(80):
        subprocess.run(["xdotool", "key", "Tab"], check=True)
        # The focus moves when the program has taken the key; a control that keeps it for a
        # part of its own (the date's month) keeps it.
        deadline = time.monotonic() + 1.5
        while True:
            time.sleep(0.2)
            now = describe(focused_node(root))
            if now != reached[-1] or time.monotonic() > deadline:
                break
        if now == start and reached[-1] != start:
            break
        if now != reached[-1]:
            reached.append(now)
    else:
        fail(f"Tab never came back to {start!r} in {title!r}: {reached}")
    if first_shown is not None:
        if first_shown not in reached:
            fail(f"Tab never reached {first_shown!r} in {title!r}: {reached}")
        at = reached.index(first_shown)
        reached = reached[at:] + reached[:at]
    for line in reached:
        print(line)
    return 0


def tree(title):
    def walk(node, depth):
        if depth > 12:
            return
        print("  " * depth + describe(node))
        for i in range(node.childCount):
            child = node.getChildAtIndex(i)
            if child is not None:
                walk(child, depth + 1)
    walk(window(title), 0)
    return 0


def selections(key):
    # What a screen reader hears when a control tells it of a new selection: the selected text.
    heard = []

    def listen(event):
        if event.host_application is None or event.host_application.name != APPLICATION:
            return
        text = event.source.queryText()
        if text.getNSelections() > 0:
            start, end = text.getSelection(0)
            heard.append(text.getText(start, end))

    pyatspi.Registry.registerEventListener(listen, "object:text-selection-changed")
    GLib.timeout_add(300, lambda: subprocess.run(["xdotool", "key", key], check=True) and False)
    GLib.timeout_add(2500, lambda: pyatspi.Registry.stop() or False)
    pyatspi.Registry.start()
    for line in heard:
        print(line)
    return 0


def main(argv):
    # Each command with the numbers of words it takes.
    commands = {"unnamed": (unnamed, {1}), "press": (press, {2}), "centre": (centre, {2, 3}),
                "text": (text, {3}), "wait": (lambda title: window(title) and 0, {1}),
                "focused": (focused, {1}), "rows": (rows, {2}), "headers": (headers, {2}),
                "current": (current, {2}), "tabs": (tabs, {1, 2}), "tree": (tree, {1}),
                "selections": (selections, {1})}
    if len(argv) < 2 or argv[1] not in commands or len(argv) - 2 not in commands[argv[1]][1]:
        fail(__doc__)
    function, _ = commands[argv[1]]
    return function(*argv[2:])


if __name__ == "__main__":
    sys.exit(main(sys.argv))

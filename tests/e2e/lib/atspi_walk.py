#!/usr/bin/python3
"""What a screen reader finds in the program, asked through AT-SPI as a screen reader asks.

    atspi_walk.py walk PID TITLE          every window control named, with a role, none hidden
    atspi_walk.py tabwalk PID TITLE N     the names and roles the Tab key reaches, N presses
    atspi_walk.py labels PID TITLE        the label each drop-down list is tied to
    atspi_walk.py value PID TITLE NAME [SET]
                                          a slider's value, after setting it to SET if given
    atspi_walk.py said PID SECONDS KEY... the names and text the program announces while the
                                          keys are pressed, one line per event

Every command waits for the program and its window to show up on the accessibility bus, since a
busy machine may take a while; it prints what it found and exits 1 on a fault, 2 when the program
or window never showed up.
"""
import subprocess
import sys
import time

import pyatspi
from gi.repository import GLib

# Roles that say nothing about what a control is.
MEANINGLESS = {pyatspi.ROLE_FILLER, pyatspi.ROLE_UNKNOWN, pyatspi.ROLE_INVALID}
# Standard controls keep their own parts out of sight meanwhile: the pages behind a tab, a
# closed menu or drop-down list, the scroll buttons of a tab bar.
KEEPS_HIDDEN = {pyatspi.ROLE_MENU_BAR, pyatspi.ROLE_MENU, pyatspi.ROLE_MENU_ITEM,
                pyatspi.ROLE_LAYERED_PANE, pyatspi.ROLE_COMBO_BOX, pyatspi.ROLE_PAGE_TAB_LIST}
# Not controls: a scroll bar not needed now, or the container that holds it, and a window's
# notification object, shown only once it has news to speak.
NOT_CONTROLS = {pyatspi.ROLE_FILLER, pyatspi.ROLE_SCROLL_BAR, pyatspi.ROLE_NOTIFICATION}


def wait_for(what, find, seconds=60):
    deadline = time.monotonic() + seconds
    while True:
        try:
            found = find()
        except Exception:  # the bus answers late or the object went away: ask again
            found = None
        if found is not None:
            return found
        if time.monotonic() > deadline:
            print(f"NOT FOUND: {what}")
            sys.exit(2)
        time.sleep(0.5)


def application(pid):
    def find():
        desktop = pyatspi.Registry.getDesktop(0)
        for app in desktop:
            if app is not None and app.get_process_id() == pid:
                return app
        return None
    return wait_for(f"the program (pid {pid}) on the accessibility bus", find)


def window(pid, title):
    app = application(pid)

    def find():
        for top in app:
            if top is not None and top.name == title and \
                    top.getState().contains(pyatspi.STATE_SHOWING):
                return top
        return None
    return wait_for(f"the window '{title}'", find)


def describe(obj):
    return f"{obj.getRoleName()} '{obj.name}'"


ROWS = {pyatspi.ROLE_LIST_ITEM, pyatspi.ROLE_TABLE_CELL, pyatspi.ROLE_PAGE_TAB}


def label_of(obj):
    for relation in obj.getRelationSet():
        if relation.getRelationType() == pyatspi.RELATION_LABELLED_BY:
            for i in range(relation.getNTargets()):
                target = relation.getTarget(i)
                if target is not None and target.name:
                    return target.name
    return ""


def walk(obj, parent_role, faults, depth=0):
    states = obj.getState()
    role = obj.getRole()
    if not states.contains(pyatspi.STATE_VISIBLE):
        if parent_role not in KEEPS_HIDDEN and role not in NOT_CONTROLS:
            faults.append(f"hidden but offered: {describe(obj)}")
        return
    if states.contains(pyatspi.STATE_SHOWING) and states.contains(pyatspi.STATE_FOCUSABLE):
        if role in MEANINGLESS:
            faults.append(f"no role: {describe(obj)}")
        if not obj.name and not label_of(obj):
            faults.append(f"no name: {describe(obj)}")
    if role in (pyatspi.ROLE_LIST, pyatspi.ROLE_LIST_BOX, pyatspi.ROLE_TABLE,
                pyatspi.ROLE_TREE):
        # Rows carry the user's texts; the list's own name is what matters here.
        return
    for child in obj:
        if child is not None:
            walk(child, role, faults, depth + 1)


def page_tabs(obj, chosen):
    """The names of the shown tabs of every tab bar in the window (marked as focused, whether
    the tab bar has the focus or not)."""
    if obj.getRole() == pyatspi.ROLE_PAGE_TAB and obj.getState().contains(pyatspi.STATE_FOCUSED):
        chosen.append(obj.name)
    for child in obj:
        if child is not None:
            page_tabs(child, chosen)
    return chosen


def focused(obj, parent_focused=False):
    """The control with the keyboard focus. A list marks its current row as focused even while
    the focus is elsewhere (a tab bar its current tab), so a row counts only when its list has
    the focus."""
    states = obj.getState()
    is_focused = states.contains(pyatspi.STATE_FOCUSED) and \
        states.contains(pyatspi.STATE_SHOWING)
    if is_focused and (obj.getRole() not in ROWS or parent_focused):
        return obj
    for child in obj:
        if child is None:
            continue
        found = focused(child, is_focused)
        if found is not None:
            return found
    return None


def named(obj, name):
    if obj.name == name:
        return obj
    for child in obj:
        if child is None:
            continue
        found = named(child, name)
        if found is not None:
            return found
    return None


def command_walk(pid, title):
    top = window(pid, title)
    faults = []
    for child in top:
        if child is not None:
            walk(child, top.getRole(), faults)
    for fault in faults:
        print(f"FAULT in '{title}': {fault}")
    for tab in page_tabs(top, []):
        print(f"PAGE: '{tab}'")
    print(f"walked '{title}': {len(faults)} fault(s)")
    return 1 if faults else 0


def command_tabwalk(pid, title, presses):
    top = window(pid, title)
    for _ in range(presses):
        subprocess.run(["xdotool", "key", "Tab"], check=True)
        # The focus event reaches the bus a moment after the key.
        deadline = time.monotonic() + 10
        current = None
        while current is None and time.monotonic() < deadline:
            time.sleep(0.3)
            current = focused(top)
        if current is None:
            print("FOCUS: (none)")
            continue
        text = ""
        try:
            text = current.queryValue().currentValue
            text = f" = {text:g}"
        except NotImplementedError:
            pass
        print(f"FOCUS: {describe(current)}{text}")
    return 0


def combo_boxes(obj, found):
    if obj.getRole() == pyatspi.ROLE_COMBO_BOX:
        found.append(obj)
        return found
    for child in obj:
        if child is not None:
            combo_boxes(child, found)
    return found


def command_labels(pid, title):
    top = window(pid, title)
    for combo in combo_boxes(top, []):
        print(f"LABEL: {describe(combo)} by '{label_of(combo)}'")
    return 0


def command_value(pid, title, name, wanted):
    top = window(pid, title)
    slider = wait_for(f"the control '{name}'", lambda: named(top, name), 20)
    value = slider.queryValue()
    if wanted is not None:
        value.currentValue = float(wanted)
        deadline = time.monotonic() + 10
        while value.currentValue != float(wanted) and time.monotonic() < deadline:
            time.sleep(0.2)
    print(f"VALUE: {describe(slider)} = {value.currentValue:g}")
    return 0


def command_said(pid, seconds, keys):
    application(pid)
    said = []

    def heard(event):
        try:
            if event.source.get_process_id() != pid:
                return
        except Exception:
            return
        if event.type.startswith("object:property-change:accessible-name"):
            said.append(f"NAME: {event.source.name}")
        elif event.type.startswith("object:text-changed:insert"):
            said.append(f"TEXT: {event.source.name}: {event.any_data}")

    pyatspi.Registry.registerEventListener(heard, "object:property-change:accessible-name",
                                           "object:text-changed:insert")

    def press():
        # The program learns of the listener over the bus; give it a moment first.
        for key in keys:
            subprocess.run(["xdotool", "key", key], check=True)
            time.sleep(0.5)
        return False

    GLib.timeout_add(2000, press)
    GLib.timeout_add(int(seconds * 1000), lambda: pyatspi.Registry.stop())
    pyatspi.Registry.start()
    for line in said:
        print(line)
    return 0


def main(argv):
    if len(argv) < 3:
        print(__doc__)
        return 2
    command, pid = argv[1], int(argv[2])
    if command == "walk":
        return command_walk(pid, argv[3])
    if command == "tabwalk":
        return command_tabwalk(pid, argv[3], int(argv[4]))
    if command == "labels":
        return command_labels(pid, argv[3])
    if command == "value":
        return command_value(pid, argv[3], argv[4], argv[5] if len(argv) > 5 else None)
    if command == "said":
        return command_said(pid, float(argv[3]), argv[4:])
    print(__doc__)
    return 2


if __name__ == "__main__":
    sys.exit(main(sys.argv))

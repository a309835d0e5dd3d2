"""A screen reader that has just started: finds the program with the given process id on the accessibility bus
and prints, as JSON, each control that it offers with its name, role and whether it reads as enabled. Nothing is
kept from an earlier look, so a state that the program never sent again shows as it stands. With `--tree`, it
prints every showing object instead, in the order of the bus, with what a reader asks of it.

fresh_client.py PID [--tree]"""

import json
import sys

import pyatspi

ROLES = {"push button", "radio button", "check box", "toggle button", "menu item", "combo box"}


def controls(node, found):
    try:
        if node.getRoleName() in ROLES:
            state = node.getState()
            found.append({"name": node.name, "role": node.getRoleName(),
                          "enabled": state.contains(pyatspi.STATE_ENABLED),
                          "sensitive": state.contains(pyatspi.STATE_SENSITIVE)})
        for index in range(node.childCount):
            child = node.getChildAtIndex(index)
            if child is not None:
                controls(child, found)
    except Exception:
        pass  # A control that went while it was read.


def interface(node, query):
    try:
        return getattr(node, query)()
    except Exception:
        return None  # It has none, or went while it was read.


def tree(node, parent, found):
    """Each object with the index of its parent in `found`, its states by name, and its value, text, actions and
    place where it has them."""
    try:
        entry = {"name": node.name, "role": node.getRoleName(), "description": node.description, "parent": parent,
                 "path": node.path, "states": sorted(s.value_nick for s in node.getState().getStates())}
        count = node.childCount
    except Exception:
        return  # An object that went while it was read.
    if (value := interface(node, "queryValue")) is not None:
        entry["value"] = value.currentValue
    if (text := interface(node, "queryText")) is not None:
        entry["text"] = text.getText(0, -1)
    action = interface(node, "queryAction")
    entry["actions"] = [action.getName(i) for i in range(action.nActions)] if action is not None else []
    if (component := interface(node, "queryComponent")) is not None:
        extents = component.getExtents(pyatspi.DESKTOP_COORDS)
        entry["y"], entry["x"] = extents.y, extents.x
    index = len(found)
    found.append(entry)
    for child in range(count):
        try:
            item = node.getChildAtIndex(child)
        except Exception:
            continue
        if item is not None:
            tree(item, index, found)


def main(pid, whole):
    desktop = pyatspi.Registry.getDesktop(0)
    for index in range(desktop.childCount):
        app = desktop.getChildAtIndex(index)
        if app is not None and app.get_process_id() == pid:
            found = []
            (tree(app, None, found) if whole else controls(app, found))
            print(json.dumps(found))
            return
    sys.exit(f"no program {pid} on the accessibility bus")


if __name__ == "__main__":
    main(int(sys.argv[1]), "--tree" in sys.argv[2:])

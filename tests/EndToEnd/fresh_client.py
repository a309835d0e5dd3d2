"""A screen reader that has just started: finds the program with the given process id on the accessibility bus
and prints, as JSON, each control that it offers with its name, role and whether it reads as enabled. Nothing is
kept from an earlier look, so a state that the program never sent again shows as it stands. With `--tree`, it
prints every showing object instead, in the order of the bus, with what a reader asks of it.

With `focus`, it prints instead the control that has the keyboard's focus (or null), its window and the
controls that show, each with where it is on the screen as the program places it.

fresh_client.py PID [--tree | focus]"""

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


def extents(node):
    box = node.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    return [box.x, box.y, box.width, box.height]


def focus(app):
    """The innermost focused node (a focus scope reads focused with the control inside it), its window, and the
    showing controls, each with the path of child indexes that leads to it."""
    found = {"focused": None, "window": None, "controls": []}

    def visit(node, path, window):
        try:
            role = node.getRoleName()
            state = node.getState()
            if role in ("frame", "window", "dialog") and window is None:
                window = extents(node)
            # Also where it does not show: a control scrolled out of the window still has the focus.
            if state.contains(pyatspi.STATE_FOCUSED):
                found["focused"] = {"name": node.name, "role": role, "extents": extents(node), "path": path}
                found["window"] = window
            if role in ROLES and state.contains(pyatspi.STATE_SHOWING):
                found["controls"].append({"name": node.name, "role": role, "extents": extents(node), "path": path})
            for index in range(node.childCount):
                child = node.getChildAtIndex(index)
                if child is not None:
                    visit(child, path + [index], window)
        except Exception:
            pass  # A node that went while it was read.

    for index in range(app.childCount):
        visit(app.getChildAtIndex(index), [index], None)
    return found


def main(pid, what="controls"):
    desktop = pyatspi.Registry.getDesktop(0)
    for index in range(desktop.childCount):
        app = desktop.getChildAtIndex(index)
        if app is not None and app.get_process_id() == pid:
            if what == "focus":
                print(json.dumps(focus(app)))
                return
            found = []
            (tree(app, None, found) if what == "--tree" else controls(app, found))
            print(json.dumps(found))
            return
    sys.exit(f"no program {pid} on the accessibility bus")


if __name__ == "__main__":
    main(int(sys.argv[1]), *sys.argv[2:3])

"""A screen reader that has just started: finds the program with the given process id on the accessibility bus
and prints, as JSON, each control that it offers with its name, role and whether it reads as enabled. Nothing is
kept from an earlier look, so a state that the program never sent again shows as it stands.

fresh_client.py PID"""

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


def main(pid):
    desktop = pyatspi.Registry.getDesktop(0)
    for index in range(desktop.childCount):
        app = desktop.getChildAtIndex(index)
        if app is not None and app.get_process_id() == pid:
            found = []
            controls(app, found)
            print(json.dumps(found))
            return
    sys.exit(f"no program {pid} on the accessibility bus")


if __name__ == "__main__":
    main(int(sys.argv[1]))

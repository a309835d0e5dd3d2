"""The newcomer's road by keyboard alone: onboarding, scan, tick, move to the Trash, undo. Ctrl+Delete edits the
search field's text while it has the focus, and opens the confirmation elsewhere.

Run inside `dbus-run-session`: keyboard_road.py KORVANE_EXECUTABLE"""

import pathlib
import subprocess
import tempfile
import time

from korvane_desktop import (Desktop, Failure, Korvane, make_cache_home, quit_cleanly, run_test, trash_names,
                             wait_until)

CACHE_FILES = {
    "thumbnails/large/one.png": 300_000,
    "pip/http/wheel.bin": 500_000,
}
DIALOG = "Move selected items to Trash?"


class Keyboard:
    def __init__(self, desktop, korvane):
        self.desktop, self.korvane = desktop, korvane

    def focused(self):
        # A focus scope has the focus with the control inside it: the innermost is the one that has it.
        found = [n for n in self.korvane.all() if self.korvane.is_focused(n)]
        return found[-1] if found else None

    def tab_to(self, wanted, what, backwards=False, limit=80):
        """Presses Tab until the focused control is the one wanted; nothing but the keyboard moves the focus."""
        for _ in range(limit):
            node = self.focused()
            if node is not None and wanted(node):
                return node
            self.desktop.keys("shift+Tab" if backwards else "Tab")
        raise Failure(f"Tab never reached {what}")

    def type(self, text):
        subprocess.run(["xdotool", "type", "--delay", "60", text], check=True, env=self.desktop.env)


def main(executable):
    home = tempfile.mkdtemp(prefix="korvane-home-")
    make_cache_home(home, CACHE_FILES)
    desktop = Desktop(window_manager=True)
    try:
        korvane = Korvane(desktop, executable, home)
        keyboard = Keyboard(desktop, korvane)
        korvane.find("Start Scan")
        # The window takes the keyboard when it opens.
        subprocess.run(["xdotool", "search", "--sync", "--name", "^Korvane$", "windowactivate", "--sync"],
                       env=desktop.env, check=False)

        keyboard.tab_to(lambda n: n.name == "Start Scan", "Start Scan")
        desktop.keys("space")
        korvane.find("Move Selected to Trash", timeout=60)

        box = keyboard.tab_to(lambda n: n.getRoleName() == "check box" and "thumbnails" in n.name,
                              "the first candidate")
        desktop.keys("space")
        wait_until(lambda: korvane.is_checked(box), what="the candidate to be ticked")

        # In the search field the keys edit the text; no question comes up.
        keyboard.tab_to(lambda n: n.getRoleName() == "text", "the search field", backwards=True)
        keyboard.type("pip cache")
        desktop.keys("ctrl+Delete", "ctrl+BackSpace")
        time.sleep(1)
        if korvane.has(DIALOG):
            raise Failure("Ctrl+Delete in the search field asked to move the selection")
        desktop.keys("ctrl+a", "BackSpace")

        # From the list it asks; Return takes the default, Cancel.
        keyboard.tab_to(lambda n: n.getRoleName() == "check box", "a candidate")
        desktop.keys("ctrl+Delete")
        korvane.find(DIALOG)
        desktop.keys("Return")
        wait_until(lambda: not korvane.has(DIALOG), what="the dialog to close")
        time.sleep(0.5)
        if trash_names(home):
            raise Failure(f"Return moved items: {trash_names(home)}")

        desktop.keys("ctrl+Delete")
        korvane.find(DIALOG)
        keyboard.tab_to(lambda n: n.name == "Move Selected to Trash" and n.getRoleName() == "push button",
                        "the dialog's move button")
        desktop.keys("space")
        wait_until(lambda: trash_names(home) == ["thumbnails"], timeout=60, what="the ticked item in the Trash")

        keyboard.tab_to(lambda n: n.name == "Undo", "Undo")
        desktop.keys("space")
        wait_until(lambda: not trash_names(home), timeout=60, what="the Trash to empty again")
        if not (pathlib.Path(home) / ".cache/thumbnails/large/one.png").exists():
            raise Failure("the item did not come back")

        quit_cleanly(korvane)
    finally:
        desktop.close()


if __name__ == "__main__":
    run_test(main)

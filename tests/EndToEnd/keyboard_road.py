"""The newcomer's road by keyboard alone: onboarding, scan, tick, move to the Trash, undo. Ctrl+Delete edits the
search field's text while it has the focus, and opens the confirmation elsewhere. Then the duplicates: the rail,
ticking both extras with Space, and their move, whose confirmation again defaults to Cancel.

Run inside `dbus-run-session`: keyboard_road.py KORVANE_EXECUTABLE"""

import os
import pathlib
import subprocess
import time

from korvane_desktop import (Desktop, Failure, Korvane, make_cache_home, quit_cleanly, run_test, scratch_folder,
                             trash_names, wait_until)

CACHE_FILES = {
    "thumbnails/large/one.png": 300_000,
    "pip/http/wheel.bin": 500_000,
}
DIALOG = "Move selected items to Trash?"
MIB = 1 << 20
COPIES = ("Documents/scan.tiff", "Downloads/scan.tiff")
EXTRAS_DIALOG = "Move selected duplicate extras to Trash?"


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


def make_copies(home):
    """Two identical files of 20 MiB, a day old and more: one keeper and one extra."""
    old = time.time() - 10 * 86400
    for relative in COPIES:
        path = pathlib.Path(home) / relative
        path.parent.mkdir(parents=True, exist_ok=True)
        path.write_bytes(b"s" * (20 * MIB))
        os.utime(path, (old, old))


def main(executable):
    home = scratch_folder("korvane-home-")
    make_cache_home(home, CACHE_FILES)
    make_copies(home)
    desktop = Desktop(window_manager=True)
    try:
        korvane = Korvane(desktop, executable, home)
        keyboard = Keyboard(desktop, korvane)
        korvane.find("Start Scan")
        # The window takes the keyboard when it opens.
        desktop.xdotool("search", "--sync", "--name", "^Korvane$", "windowactivate", "--sync")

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

        # The result page gives the focus to Undo, as a screen reader that starts now finds: no Tab is needed.
        wait_until(lambda: (korvane.focus_afresh()["focused"] or {}).get("name") == "Undo",
                   what="Undo to have the focus after the move")
        desktop.keys("space")
        wait_until(lambda: not trash_names(home), timeout=60, what="the Trash to empty again")
        if not (pathlib.Path(home) / ".cache/thumbnails/large/one.png").exists():
            raise Failure("the item did not come back")

        # The duplicates, from the rail, and their first scan.
        keyboard.tab_to(lambda n: n.name == "Duplicates" and n.getRoleName() == "push button", "the rail's Duplicates")
        desktop.keys("space")
        keyboard.tab_to(lambda n: n.name == "Start Insight Scan", "Start Insight Scan")
        desktop.keys("space")
        korvane.find("Duplicate group 1 · 2 copies", "heading", timeout=60)
        def extra_not_keeper(node):
            # The keeper cannot be ticked, so Tab passes it by.
            if node.getRoleName() == "check box" and node.name.endswith("Keeper"):
                raise Failure("Tab stopped on the keeper")
            return node.getRoleName() == "check box" and node.name.endswith("Extra copy")

        extra = keyboard.tab_to(extra_not_keeper, "the extra copy")
        desktop.keys("space")
        wait_until(lambda: korvane.is_checked(extra), what="the extra to be ticked")
        korvane.find("1 selected extra will be moved to Trash")

        # The panel's button asks; Return takes Cancel.
        keyboard.tab_to(lambda n: n.name == "Move selected extras to Trash" and n.getRoleName() == "push button",
                        "the move button")
        desktop.keys("space")
        korvane.find(EXTRAS_DIALOG)
        desktop.keys("Return")
        wait_until(lambda: not korvane.has(EXTRAS_DIALOG), what="the dialog to close")
        time.sleep(0.5)
        if trash_names(home):
            raise Failure(f"Return moved the extra: {trash_names(home)}")

        desktop.keys("space")
        korvane.find(EXTRAS_DIALOG)
        keyboard.tab_to(lambda n: n.name == "Move selected extras to Trash" and n.getRoleName() == "push button"
                        and korvane.has(EXTRAS_DIALOG), "the dialog's move button")
        desktop.keys("space")
        wait_until(lambda: trash_names(home) == ["scan.tiff"], timeout=60, what="the extra in the Trash")
        if not (pathlib.Path(home) / COPIES[0]).exists():
            raise Failure("the keeper went to the Trash")

        quit_cleanly(korvane)
    finally:
        desktop.close()


if __name__ == "__main__":
    run_test(main)

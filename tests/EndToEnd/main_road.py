"""A newcomer's road through the real program: onboarding, scan, select, move to the Trash, undo.

Run inside `dbus-run-session`: main_road.py KORVANE_EXECUTABLE"""

import json
import pathlib
import re
import tempfile
import time

from korvane_desktop import (Desktop, Failure, Korvane, make_cache_home, quit_cleanly, run_test, trash_names,
                             wait_until)

CACHE_FILES = {
    "thumbnails/large/one.png": 300_000,
    "thumbnails/large/two.png": 200_000,
    "fontconfig/old.cache-8": 120_000,
    "pip/http/wheel.bin": 500_000,
    "<b>x<img src=y>/payload": 90_000,
}


def audit_entries(home):
    log = pathlib.Path(home) / ".local/share/Korvane/cleanup-audit-log.json"
    return json.loads(log.read_text()) if log.exists() else []


def main(executable):
    home = tempfile.mkdtemp(prefix="korvane-home-")
    make_cache_home(home, CACHE_FILES)
    desktop = Desktop(window_manager=True)
    try:
        korvane = Korvane(desktop, executable, home)

        # Onboarding, then the scan it starts.
        korvane.press("Start Scan")
        korvane.find("Move Selected to Trash", timeout=60)
        # The hostile name is shown as it is, never as markup.
        korvane.find("<b>x<img src=y>", timeout=10)

        # Caches are reviewed by hand here, so the user ticks what is to go: all but the hostile one.
        boxes = wait_until(lambda: [b for b in korvane.all(role="check box")
                                    if b.name.startswith("Cleanup candidate ")] or None,
                           what="the candidates' check boxes")
        ticked = 0
        for box in boxes:
            if "<b>" not in box.name and not korvane.is_checked(box):
                box.queryAction().doAction(0)
                ticked += 1
        wait_until(lambda: korvane.is_enabled(korvane.find("Move Selected to Trash")), what="the move button")

        # Cancel is the default button: Return in the dialog moves nothing.
        korvane.press("Move Selected to Trash")
        korvane.find("Move selected items to Trash?")
        desktop.keys("Return")
        time.sleep(1)
        if trash_names(home):
            raise Failure(f"the dialog's default button moved items: {trash_names(home)}")

        # Confirming moves exactly what the dialog counted.
        korvane.press("Move Selected to Trash")
        korvane.find("Move selected items to Trash?")
        text = " ".join(n.name for n in korvane.all() if "This will move" in (n.name or ""))
        counted = re.search(r"This will move (\d+) selected", text)
        if not counted:
            raise Failure(f"the dialog did not count the items: {text!r}")
        dialog_buttons = [n for n in korvane.all("Move Selected to Trash", "push button")]
        dialog_buttons[-1].queryAction().doAction(0)
        korvane.find("Undo", timeout=60)
        moved = trash_names(home)
        if len(moved) != int(counted.group(1)) or len(moved) != ticked:
            raise Failure(f"the dialog counted {counted.group(1)}, {ticked} were ticked, {moved} moved")
        if (pathlib.Path(home) / ".cache/<b>x<img src=y>").exists() is False:
            raise Failure("an item that was not ticked went to the Trash")
        entries = wait_until(lambda: audit_entries(home), what="the audit entry")
        if len(entries) != 1:
            raise Failure(f"expected one audit entry, found {len(entries)}")

        # Undo brings everything back.
        korvane.press("Undo")
        wait_until(lambda: not trash_names(home), timeout=60, what="the Trash to empty again")
        for relative in CACHE_FILES:
            if not (pathlib.Path(home) / ".cache" / relative).exists():
                raise Failure(f"{relative} did not come back")
        wait_until(lambda: len(audit_entries(home)) == 2, what="the restore's audit entry")

        quit_cleanly(korvane)
    finally:
        desktop.close()


if __name__ == "__main__":
    run_test(main)

"""A newcomer's road through the real program: onboarding, scan, the skipped items' evidence, select, move to
the Trash, undo.

Run inside `dbus-run-session`: main_road.py KORVANE_EXECUTABLE"""

import json
import os
import pathlib
import re
import subprocess
import time

from korvane_desktop import (Desktop, Failure, Korvane, candidate_boxes, make_cache_home, quit_cleanly, run_test,
                             scratch_folder, trash_names, wait_until)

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


# A user namespace that maps only root leaves root no power over another user's files, so that a folder of
# theirs is unreadable, while the buses still see root.
UNPRIVILEGED = ("unshare", "--user", "--map-root-user")


def lock_away(folder):
    """Makes `folder` unreadable to Korvane, and gives the launcher to run it with; None where that cannot be.
    An ordinary user cannot read a folder of their own that gives no one any right; root can, so as root the
    folder becomes another user's and Korvane runs where root has no power over it."""
    if os.geteuid() != 0:
        folder.chmod(0)
        return ()
    if subprocess.run([*UNPRIVILEGED, "true"], capture_output=True).returncode != 0:
        print("the skipped-items strip: no user namespace here; not checked")
        return None
    for path in [folder, *folder.rglob("*")]:
        os.chown(path, 12345, 12345)
    folder.chmod(0o700)
    return UNPRIVILEGED


def main(executable):
    home = scratch_folder("korvane-home-")
    make_cache_home(home, {**CACHE_FILES, "someone-else/data.bin": 40_000})
    launcher = lock_away(pathlib.Path(home) / ".cache/someone-else")
    locked = launcher is not None
    desktop = Desktop(window_manager=True)
    try:
        korvane = Korvane(desktop, executable, home, launcher=launcher or ())

        # Onboarding, then the scan it starts.
        korvane.press("Start Scan")
        korvane.find("Move Selected to Trash", timeout=60)
        # The hostile name is shown as it is, never as markup.
        korvane.find("<b>x<img src=y>", timeout=10)

        # The folder that could not be read: the strip over the review leads to its evidence.
        if locked:
            korvane.press("Review Skipped Items")
            korvane.find("Verdict Evidence")
            # The evidence page's last card lists what was skipped, once opened.
            korvane.activate(korvane.all("Open details", "push button")[-1])
            wait_until(lambda: [n for n in korvane.all() if "someone-else" in (n.name or "")],
                       what="the skipped folder on the evidence page")
            korvane.press("Cleanup Review")
            korvane.find("Move Selected to Trash", timeout=20)

        # Caches are reviewed by hand here, so the user ticks what is to go: all but the hostile one.
        boxes = candidate_boxes(korvane)
        ticked = 0
        for box in boxes:
            if "<b>" not in box.name and not korvane.is_checked(box):
                korvane.activate(box)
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
        korvane.activate(dialog_buttons[-1])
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

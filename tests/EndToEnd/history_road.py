"""The restore history across restarts: two items cleaned, the history opened from the success view, one put back from the restore center, the scan mode
changed, the other put back; after a restart nothing is left to restore and the history has all three entries.
A later cleanup is reveal-only after the next restart, six entries show five rows and an intact record, and an
entry edited on disk reads as broken.

Run inside `dbus-run-session`: history_road.py KORVANE_EXECUTABLE"""

import json
import pathlib
import re
import time

from korvane_desktop import (Desktop, Failure, Korvane, clean_everything, make_cache_home, quit_cleanly, run_test,
                             scratch_folder, trash_names, wait_until, write_settings)

CACHE_FILES = {"thumbnails/large/one.png": 300_000, "pip/http/wheel.bin": 500_000}
INTACT = re.compile(r"Record integrity: no entry was changed or removed across the (\d+) checked records")
BROKEN = "Record integrity: an entry was changed or removed. This log no longer matches what was written."


def log_path(home):
    return pathlib.Path(home) / ".local/share/Korvane/cleanup-audit-log.json"


def restore_boxes(korvane):
    return [b for b in korvane.all(role="check box") if (b.name or "").startswith("~/.cache/")]


def history_rows(korvane):
    return [n for n in korvane.all() if re.match(r"^(Clean|Restore), Cleanup dashboard, ", n.name or "")]


def restore_one(korvane, home, left):
    korvane.press("Restore History")
    box = wait_until(lambda: next((b for b in restore_boxes(korvane) if korvane.is_enabled(b)), None),
                     what="an item that can be restored")
    korvane.activate(box)
    korvane.press("Try Restoring 1 Selected Item")
    try:
        wait_until(lambda: len(trash_names(home)) == left, timeout=60, what=f"{left} items left in the Trash")
    except Failure as failure:
        raise Failure(f"{failure}; it holds {trash_names(home)}") from None


def integrity(korvane):
    return wait_until(lambda: next((n.name for n in korvane.all() if (n.name or "").startswith("Record integrity")),
                                   None), what="the record's integrity line")


def main(executable):
    home = scratch_folder("korvane-home-")
    make_cache_home(home, CACHE_FILES)
    write_settings(home, {"korvane.macOnboardingCompleted.v1": "true"})
    desktop = Desktop(window_manager=True)
    try:
        korvane = Korvane(desktop, executable, home)
        clean_everything(korvane)
        if len(trash_names(home)) != 2:
            raise Failure(f"expected two items in the Trash, found {trash_names(home)}")
        # The success view leads to the history, and does not come back for the same cleanup.
        korvane.press("View Restore History")
        wait_until(lambda: len(restore_boxes(korvane)) == 2, what="the two moved items in the history")
        korvane.press("Cleanup Review")
        korvane.find("Start New Scan")
        time.sleep(1)
        if [n for n in korvane.all("View Restore History", "push button") if korvane.is_enabled(n)]:
            raise Failure("the success view came back after it led to the history")
        restore_one(korvane, home, left=1)
        # Another mode lists other places; what was moved can still go back.
        korvane.press("Live Dashboard")
        korvane.press("Aggressive", "radio button")
        restore_one(korvane, home, left=0)
        quit_cleanly(korvane)

        korvane = Korvane(desktop, executable, home)
        korvane.press("Restore History")
        wait_until(lambda: len(history_rows(korvane)) == 3, what="three entries in the history")
        if restore_boxes(korvane):
            raise Failure("the restore center lists items although everything was put back")
        clean_everything(korvane)
        quit_cleanly(korvane)

        korvane = Korvane(desktop, executable, home)
        korvane.press("Restore History")
        boxes = wait_until(lambda: restore_boxes(korvane) or None, what="the recorded items")
        for box in boxes:
            if "History record — reveal-only" not in box.name:
                raise Failure(f"a recorded item reads as restorable after a restart: {box.name}")
        # Its tick reads as disabled, and a press that comes all the same changes nothing.
        if korvane.is_enabled(boxes[0]):
            raise Failure(f"a recorded item's tick reads as enabled after a restart: {boxes[0].name}")
        boxes[0].queryAction().doAction(0)
        time.sleep(1)
        if [n for n in korvane.all(role="push button") if (n.name or "").startswith("Try Restoring")]:
            raise Failure("a recorded item can be restored after a restart")
        # Two entries more: a cleanup of new caches, and the restore of one of them.
        make_cache_home(home, {"thumbnails/normal/three.png": 200_000, "go-build/ab/output": 400_000})
        clean_everything(korvane)
        restore_one(korvane, home, left=3)
        quit_cleanly(korvane)

        korvane = Korvane(desktop, executable, home)
        korvane.press("Restore History")
        wait_until(lambda: len(history_rows(korvane)) == 5, what="the newest five entries")
        korvane.find("Show All History", "push button")
        counted = INTACT.match(integrity(korvane))
        if not counted or counted.group(1) != "6":
            raise Failure(f"the record of six entries does not read as intact: {integrity(korvane)!r}")
        quit_cleanly(korvane)

        entries = json.loads(log_path(home).read_text())
        entries[2]["affectedBytes"] += 1
        log_path(home).write_text(json.dumps(entries, indent=2, sort_keys=True))
        korvane = Korvane(desktop, executable, home)
        korvane.press("Restore History")
        wait_until(lambda: integrity(korvane) == BROKEN, what="the broken-record line")
        quit_cleanly(korvane)
    finally:
        desktop.close()


if __name__ == "__main__":
    run_test(main)

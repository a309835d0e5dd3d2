"""Caches whose names hold bytes that are not UTF-8, control characters, U+FFFD itself, "%" and "\\", ticked
among ordinary ones on the real window and moved: every one goes to the Trash, the page tells of no failure,
the history counts them all, and Undo puts each back under its own name.

Run inside `dbus-run-session`: name_bytes_road.py KORVANE_EXECUTABLE"""

import json
import os
import pathlib

from korvane_desktop import (Desktop, Failure, Korvane, candidate_boxes, confirmation_move_button, make_cache_home,
                             quit_cleanly, run_test, scratch_folder, tick_every, trash_names, wait_until,
                             write_settings)

# A file system takes any bytes but "/" and NUL. As many as the review shows at once, so that each is ticked
# without scrolling; the engine's own tests take every kind of name.
NAMES = [os.fsdecode(name) for name in (
    b"app-cache",
    b"bad-\xff\xfe-cache",
    b"cut-\xe2\x82-cache",
    b"control-\x01\x1b-cache",
    b"replacement-\xef\xbf\xbd-cache",
    b"percent-%FF%FE%-cache",
    b"bytes-\\xFF\\xFE-cache",
    b"zz-plain-cache",
)]
# What the page says when the history cannot follow the cleanup.
FAILURES = ("could not be written", "The cleanup stopped", "could not be saved", "Not moved to the Trash")


def audit_entries(home):
    log = pathlib.Path(home) / ".local/share/Korvane/cleanup-audit-log.json"
    return json.loads(log.read_text()) if log.exists() else []


def said_failures(korvane):
    return [n.name for n in korvane.all() if any(text in (n.name or "") for text in FAILURES)]


def main(executable):
    home = scratch_folder()
    make_cache_home(home, {f"{name}/inside.bin": 8192 for name in NAMES}, age_days=3)
    write_settings(home, {"korvane.macOnboardingCompleted.v1": "true", "korvane.language": "en"})
    cache = pathlib.Path(home) / ".cache"
    desktop = Desktop(window_manager=True)
    try:
        korvane = Korvane(desktop, executable, home)
        korvane.press("Cleanup Review")
        korvane.press("Start New Scan")
        korvane.find("Move Selected to Trash", timeout=60)
        boxes = candidate_boxes(korvane)
        if len(boxes) != len(NAMES):
            raise Failure(f"the review offered {[b.name for b in boxes]} for {len(NAMES)} caches")
        tick_every(korvane, boxes)
        korvane.activate(confirmation_move_button(korvane))
        korvane.find("Undo", timeout=60)
        left = [ascii(name) for name in NAMES if (cache / name).exists()]
        if left:
            raise Failure(f"still in place after the cleanup: {left}")
        if len(trash_names(home)) != len(NAMES):
            raise Failure(f"the Trash holds {[ascii(n) for n in trash_names(home)]}")
        if said_failures(korvane):
            raise Failure(f"the page tells of a failure that did not happen: {said_failures(korvane)}")
        entry = wait_until(lambda: next(iter(audit_entries(home)), None), what="the cleanup's audit entry")
        if (entry["succeededItemCount"], entry["failedItemCount"]) != (len(NAMES), 0):
            raise Failure(f"the history counts {entry['succeededItemCount']} moved, {entry['failedItemCount']} "
                          "failed")
        desktop.screenshot(os.path.join(os.environ.get("KORVANE_ROAD_SHOTS", home), "name-bytes-moved.png"))

        korvane.press("Undo")
        wait_until(lambda: not trash_names(home), timeout=60, what="the Trash to empty again")
        for name in NAMES:
            if not (cache / name / "inside.bin").is_file():
                raise Failure(f"{ascii(name)} did not come back under its own name")
        wait_until(lambda: len(audit_entries(home)) == 2, what="the restore's audit entry")
        restore = audit_entries(home)[0]
        if (restore["succeededItemCount"], restore["failedItemCount"]) != (len(NAMES), 0):
            raise Failure(f"the restore's entry counts {restore['succeededItemCount']} back, "
                          f"{restore['failedItemCount']} failed")
        if said_failures(korvane):
            raise Failure(f"the page tells of a failure that did not happen: {said_failures(korvane)}")
        quit_cleanly(korvane)
    finally:
        desktop.close()


if __name__ == "__main__":
    run_test(main)

"""Caches whose names hold bytes that are not UTF-8, control characters, U+FFFD itself, "%" and "\\", ticked
among ordinary ones on the real window and moved: every one goes to the Trash, the page tells of no failure,
the history counts them all, and Undo puts each back under its own name. Then large files of such names,
ticked and moved from Large Files.

Run inside `dbus-run-session`: name_bytes_road.py KORVANE_EXECUTABLE"""

import json
import os
import pathlib
import time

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
MIB = 1 << 20
LARGE = [os.fsdecode(name) for name in (b"film-\xff\xfe.bin", b"cut-\xe2\x82.bin", b"zz-plain.bin")]
# What the page says when the history cannot follow the cleanup.
FAILURES = ("could not be written", "The cleanup stopped", "could not be saved", "Not moved to the Trash")


def audit_entries(home):
    log = pathlib.Path(home) / ".local/share/Korvane/cleanup-audit-log.json"
    return json.loads(log.read_text()) if log.exists() else []


def said_failures(korvane):
    return [n.name for n in korvane.all() if any(text in (n.name or "") for text in FAILURES)]


def make_large_files(home):
    old = time.time() - 3 * 86400
    for name in LARGE:
        path = pathlib.Path(home) / "Documents" / name
        path.parent.mkdir(parents=True, exist_ok=True)
        with open(path, "wb") as stream:
            # Counted by its blocks, so they are taken without writing them; a start of its own keeps them
            # from being copies of each other, whose keeper would not be offered.
            os.posix_fallocate(stream.fileno(), 0, 110 * MIB)
            stream.write(os.urandom(4096))
        os.utime(path, (old, old))


def large_files_move(korvane, home):
    """Ticks every large file on its page and moves them all."""
    korvane.open_section("Large Files")
    korvane.press("Start Insight Scan")

    def boxes():
        # Only these are large; the page shows a name that is not UTF-8 with marks.
        found = [b for b in korvane.all(role="check box") if korvane.is_enabled(b)
                 and (b.name or "").split(", ")[0].endswith(".bin")]
        return found if len(found) == len(LARGE) else None

    try:
        found = wait_until(boxes, timeout=120, what="a box for each large file")
    except Failure:
        raise Failure(f"Large Files shows {[b.name for b in korvane.all(role='check box')]}")
    for box in found:
        korvane.activate(box)
    wait_until(lambda: all(korvane.is_checked(b) for b in found), what="every large file ticked")
    before = len(korvane.all("Move Selected to Trash", "push button"))
    korvane.press("Move Selected to Trash")
    korvane.find("Move selected items to Trash?")

    def confirm():
        buttons = korvane.all("Move Selected to Trash", "push button")
        return buttons[-1] if len(buttons) > before and korvane.is_enabled(buttons[-1]) else None

    korvane.activate(wait_until(confirm, what="the confirmation's move button"))
    documents = pathlib.Path(home) / "Documents"
    wait_until(lambda: not any((documents / name).exists() for name in LARGE), timeout=60,
               what="every large file to leave its place")
    entry = wait_until(lambda: next((e for e in audit_entries(home) if e.get("source") == "macInsights"), None),
                       what="the move's audit entry")
    if (entry["succeededItemCount"], entry["failedItemCount"]) != (len(LARGE), 0):
        raise Failure(f"the history counts {entry['succeededItemCount']} large files moved, "
                      f"{entry['failedItemCount']} failed")
    if said_failures(korvane):
        raise Failure(f"Large Files tells of a failure that did not happen: {said_failures(korvane)}")


def main(executable):
    home = scratch_folder()
    make_cache_home(home, {f"{name}/inside.bin": 8192 for name in NAMES}, age_days=3)
    make_large_files(home)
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

        large_files_move(korvane, home)
        desktop.screenshot(os.path.join(os.environ.get("KORVANE_ROAD_SHOTS", home), "name-bytes-large-files.png"))
        quit_cleanly(korvane)
    finally:
        desktop.close()


if __name__ == "__main__":
    run_test(main)

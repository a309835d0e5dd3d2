"""Three identical old files in the user's folders, through the real program: they are one duplicate group whose
keeper cannot be ticked; moving the extras takes two to the Trash, removes the group and writes one audit entry;
and with the keeper deleted, or rewritten with its time set back, after the scan, nothing moves.

Run inside `dbus-run-session`: duplicates_road.py KORVANE_EXECUTABLE"""

import json
import os
import pathlib
import time

from korvane_desktop import (Desktop, Failure, Korvane, quit_cleanly, run_test, scratch_folder, trash_names,
                             wait_until, write_settings)

MIB = 1 << 20
# The insight scan looks in the user's folders. Documents is where a keeper is preferred.
COPIES = ("Documents/holiday-video.bin", "Downloads/holiday-video.bin", "Desktop/holiday-video.bin")
GROUP = "Duplicate group 1 · 3 copies"
MOVE = "Move selected extras to Trash"
CONFIRM = "Move selected duplicate extras to Trash?"


def make_copies(home, filler):
    """Three copies of 20 MiB, older than the review's minimum age of a day."""
    old = time.time() - 40 * 86400
    block = filler * MIB
    for relative in COPIES:
        path = pathlib.Path(home) / relative
        path.parent.mkdir(parents=True, exist_ok=True)
        with open(path, "wb") as stream:
            for _ in range(20):
                stream.write(block)
        os.utime(path, (old, old))


def audit_entries(home):
    log = pathlib.Path(home) / ".local/share/Korvane/cleanup-audit-log.json"
    return json.loads(log.read_text()) if log.exists() else []


def copy_boxes(korvane):
    return wait_until(lambda: [b for b in korvane.all(role="check box") if b.name.startswith("holiday-video.bin, ")]
                      or None, what="the copies' check boxes")


def tick_extras(korvane):
    boxes = copy_boxes(korvane)
    keepers = [b for b in boxes if b.name.endswith("Keeper")]
    extras = [b for b in boxes if b.name.endswith("Extra copy")]
    if len(boxes) != 3 or len(keepers) != 1 or len(extras) != 2:
        raise Failure(f"expected a keeper and two extras, heard {[b.name for b in boxes]}")
    # The keeper refuses a tick, and with nothing ticked the move button reads as disabled and, pressed
    # all the same, raises no confirmation.
    keepers[0].queryAction().doAction(0)
    time.sleep(0.5)
    move = korvane.find(MOVE, "push button")
    if korvane.is_enabled(move):
        raise Failure("the move button reads as enabled with nothing ticked")
    move.queryAction().doAction(0)
    time.sleep(0.5)
    if korvane.is_checked(keepers[0]) or not korvane.has("0 selected extras will be moved to Trash"):
        raise Failure("the keeper could be ticked")
    if korvane.has(CONFIRM):
        raise Failure("the move button asked to move nothing")
    for box in extras:
        korvane.activate(box)
    korvane.find("2 selected extras will be moved to Trash")
    if not all(korvane.is_checked(b) for b in copy_boxes(korvane) if b.name.endswith("Extra copy")):
        raise Failure("a ticked extra is not announced as checked")


def confirm_move(korvane):
    korvane.press(MOVE)
    korvane.find(CONFIRM)
    text = " ".join(n.name for n in korvane.all() if (n.name or "").startswith("This will move "))
    if "This will move 2 selected duplicate extras" not in text:
        raise Failure(f"the confirmation did not count two extras: {text!r}")
    korvane.activate(korvane.all(MOVE, "push button")[-1])


def main(executable):
    home = pathlib.Path(scratch_folder("korvane-home-"))
    make_copies(home, b"a")
    write_settings(home, {"korvane.macOnboardingCompleted.v1": "true"})
    desktop = Desktop(window_manager=True)
    try:
        korvane = Korvane(desktop, executable, home)
        korvane.press("Duplicates")
        korvane.press("Start Insight Scan")
        korvane.find(GROUP, "heading", timeout=60)
        tick_extras(korvane)

        # Cancel is the confirmation's default: Return moves nothing.
        korvane.press(MOVE)
        korvane.find(CONFIRM)
        desktop.keys("Return")
        time.sleep(1)
        if trash_names(home):
            raise Failure(f"the confirmation's default button moved {trash_names(home)}")

        confirm_move(korvane)
        wait_until(lambda: len(trash_names(home)) == 2, timeout=60, what="two copies in the Trash")
        wait_until(lambda: not korvane.has(GROUP, "heading"), what="the group to go")
        if not (home / COPIES[0]).exists():
            raise Failure("the keeper went to the Trash")
        entries = wait_until(lambda: audit_entries(home), what="the audit entry")
        if [entry.get("source") for entry in entries] != ["macInsights"]:
            raise Failure(f"expected one insights entry, found {[entry.get('source') for entry in entries]}")

        # Three new copies; the keeper goes after the scan, so its extras are the last ones and stay.
        make_copies(home, b"b")
        korvane.press("Scan Again")
        korvane.find(GROUP, "heading", timeout=60)
        tick_extras(korvane)
        (home / COPIES[0]).unlink()
        confirm_move(korvane)
        korvane.find("0 moved to Trash, 2 failed", timeout=60)
        korvane.find("Cleanup Needs Review")
        entries = wait_until(lambda: len(audit_entries(home)) == 2 and audit_entries(home), what="the failed run")
        # The log keeps no paths, so the reasons are only counted.
        failed = [entry for entry in entries if entry.get("failedItemCount")]
        if len(failed) != 1 or failed[0].get("succeededItemCount") != 0 or failed[0].get("source") != "macInsights" \
                or len(failed[0].get("failureReasons", [])) != 2:
            raise Failure(f"the failed run is not recorded as two failures: {failed}")
        if len(trash_names(home)) != 2:
            raise Failure(f"a copy moved although its keeper was gone: {trash_names(home)}")
        for relative in COPIES[1:]:
            if not (home / relative).exists():
                raise Failure(f"{relative} left although its keeper was gone")

        # A keeper rewritten with its time set back, as `cp -p` leaves it, no longer holds the extras' bytes.
        make_copies(home, b"c")
        korvane.press("Scan Again")
        korvane.find(GROUP, "heading", timeout=60)
        # The extras of the run before are the same paths, and may still be ticked.
        for box in copy_boxes(korvane):
            if box.name.endswith("Extra copy") and not korvane.is_checked(box):
                box.queryAction().doAction(0)
        korvane.find("2 selected extras will be moved to Trash")
        keeper = home / COPIES[0]
        times = keeper.stat()
        keeper.write_bytes(b"d" * (20 * MIB))
        os.utime(keeper, ns=(times.st_atime_ns, times.st_mtime_ns))
        confirm_move(korvane)
        wait_until(lambda: len(audit_entries(home)) == 3, timeout=60, what="the run beside a rewritten keeper")
        korvane.find("0 moved to Trash, 2 failed", timeout=60)
        if len(trash_names(home)) != 2:
            raise Failure(f"a copy moved although its keeper was rewritten: {trash_names(home)}")
        quit_cleanly(korvane)
    finally:
        desktop.close()


if __name__ == "__main__":
    run_test(main)

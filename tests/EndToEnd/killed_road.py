"""The program killed with SIGKILL while it runs a cleanup of many files, then so again with the last move
unsaid in its journal, and killed while it puts cleaned items back. Each time, every item is then whole, either
in its place or in the Trash with its record, and the next launch shows the run in the history, cancelled
unless the kill came only after its end, with as many items as reached the Trash, or came back from it. Each run is in UTC and the next launch in a
zone east or west of it, as after a journey: the Trash records' dates are local time without a zone.

Run inside `dbus-run-session`: killed_road.py KORVANE_EXECUTABLE"""

import os
import pathlib
import re
import shutil
import signal
import tempfile
import time
import urllib.parse

from korvane_desktop import Desktop, Failure, Korvane, clean_everything, make_cache_home, move_a_fresh_scan, \
    quit_cleanly, run_test, wait_until, write_settings

# Each item is a folder of many files, so that checking it again takes long enough to be caught halfway.
ITEMS, FILES = 8, 3000
# A restore checks no file inside its items, so it is caught by watching for the first to come back.
RESTORED_FILES = 5
RUN_ZONE = {"TZ": "UTC"}
EAST, WEST = {"TZ": "Asia/Tokyo"}, {"TZ": "America/Los_Angeles"}


def row(operation):
    return re.compile(rf"^{operation}, Cleanup dashboard, .*, (\d+) succeeded, 0 failed, (.*)$")


def items_of(home):
    return [pathlib.Path(home) / ".cache" / f"app{index}" for index in range(ITEMS)]


def make_home(files):
    home = tempfile.mkdtemp(prefix="korvane-home-")
    make_cache_home(home, {f"app{i}/f{j}": 1 for i in range(ITEMS) for j in range(files)})
    write_settings(home, {"korvane.macOnboardingCompleted.v1": "true"})
    return home


def journals(home):
    return [p for p in (pathlib.Path(home) / ".local/share/Korvane").iterdir() if ".unfinished-" in p.name]


def kill(korvane):
    os.kill(korvane.process.pid, signal.SIGKILL)
    korvane.process.wait()


def kill_after_first_move(korvane, home):
    info = pathlib.Path(home) / ".local/share/Trash/info"
    deadline = time.monotonic() + 60
    while not (info.is_dir() and any(info.iterdir())):
        if time.monotonic() > deadline:
            raise Failure("nothing reached the Trash")
    kill(korvane)


def kill_after_first_return(korvane, home):
    deadline = time.monotonic() + 60
    while not any(item.exists() for item in items_of(home)):
        if time.monotonic() > deadline:
            raise Failure("nothing came back from the Trash")
    kill(korvane)


def check_every_item(home, files):
    """Each item whole in one place, and in the Trash only with its record; gives how many are in the Trash."""
    trash = pathlib.Path(home) / ".local/share/Trash"
    trashed = 0
    for original in items_of(home):
        moved = trash / "files" / original.name
        record = trash / "info" / f"{original.name}.trashinfo"
        if original.exists() == moved.exists():
            raise Failure(f"{original.name} is in {'both places' if original.exists() else 'neither place'}")
        place = original if original.exists() else moved
        if len(list(place.iterdir())) != files:
            raise Failure(f"{place} lost files")
        if moved.exists():
            trashed += 1
            if f"Path={urllib.parse.quote(str(original))}\n" not in record.read_text():
                raise Failure(f"the Trash record of {original.name} does not name its place:\n{record.read_text()}")
    return trashed


def recorded_count(korvane, operation):
    """The count of the killed run in the history. A run that came to its end before the kill, and only had no
    time to save its entry, went through every item and is not cancelled."""
    korvane.press("Restore History")
    found = wait_until(lambda: next((m for n in korvane.all() if (m := row(operation).match(n.name or ""))), None),
                       what=f"the killed {operation.lower()} in the history")
    count = int(found.group(1))
    if not found.group(2).endswith("cancelled") and count != ITEMS:
        raise Failure(f"a run cut short is recorded as ended: {found.group(0)!r}")
    return count


def quit_without_journals(korvane, home):
    quit_cleanly(korvane)
    if journals(home):
        raise Failure("the run was recorded, but its journal is still there")


def expect_clean_recorded(desktop, executable, home, zone, trashed):
    """The next launch records the cut-short cleanup as moving what the Trash holds, and leaves no journal."""
    korvane = Korvane(desktop, executable, home, zone)
    recorded = recorded_count(korvane, "Clean")
    if recorded != trashed:
        raise Failure(f"the history says {recorded} items moved, the Trash holds {trashed}")
    quit_without_journals(korvane, home)


def forget_last_move(home):
    """Drops the journal's line of the last move, as a kill a moment earlier would have: the program writes it
    just after the move, too soon after for the kill to come in between."""
    journal, = journals(home)
    lines = journal.read_text().splitlines(keepends=True)
    if not lines[-1].startswith('{"requested"'):
        journal.write_text("".join(lines[:-1]))


def start_cleanup(desktop, executable, home):
    """Korvane on `home`, moving every candidate of a fresh scan to the Trash."""
    korvane = Korvane(desktop, executable, home, RUN_ZONE)
    count = move_a_fresh_scan(korvane)
    if count != ITEMS:
        raise Failure(f"expected {ITEMS} candidates, found {count}")
    return korvane


def killed_cleanup(desktop, executable, unsaid_last_move, next_zone):
    home = make_home(FILES)
    try:
        korvane = start_cleanup(desktop, executable, home)
        kill_after_first_move(korvane, home)
        trashed = check_every_item(home, FILES)
        if trashed == ITEMS:
            raise Failure("the cleanup ended before it was killed")
        if unsaid_last_move:
            forget_last_move(home)

        # The journal hears of each item just after its move; one that a kill left unsaid is found in the Trash.
        expect_clean_recorded(desktop, executable, home, next_zone, trashed)
    finally:
        shutil.rmtree(home, ignore_errors=True)


def killed_restore(desktop, executable, next_zone):
    home = make_home(RESTORED_FILES)
    try:
        korvane = Korvane(desktop, executable, home, RUN_ZONE)
        clean_everything(korvane)
        if check_every_item(home, RESTORED_FILES) != ITEMS:
            raise Failure("not every item reached the Trash")
        korvane.press("Restore History")
        korvane.press("Select All")
        korvane.press(f"Try Restoring {ITEMS} Selected Items")
        kill_after_first_return(korvane, home)
        trashed = check_every_item(home, RESTORED_FILES)
        if not journals(home):
            raise Failure("the restore ended before it was killed")

        korvane = Korvane(desktop, executable, home, next_zone)
        recorded = recorded_count(korvane, "Restore")
        if recorded != ITEMS - trashed:
            raise Failure(f"the history says {recorded} items came back, {ITEMS - trashed} are in their place")
        quit_without_journals(korvane, home)
        # The records of those that came back went with them.
        if check_every_item(home, RESTORED_FILES) != trashed or \
                len(list((pathlib.Path(home) / ".local/share/Trash/info").iterdir())) != trashed:
            raise Failure("the Trash holds records of items that are back in their place")
    finally:
        shutil.rmtree(home, ignore_errors=True)


def main(executable):
    desktop = Desktop(window_manager=True)
    try:
        killed_cleanup(desktop, executable, unsaid_last_move=False, next_zone=WEST)
        killed_cleanup(desktop, executable, unsaid_last_move=True, next_zone=EAST)
        killed_restore(desktop, executable, next_zone=EAST)
    finally:
        desktop.close()


if __name__ == "__main__":
    run_test(main)

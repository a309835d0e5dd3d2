"""A cleanup of many files, and the program killed with SIGKILL while it runs. Every item is then whole, either
in its place or in the Trash with its record, and the next launch shows the run in the history as cancelled,
with as many items as reached the Trash.

Run inside `dbus-run-session`: killed_road.py KORVANE_EXECUTABLE"""

import os
import pathlib
import re
import shutil
import signal
import tempfile
import time
import urllib.parse

from korvane_desktop import Desktop, Failure, Korvane, make_cache_home, move_every_candidate, quit_cleanly, run_test, \
    wait_until, write_settings

# Each item is a folder of many files, so that checking it again takes long enough to be caught halfway.
ITEMS, FILES = 8, 3000
ROW = re.compile(r"^Clean, Cleanup dashboard, .*, (\d+) succeeded, 0 failed, .*, cancelled$")


def start_cleanup(korvane):
    korvane.press("Cleanup Review")
    korvane.press("Start New Scan")
    korvane.find("Move Selected to Trash", timeout=60)
    count = move_every_candidate(korvane)
    if count != ITEMS:
        raise Failure(f"expected {ITEMS} candidates, found {count}")


def kill_after_first_move(korvane, home):
    info = pathlib.Path(home) / ".local/share/Trash/info"
    deadline = time.monotonic() + 60
    while not (info.is_dir() and any(info.iterdir())):
        if time.monotonic() > deadline:
            raise Failure("nothing reached the Trash")
    os.kill(korvane.process.pid, signal.SIGKILL)
    korvane.process.wait()


def check_every_item(home):
    """Each item whole in one place; gives how many are in the Trash."""
    trash = pathlib.Path(home) / ".local/share/Trash"
    trashed = 0
    for index in range(ITEMS):
        original = pathlib.Path(home) / ".cache" / f"app{index}"
        moved = trash / "files" / original.name
        if original.exists() == moved.exists():
            raise Failure(f"{original.name} is in {'both places' if original.exists() else 'neither place'}")
        place = original if original.exists() else moved
        if len(list(place.iterdir())) != FILES:
            raise Failure(f"{place} lost files")
        if moved.exists():
            trashed += 1
            record = (trash / "info" / f"{original.name}.trashinfo").read_text()
            if f"Path={urllib.parse.quote(str(original))}\n" not in record:
                raise Failure(f"the Trash record of {original.name} does not name its place:\n{record}")
    return trashed


def main(executable):
    home = tempfile.mkdtemp(prefix="korvane-home-")
    make_cache_home(home, {f"app{i}/f{j}": 1 for i in range(ITEMS) for j in range(FILES)})
    write_settings(home, {"korvane.macOnboardingCompleted.v1": "true"})
    desktop = Desktop(window_manager=True)
    try:
        korvane = Korvane(desktop, executable, home)
        start_cleanup(korvane)
        kill_after_first_move(korvane, home)
        trashed = check_every_item(home)
        if trashed == ITEMS:
            raise Failure("the cleanup ended before it was killed")

        korvane = Korvane(desktop, executable, home)
        korvane.press("Restore History")
        row = wait_until(lambda: next((m for n in korvane.all() if (m := ROW.match(n.name or ""))), None),
                         what="the killed run in the history")
        # Items move one at a time, and the journal hears of each just after its move: a kill in between leaves
        # that one item in the Trash with its record, but not yet in the history.
        if not trashed - 1 <= int(row.group(1)) <= trashed:
            raise Failure(f"the history says {row.group(1)} items moved, the Trash holds {trashed}")
        quit_cleanly(korvane)
        if any(".unfinished-" in p.name for p in (pathlib.Path(home) / ".local/share/Korvane").iterdir()):
            raise Failure("the run was recorded, but its journal is still there")
    finally:
        desktop.close()
        shutil.rmtree(home, ignore_errors=True)


if __name__ == "__main__":
    run_test(main)

"""A restore from Restore History at 1024×700 with extra large text and at 1240×820 with large text, with room
for the history and with a data folder that takes the restore's journal and nothing more: the item comes back, and
what the restore did (the Last Restore card, or that the history could not take it) is drawn inside the window,
has the keyboard's focus, and is heard. Pressed by Space at one size and by the reader's press at the other.

Runs itself in a private mount namespace. Run inside `dbus-run-session`: restore_outcome_road.py KORVANE_EXECUTABLE"""

import os
import pathlib
import subprocess
import time

import pyatspi

from focus_road import sized_dashboard
from history_road import restore_boxes
from korvane_desktop import (Desktop, Failure, Korvane, clean_everything, make_cache_home, private_mounts,
                             quit_cleanly, run_test, scratch_folder, trash_names, wait_until, write_settings)
from listening_road import Reader
from unsaved_run_road import leave_room_for_one_file, shown_in_view

NOT_SAVED = "This operation could not be saved to the cleanup history: No space left on device"
LAST_RESTORE = "Last Restore"
BUTTON = "Try Restoring 1 Selected Item"


def focused(korvane):
    return next((n for n in korvane.all() if n.getState().contains(pyatspi.STATE_FOCUSED)), None)


def road(desktop, executable, reader, size, scale, full, by_key):
    what = f"{size[0]}×{size[1]} {scale}, history {'full' if full else 'with room'}"
    home = pathlib.Path(scratch_folder())
    make_cache_home(home, {"thumbnails/large/one.png": 300_000, "pip/http/wheel.bin": 500_000})
    write_settings(home, {"korvane.macOnboardingCompleted.v1": "true", "korvane.language": "en",
                          "korvane.textScale": scale})
    data = home / ".local/share/Korvane"
    data.mkdir(parents=True)
    subprocess.run(["mount", "-t", "tmpfs", "-o", "size=4m", "tmpfs", str(data)], check=True)
    try:
        korvane = Korvane(desktop, executable, home)
        sized_dashboard(desktop, size)
        clean_everything(korvane)
        korvane.press("Restore History")
        box = wait_until(lambda: next((b for b in restore_boxes(korvane) if korvane.is_enabled(b)), None),
                         what=f"{what}: an item that can be restored")
        korvane.activate(box)
        button = korvane.enabled(BUTTON)
        if full:
            leave_room_for_one_file(data)
        mark = reader.mark()
        if by_key:
            button.queryComponent().grabFocus()
            wait_until(lambda: korvane.is_focused(button), what=f"{what}: the focus on the restore button")
            desktop.keys("space")
        else:
            korvane.activate(button)
        wait_until(lambda: len(trash_names(home)) == 1, timeout=60, what=f"{what}: the item back from the Trash")
        outcome = NOT_SAVED if full else LAST_RESTORE
        try:
            wait_until(lambda: shown_in_view(korvane, outcome), timeout=20,
                       what=f"{what}: {outcome!r} drawn inside the window")
            # What has the focus is the outcome, or the button that was pressed, in view either way.
            wait_until(lambda: (lambda node: node is not None and (outcome in (node.name or "") or
                                                                   node.name == BUTTON))(focused(korvane)),
                       timeout=10, what=f"{what}: the focus on the outcome")
        except Failure as failure:
            desktop.screenshot(os.path.join(os.environ.get("KORVANE_ROAD_SHOTS", str(home)),
                                            f"restore-not-in-view-{size[0]}-{int(full)}.png"))
            node = focused(korvane)
            raise Failure(f"{failure}; the focus is on {node and node.name!r}") from None
        reader.settle()
        heard = [e for e in reader.since(mark) if outcome in (e.get("name") or "") + (e.get("value") or "")
                 and (e["type"].startswith("focus") or e["type"] == "object:state-changed:focused"
                      or e["type"].startswith("object:property-change"))]
        if not heard:
            raise Failure(f"{what}: the reader did not hear {outcome!r}")
        time.sleep(0.3)
        desktop.screenshot(os.path.join(os.environ.get("KORVANE_ROAD_SHOTS", str(home)),
                                        f"restore-{size[0]}-{'full' if full else 'room'}.png"))
        quit_cleanly(korvane)
    finally:
        subprocess.run(["umount", "-l", str(data)], capture_output=True)


def main(executable):
    desktop = Desktop(window_manager=True)
    try:
        reader = Reader(desktop)
        for size, scale, by_key in (((1024, 700), "extraLarge", True), ((1240, 820), "large", False)):
            for full in (False, True):
                road(desktop, executable, reader, size, scale, full, by_key)
        reader.process.terminate()
    finally:
        desktop.close()


if __name__ == "__main__":
    private_mounts()
    run_test(main)

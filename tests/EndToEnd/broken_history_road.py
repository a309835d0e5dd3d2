"""The history file breaks while the window runs, after one cleanup: cut to half, padded past 1 MiB, replaced by a
folder, or by a link to /dev/null. The next cleanup keeps the old file aside and begins a new one: at 1024×700 with
extra large text the page says so in view and the reader hears it, Restore History lists the one new run and its
integrity line says where the old file lies. Or a killed cleanup or restore leaves a journal beside the history
whose first line has a changed byte, or is gone. Each of the next two launches, at 1024×700 with extra large text
and at 1920×1080, says in view and aloud what lies aside, as the run it was, and the integrity line says where it
lies, never that no entry was changed.

Run inside `dbus-run-session`: broken_history_road.py KORVANE_EXECUTABLE"""

import json
import os
import re
import uuid

from focus_road import sized_dashboard
from history_road import history_rows, integrity, log_path
from korvane_desktop import (Desktop, Failure, Korvane, clean_everything, make_cache_home, quit_cleanly, run_test,
                             scratch_folder, wait_until, write_settings)
from listening_road import Reader
from unsaved_run_road import shown_in_view

SIZE = (1024, 700)
SAVED_ANEW = "This operation was saved in a new cleanup history, because the earlier history file could not be read."
KEPT_ASIDE = "Record integrity: an earlier cleanup history file could not be read, and was kept aside."
INTACT = "no entry was changed or removed"
# Each launch at one of these.
LAUNCHES = ((1024, 700), (1920, 1080))


def cut_to_half(log):
    text = log.read_bytes()
    log.write_bytes(text[:len(text) // 2])


def padded(log):
    with open(log, "ab") as stream:
        stream.write(b" " * ((1 << 20) + 1))


def folder(log):
    log.unlink()
    log.mkdir()
    (log / "inside").write_text("not a history")


def null_link(log):
    log.unlink()
    log.symlink_to("/dev/null")


BREAKS = (("cut to half", cut_to_half, "undecodable"), ("padded past 1 MiB", padded, "oversized"),
          ("a folder", folder, "unreadable"), ("a link to /dev/null", null_link, "unreadable"))


def journal_of(home, operation, damage):
    """The journal that a run killed midway leaves, damaged: what a launch cannot read, and keeps aside."""
    log = log_path(home)
    entry = {"id": str(uuid.uuid4()).upper(), "occurredAt": 800000000, "operation": operation,
             "source": "cleanupDashboard", "requestedItemCount": 2, "requestedBytes": 20, "succeededItemCount": 0,
             "failedItemCount": 0, "affectedBytes": 0, "wasCancelled": False, "samplePaths": [],
             "failureReasons": [], "cleanedItems": []}
    lines = [json.dumps(entry, separators=(",", ":")), " " * 200]
    for name in ("one", "two"):
        item = {"candidate": {"id": f"userCaches:{name}", "url": f"file://{home}/.cache/{name}", "displayName": name,
                              "category": "userCaches", "sizeBytes": 10}}
        if operation == "restore":
            item["destinationURL"] = f"file://{home}/.local/share/Trash/files/{name}"
        lines.append(json.dumps({"requested": item}, separators=(",", ":")))
    journal = log.with_name(f"{log.name}.unfinished-{entry['id']}")
    journal.write_text(damage(lines))
    return journal


def changed_byte(lines):
    return "\n".join(["#" + lines[0][1:]] + lines[1:]) + "\n"


def without_first_line(lines):
    return "\n".join(lines[1:]) + "\n"


JOURNALS = (("cleanup", "clean", changed_byte), ("cleanup", "clean", without_first_line),
            ("restore", "restore", changed_byte), ("restore", "restore", without_first_line))


def each_launch_says(desktop, executable, reader, home, what, said, aside):
    """Two launches in a row, one at each size: each says in view and aloud what lies at `aside`, and the history's
    integrity line says it too."""
    for size in LAUNCHES:
        where = f"{what}, a launch at {size[0]}×{size[1]}"
        mark = reader.mark()
        korvane = Korvane(desktop, executable, home)
        sized_dashboard(desktop, size)
        try:
            shown = wait_until(lambda: shown_in_view(korvane, said), timeout=20, what=f"{where}: {said!r} in view")
        except Failure:
            desktop.screenshot(os.path.join(os.environ.get("KORVANE_ROAD_SHOTS", home), "aside-not-in-view.png"))
            raise
        if str(aside) not in shown.name:
            raise Failure(f"{where}: the launch does not say where it lies: {shown.name!r}")
        reader.wait(mark, f"{where}: the reader to hear it",
                    lambda e: said in (e.get("name") or "") + (e.get("value") or ""))
        desktop.screenshot(os.path.join(os.environ.get("KORVANE_ROAD_SHOTS", home),
                                        f"aside-{re.sub('[^a-z0-9]+', '-', what)}-{size[0]}.png"))
        korvane.press("OK")
        korvane.press("Restore History")
        wait_until(lambda: len(history_rows(korvane)) == 1, what=f"{where}: the one run on record")
        line = integrity(korvane)
        if str(aside) not in line or INTACT in line:
            raise Failure(f"{where}: the integrity line reads {line!r}, not that {aside} lies aside")
        quit_cleanly(korvane)


def journal_road(desktop, executable, reader, kind, operation, damage):
    what = f"a {kind} journal {damage.__name__.replace('_', ' ')}"
    home = scratch_folder("korvane-home-")
    make_cache_home(home, {"thumbnails/large/one.png": 300_000})
    write_settings(home, {"korvane.macOnboardingCompleted.v1": "true", "korvane.textScale": "extraLarge"})
    korvane = Korvane(desktop, executable, home)
    sized_dashboard(desktop, LAUNCHES[0])
    clean_everything(korvane)
    log = log_path(home)
    wait_until(lambda: log.is_file() and b"thumbnails" in log.read_bytes(), what="the first run on record")
    quit_cleanly(korvane)

    journal = journal_of(home, operation, damage)
    # The first launch keeps it aside under a name that it gives; the path said begins with the journal's.
    each_launch_says(desktop, executable, reader, home, what,
                     f"The record of an interrupted {kind} could not be read, and was kept aside.", journal)
    if journal.exists() or not list(log.parent.glob(f"{journal.name}.undecodable-*")):
        raise Failure(f"{what}: the journal was not kept aside")


def kept_aside_line(korvane, what, aside):
    line = integrity(korvane)
    if not line.startswith(KEPT_ASIDE) or str(aside) not in line or INTACT in line:
        raise Failure(f"{what}: the integrity line reads {line!r}, not that {aside} was kept aside")


def road(desktop, executable, reader, name, breaking, reason):
    what = f"the history {name}"
    home = scratch_folder("korvane-home-")
    make_cache_home(home, {"thumbnails/large/one.png": 300_000})
    write_settings(home, {"korvane.macOnboardingCompleted.v1": "true", "korvane.textScale": "extraLarge"})
    korvane = Korvane(desktop, executable, home)
    sized_dashboard(desktop, SIZE)
    clean_everything(korvane)
    log = log_path(home)
    wait_until(lambda: log.is_file() and b"thumbnails" in log.read_bytes(), what="the first run on record")

    breaking(log)
    make_cache_home(home, {"pip/http/wheel.bin": 500_000})
    mark = reader.mark()
    clean_everything(korvane)
    folder_of_log = log.parent
    aside = wait_until(lambda: next(iter(folder_of_log.glob(f"{log.name}.{reason}-*")), None),
                       what=f"the broken history kept aside as {reason}")
    try:
        wait_until(lambda: shown_in_view(korvane, SAVED_ANEW), timeout=20,
                   what=f"{what}: the page to say in view that the run began a new history")
    except Failure:
        desktop.screenshot(os.path.join(os.environ.get("KORVANE_ROAD_SHOTS", home), "kept-aside-not-in-view.png"))
        said = [n.name for n in korvane.all() if "cleanup history" in (n.name or "")]
        raise Failure(f"{what}: the page does not say in view that the old history was kept aside; it says {said}")
    if str(aside) not in shown_in_view(korvane, SAVED_ANEW).name:
        raise Failure(f"{what}: the page does not say where the old history lies")
    if not [e for e in reader.since(mark) if SAVED_ANEW in (e.get("name") or "") + (e.get("value") or "")]:
        raise Failure(f"{what}: the reader did not hear that the old history was kept aside")
    desktop.screenshot(os.path.join(os.environ.get("KORVANE_ROAD_SHOTS", home),
                                    f"kept-aside-{reason}-saved.png"))

    korvane.press("Restore History")
    wait_until(lambda: len(history_rows(korvane)) == 1, what=f"{what}: the one run of the new history")
    kept_aside_line(korvane, what, aside)
    desktop.screenshot(os.path.join(os.environ.get("KORVANE_ROAD_SHOTS", home),
                                    f"kept-aside-{reason}-history.png"))
    quit_cleanly(korvane)

    each_launch_says(desktop, executable, reader, home, what, KEPT_ASIDE, aside)


def main(executable):
    desktop = Desktop(window_manager=True)
    try:
        reader = Reader(desktop)
        for name, breaking, reason in BREAKS:
            road(desktop, executable, reader, name, breaking, reason)
        for kind, operation, damage in JOURNALS:
            journal_road(desktop, executable, reader, kind, operation, damage)
        reader.process.terminate()
    finally:
        desktop.close()


if __name__ == "__main__":
    run_test(main)

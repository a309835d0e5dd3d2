"""Moves from Large Files, Duplicates and Downloads while the data folder can take the run's journal and nothing
more, so that the history cannot be written once the items are in the Trash: at 1240×820 with large text and at
1024×700 with extra large text, each page says where the user is looking what the move did and that the run is
not on record, the reader hears it, and Restore History marks each such run as not saved.

Runs itself in a private mount namespace. Run inside `dbus-run-session`: unsaved_run_road.py KORVANE_EXECUTABLE"""

import os
import pathlib
import subprocess
import time

import pyatspi

from focus_road import inside, sized_dashboard
from korvane_desktop import (Desktop, Failure, Korvane, private_mounts, quit_cleanly, run_test, scratch_folder,
                             trash_names, wait_until, write_settings)
from listening_road import Reader

MIB = 1 << 20
NOT_SAVED = "This operation could not be saved to the cleanup history: No space left on device"
UNSAVED_ROW = ", Not saved to the cleanup history yet"
UNSAVED_NOTE = " · Not saved to the cleanup history yet"
LARGE = ("film-1.bin", "film-2.bin")
COPIES = ("Documents/holiday.bin", "Pictures/holiday.bin", "Desktop/holiday.bin")
DOWNLOADS = ("notes-1.txt", "notes-2.txt", "notes-3.txt")
# Each page: its section, how its boxes read, how many it moves, its move button and its confirmation.
PAGES = (
    ("Large Files", lambda name: name.split(", ")[0] in LARGE, len(LARGE), "Move Selected to Trash",
     "Move selected items to Trash?"),
    ("Duplicates", lambda name: name.startswith("holiday.bin, ") and name.endswith("Extra copy"), len(COPIES) - 1,
     "Move selected extras to Trash", "Move selected duplicate extras to Trash?"),
    ("Downloads", lambda name: name.split(", ")[0] in DOWNLOADS, len(DOWNLOADS), "Move Selected to Trash",
     "Move selected items to Trash?"),
)


def make_home():
    home = pathlib.Path(scratch_folder())
    old = time.time() - 3 * 86400
    for name in LARGE:
        path = home / "Documents" / name
        path.parent.mkdir(parents=True, exist_ok=True)
        with open(path, "wb") as stream:
            # Counted by its blocks; a start of its own keeps them from being copies of each other.
            os.posix_fallocate(stream.fileno(), 0, 110 * MIB)
            stream.write(os.urandom(4096))
    for relative in COPIES:
        path = home / relative
        path.parent.mkdir(parents=True, exist_ok=True)
        path.write_bytes(b"h" * (20 * MIB))
    for name in DOWNLOADS:
        path = home / "Downloads" / name
        path.parent.mkdir(parents=True, exist_ok=True)
        path.write_text(name)
    for path in home.rglob("*"):
        if path.is_file():
            os.utime(path, (old, old))
    (home / ".local/share/Korvane").mkdir(parents=True)
    return home


def leave_room_for_one_file(data):
    """The data folder takes one more file, the run's journal, and not the history's new copy of itself."""
    stats = os.statvfs(data)
    used = stats.f_files - stats.f_ffree
    subprocess.run(["mount", "-o", f"remount,nr_inodes={used + 1}", str(data)], check=True)


def window_box(korvane):
    box = korvane.find("Korvane", "frame").queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    return [box.x, box.y, box.width, box.height]


def shown_in_view(korvane, text):
    """The object that shows `text`, once it is drawn whole within the window."""
    window = window_box(korvane)

    def drawn():
        for node in korvane.all():
            try:
                if text not in (node.name or "") or node.getRoleName() == "alert":
                    continue
                box = node.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
                if node.getState().contains(pyatspi.STATE_VISIBLE) and \
                        inside([box.x, box.y, box.width, box.height], window):
                    return node
            except Exception:
                continue
        return None
    return drawn()


def move_from(korvane, reader, data, page, what):
    section, reads, count, move, confirmation = page
    korvane.open_section(section)
    if korvane.has("Start Insight Scan", "push button"):
        korvane.press("Start Insight Scan")

    def boxes():
        found = [b for b in korvane.all(role="check box") if korvane.is_enabled(b) and reads(b.name or "")]
        return found if len(found) == count else None

    try:
        found = wait_until(boxes, timeout=120, what=f"a box for each item on {section}")
    except Failure:
        raise Failure(f"{what}: {section} shows {[b.name for b in korvane.all(role='check box')]}\n"
                      f"{korvane.output()[-2000:]}")
    for box in found:
        if not korvane.is_checked(box):
            korvane.activate(box)
    wait_until(lambda: all(korvane.is_checked(b) for b in found), what=f"every item ticked on {section}")
    before = len(korvane.all(move, "push button"))
    korvane.press(move)
    korvane.find(confirmation)
    button = wait_until(lambda: (lambda buttons: buttons[-1] if len(buttons) > before and
                                 korvane.is_enabled(buttons[-1]) else None)(korvane.all(move, "push button")),
                        what="the confirmation's move button")
    trashed = len(trash_names(korvane.home))
    leave_room_for_one_file(data)
    mark = reader.mark()
    korvane.activate(button)
    wait_until(lambda: len(trash_names(korvane.home)) == trashed + count, timeout=60,
               what=f"{section}'s items in the Trash")
    try:
        wait_until(lambda: shown_in_view(korvane, NOT_SAVED), timeout=30,
                   what=f"{section} to say in view that the run is not on record")
    except Failure:
        korvane.desktop.screenshot(os.path.join(os.environ.get("KORVANE_ROAD_SHOTS", str(korvane.home)),
                                                "unsaved-not-in-view.png"))
        said = [n.name for n in korvane.all() if "could not be saved" in (n.name or "")]
        raise Failure(f"{what}: {section} does not say in view that the run is not on record; it says {said}")
    if not shown_in_view(korvane, f"{count} moved to Trash, 0 failed{UNSAVED_NOTE}"):
        raise Failure(f"{what}: {section} does not say in view what the move did, and that it is not on record")
    heard = [e for e in reader.since(mark) if NOT_SAVED in (e.get("name") or "") + (e.get("value") or "")]
    if not heard:
        raise Failure(f"{what}: the reader did not hear that the run from {section} is not on record")


def road(desktop, executable, size, scale):
    what = f"{size[0]}×{size[1]} {scale}"
    home = make_home()
    data = home / ".local/share/Korvane"
    write_settings(home, {"korvane.macOnboardingCompleted.v1": "true", "korvane.language": "en",
                          "korvane.textScale": scale})
    subprocess.run(["mount", "-t", "tmpfs", "-o", "size=4m", "tmpfs", str(data)], check=True)
    try:
        reader = Reader(desktop)
        korvane = Korvane(desktop, executable, home)
        sized_dashboard(desktop, size)
        for page in PAGES:
            move_from(korvane, reader, data, page, what)
            time.sleep(0.5)
            desktop.screenshot(os.path.join(os.environ.get("KORVANE_ROAD_SHOTS", str(home)),
                                            f"unsaved-{page[0].replace(' ', '-').lower()}-{size[0]}.png"))
        korvane.press("Restore History")
        rows = wait_until(lambda: (lambda r: r if len(r) == len(PAGES) else None)(
            [n for n in korvane.all() if (n.name or "").endswith(UNSAVED_ROW)]), what="the runs marked not saved")
        if any("Cleanup dashboard" in (n.name or "") for n in rows):
            raise Failure(f"{what}: Restore History marks {[n.name for n in rows]}")
        quit_cleanly(korvane)
        reader.process.terminate()
    finally:
        subprocess.run(["umount", "-l", str(data)], capture_output=True)


def main(executable):
    desktop = Desktop(window_manager=True)
    try:
        road(desktop, executable, (1240, 820), "large")
        road(desktop, executable, (1024, 700), "extraLarge")
    finally:
        desktop.close()


if __name__ == "__main__":
    private_mounts()
    run_test(main)

"""A confirmed cleanup on a home whose data folder fills up, or turns read-only, at the moment of confirming;
one whose data folder fills up once the run has begun, so that its journal fails midway and the next launch
is in another time zone; a home on a small volume of its own at 1024×700 with extra large text, filled at the
confirmation or a third of the way through a run of many items, where the outcome opens in view, and is heard,
with how many moved and that the run is not on record; an Undo after the data folder turned read-only; and a cleanup on a home whose data folder is read-only from
the start, so that the history lives in the temporary fallback and the items go to a Trash on their own
volume. After a restart, every item is in its place, or in the
Trash and counted in the history; and where nothing could be recorded, the page said so and nothing moved.

Runs itself in a private mount namespace. Run inside `dbus-run-session`: full_disk_road.py KORVANE_EXECUTABLE"""

import os
import pathlib
import re
import shutil
import subprocess
import tempfile
import threading
import time

import pyatspi

from focus_road import sized_dashboard
from korvane_desktop import Desktop, Failure, Korvane, confirmation_move_button, make_cache_home, \
    move_a_fresh_scan, private_mounts, quit_cleanly, run_test, wait_until, write_settings
from listening_road import Reader
from unsaved_run_road import shown_in_view, window_box

ITEMS = 4
REFUSAL = "Nothing was moved to the Trash, because the cleanup history could not be written"
UNDO_REFUSAL = "Nothing was restored, because the cleanup history could not be written"
RECORDED = re.compile(r"^Clean, Cleanup dashboard, .*, (\d+) succeeded, 0 failed")
STOPPED = "The cleanup stopped. What was moved to the Trash so far stays recorded; the rest was not moved, " \
          "because the cleanup history could not be written"
ENDED = re.compile(r"^Clean, Cleanup dashboard, .*, (\d+) succeeded, (\d+) failed, (.*)$")
FAILED = "Some items could not be cleaned"
NOT_ON_RECORD = re.compile(r"^(\d+) moved to Trash, (\d+) failed · Not saved to the cleanup history yet$")
PAGE = 4096
# Folders of many files, so that checking each again takes long enough for the disk to fill in between.
MIDWAY_ITEMS, MIDWAY_FILES = 6, 2000


def mount(*arguments):
    subprocess.run(["mount", *arguments], check=True)


def make_home(root):
    home = pathlib.Path(tempfile.mkdtemp(prefix="korvane-home-", dir=root))
    make_cache_home(home, {f"app{i}/f": 8192 for i in range(ITEMS)})
    write_settings(home, {"korvane.macOnboardingCompleted.v1": "true"})
    (home / ".local/share/Korvane").mkdir(parents=True)
    return home


def items_of(home):
    return [home / ".cache" / f"app{index}" for index in range(ITEMS)]


def trashed(trash):
    files = trash / "files"
    return sorted(p.name for p in files.iterdir()) if files.is_dir() else []


def check_every_item(home, trash, recorded):
    """Each item in its place, or in the Trash and among the `recorded`."""
    names = trashed(trash)
    for item in items_of(home):
        if item.exists() == (item.name in names):
            raise Failure(f"{item.name} is in {'both places' if item.exists() else 'neither place'}")
    if len(names) != recorded:
        raise Failure(f"the Trash holds {names}, the history counts {recorded} moved")


def recorded_moves(korvane):
    """How many moves the history counts; a history without a cleanup shows none within a few seconds."""
    korvane.press("Restore History")
    try:
        rows = wait_until(lambda: [m for n in korvane.all() if (m := RECORDED.match(n.name or ""))], timeout=8,
                          what="a cleanup in the history")
    except Failure:
        return 0
    return sum(int(m.group(1)) for m in rows)


def refused(desktop, executable, root, name, fault):
    """The data folder, a small volume of its own, fails at the moment of confirming."""
    home = make_home(root)
    data = home / ".local/share/Korvane"
    mount("-t", "tmpfs", "-o", "size=256k", "tmpfs", str(data))
    try:
        korvane = Korvane(desktop, executable, home, {"TMPDIR": str(root)})
        move_a_fresh_scan(korvane, lambda: fault(data))
        # Where the button was pressed: the cleanup page still lists the candidates.
        wait_until(lambda: any(REFUSAL in (n.name or "") for n in korvane.all()), timeout=30,
                   what=f"the page to say why nothing moved ({name})")
        if not korvane.has("Move Selected to Trash", "push button"):
            raise Failure(f"the candidates left the page ({name})")
        time.sleep(0.5)
        desktop.screenshot(os.path.join(os.environ.get("KORVANE_ROAD_SHOTS", str(root)), f"refused-{name}.png"))
        quit_cleanly(korvane)
        while subprocess.run(["umount", "-l", str(data)], capture_output=True).returncode == 0:
            pass

        korvane = Korvane(desktop, executable, home, {"TMPDIR": str(root)})
        check_every_item(home, home / ".local/share/Trash", recorded_moves(korvane))
        if trashed(home / ".local/share/Trash"):
            raise Failure(f"items moved although nothing could be recorded ({name})")
        quit_cleanly(korvane)
    finally:
        subprocess.run(["umount", "-l", str(data)], capture_output=True)
        shutil.rmtree(home, ignore_errors=True)


def said_nothing_came_back(desktop, korvane, trash, root, page, shot):
    """The page says why a restore put nothing back, and every item is still in the Trash."""
    wait_until(lambda: any(UNDO_REFUSAL in (n.name or "") for n in korvane.all()), timeout=30,
               what=f"{page} to say why nothing came back")
    time.sleep(0.5)
    desktop.screenshot(os.path.join(os.environ.get("KORVANE_ROAD_SHOTS", str(root)), f"{shot}.png"))
    if len(trashed(trash)) != ITEMS:
        raise Failure(f"items left the Trash although nothing could be recorded: {trashed(trash)}")


def undo_refused(desktop, executable, root):
    """The data folder turns read-only after the cleanup; Undo then puts nothing back, and says so."""
    home = make_home(root)
    data = home / ".local/share/Korvane"
    trash = home / ".local/share/Trash"
    try:
        korvane = Korvane(desktop, executable, home, {"TMPDIR": str(root)})
        move_a_fresh_scan(korvane)
        korvane.find("Undo", timeout=60)
        read_only(data)
        korvane.press("Undo")
        said_nothing_came_back(desktop, korvane, trash, root, "the result page", "undo-refused")

        # The restore history says it under its own button, once that button was pressed.
        korvane.press("Restore History")
        korvane.press("Select All")
        if any(UNDO_REFUSAL in (n.name or "") for n in korvane.all()):
            raise Failure("the restore history told of a restore that was not asked for there")
        korvane.activate(wait_until(lambda: next((b for b in korvane.all(role="push button")
                                                  if (b.name or "").startswith("Try Restoring")
                                                  and korvane.is_enabled(b)), None), what="the restore button"))
        said_nothing_came_back(desktop, korvane, trash, root, "the restore history", "history-refused")
        quit_cleanly(korvane)
        subprocess.run(["umount", "-l", str(data)], check=True)

        korvane = Korvane(desktop, executable, home, {"TMPDIR": str(root)})
        check_every_item(home, trash, recorded_moves(korvane))
        quit_cleanly(korvane)
    finally:
        subprocess.run(["umount", "-l", str(data)], capture_output=True)
        shutil.rmtree(home, ignore_errors=True)


def journal_of(data):
    return next((p for p in data.iterdir() if ".unfinished-" in p.name), None)


def fill_once_journaled(data):
    """Fills the volume as soon as the run's journal is there, from a thread of its own; gives that thread."""
    def watch():
        deadline = time.monotonic() + 60
        while journal_of(data) is None and time.monotonic() < deadline:
            pass
        fill(data)
    thread = threading.Thread(target=watch)
    thread.start()
    return thread


def moved_lines(journal):
    """How many moves the journal holds a line of."""
    count = 0
    for line in journal.read_text(errors="replace").splitlines():
        if line.startswith("{") and '"destinationURL"' in line and not line.startswith(('{"requested"', '{"failed"')):
            count += 1
    return count


def stopped_midway(desktop, executable, root):
    """The data folder fills up once the journal is begun: the run stops at the first line that cannot be
    written, the page says so, nothing moves after it unrecorded, and a launch in another zone counts it all."""
    home = pathlib.Path(tempfile.mkdtemp(prefix="korvane-home-", dir=root))
    make_cache_home(home, {f"app{i}/f{j}": 1 for i in range(MIDWAY_ITEMS) for j in range(MIDWAY_FILES)})
    write_settings(home, {"korvane.macOnboardingCompleted.v1": "true"})
    data = home / ".local/share/Korvane"
    data.mkdir(parents=True)
    trash = home / ".local/share/Trash"
    mount("-t", "tmpfs", "-o", "size=256k", "tmpfs", str(data))
    try:
        korvane = Korvane(desktop, executable, home, {"TMPDIR": str(root), "TZ": "UTC"})
        filling = []
        move_a_fresh_scan(korvane, lambda: filling.append(fill_once_journaled(data)))
        filling[0].join()
        wait_until(lambda: any(STOPPED in (n.name or "") for n in korvane.all()), timeout=60,
                   what="the page to say why the cleanup stopped")
        time.sleep(0.5)
        desktop.screenshot(os.path.join(os.environ.get("KORVANE_ROAD_SHOTS", str(root)), "stopped-midway.png"))
        quit_cleanly(korvane)
        names = trashed(trash)
        journal = journal_of(data)
        if journal is None:
            raise Failure("the journal went although the run's entry could not be saved")
        said = moved_lines(journal)
        # The line of the move just before the stop is the one that could not be written.
        if len(names) > said + 1 or len(names) == MIDWAY_ITEMS:
            raise Failure(f"{len(names)} items moved, the journal holds {said} moves: the run went on")
        (data / "filler").unlink()

        korvane = Korvane(desktop, executable, home, {"TMPDIR": str(root), "TZ": "Asia/Tokyo"})
        korvane.press("Restore History")
        row = wait_until(lambda: next((m for n in korvane.all() if (m := ENDED.match(n.name or ""))), None),
                         what="the stopped cleanup in the history")
        for item in (home / ".cache" / f"app{i}" for i in range(MIDWAY_ITEMS)):
            if item.exists() == (item.name in names):
                raise Failure(f"{item.name} is in {'both places' if item.exists() else 'neither place'}")
        succeeded, failed = int(row.group(1)), int(row.group(2))
        if (succeeded, failed) != (len(names), MIDWAY_ITEMS - len(names)) or row.group(3).endswith("cancelled"):
            raise Failure(f"the history says {row.group(0)!r}, the Trash holds {names}")
        quit_cleanly(korvane)
    finally:
        subprocess.run(["umount", "-l", str(data)], capture_output=True)
        shutil.rmtree(home, ignore_errors=True)


def fill(data):
    descriptor = os.open(data / "filler", os.O_WRONLY | os.O_CREAT, 0o600)
    try:
        while os.write(descriptor, b"\0" * 4096):
            pass
    except OSError:
        pass
    finally:
        os.close(descriptor)


def read_only(data):
    # The program holds its lock open for writing, so a read-only mount goes over the folder instead.
    mount("--bind", str(data), str(data))
    mount("-o", "remount,bind,ro", str(data))


def in_the_fallback(desktop, executable, root):
    """`~/.local/share` read-only from the start: the history goes to the temporary fallback, and the items
    to the Trash of their own volume, the home's. The next launch, with the data folder back, reads the
    fallback."""
    volume = pathlib.Path(tempfile.mkdtemp(prefix="korvane-volume-", dir=root))
    mount("-t", "tmpfs", "-o", "size=64m", "tmpfs", str(volume))
    home = make_home(volume)
    share = home / ".local/share"
    # A first launch: the data folder was never made, and now cannot be.
    (share / "Korvane").rmdir()
    try:
        mount("--bind", str(share), str(share))
        mount("-o", "remount,bind,ro", str(share))
        korvane = Korvane(desktop, executable, home, {"TMPDIR": str(root)})
        move_a_fresh_scan(korvane)
        try:
            korvane.find("Undo", timeout=60)
        finally:
            desktop.screenshot(os.path.join(os.environ.get("KORVANE_ROAD_SHOTS", str(root)), "fallback.png"))
        quit_cleanly(korvane)
        trash = volume / f".Trash-{os.geteuid()}"
        if len(trashed(trash)) != ITEMS:
            raise Failure(f"expected every item in {trash}, found {trashed(trash)}")
        subprocess.run(["umount", str(share)], check=True)

        korvane = Korvane(desktop, executable, home, {"TMPDIR": str(root)})
        check_every_item(home, trash, recorded_moves(korvane))
        quit_cleanly(korvane)
        if (home / ".local/share/Korvane/cleanup-audit-log.json").stat().st_size == 0:
            raise Failure("the data folder's log is empty")
    finally:
        subprocess.run(["umount", "-l", str(share)], capture_output=True)
        subprocess.run(["umount", "-l", str(volume)], capture_output=True)
        shutil.rmtree(volume, ignore_errors=True)


def fill_leaving(folder, pages):
    """Fills the volume of `folder`, then gives back `pages` of it."""
    fill(folder)
    filler = folder / "filler"
    os.truncate(filler, max(0, filler.stat().st_size - pages * PAGE))


def focused(korvane):
    return next((n for n in korvane.all() if n.getState().contains(pyatspi.STATE_FOCUSED)), None)


def opens_in_view(korvane, text):
    """The object that shows `text`, once its first line is drawn within the window; a long one may run on
    below."""
    window = window_box(korvane)
    for node in korvane.all():
        try:
            if text not in (node.name or "") or node.getRoleName() == "alert" or \
                    not node.getState().contains(pyatspi.STATE_VISIBLE):
                continue
            box = node.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
            if window[1] <= box.y and box.y + 20 <= window[1] + window[3] and window[0] <= box.x and \
                    box.x + box.width <= window[0] + window[2]:
                return node
        except Exception:
            continue
    return None


def outcome_on_a_full_home(desktop, executable, root, reader, count, files, midway, size, scale):
    """A home on a small volume of its own, filled at the confirmation, or left room for a third of the run, at
    `size` with `scale` text: the outcome's first line and that the run is not on record are in view."""
    what = f"{count} items on a full home{' stopped midway' if midway else ''} at {size[0]}×{size[1]} {scale}"
    home = pathlib.Path(tempfile.mkdtemp(prefix="korvane-home-", dir=root))
    mount("-t", "tmpfs", "-o", f"size={64 if midway else 4}m", "tmpfs", str(home))
    try:
        make_cache_home(home, {f"app{i}/f{j}": 1 for i in range(count) for j in range(files)})
        write_settings(home, {"korvane.macOnboardingCompleted.v1": "true", "korvane.language": "en",
                              "korvane.textScale": scale})
        korvane = Korvane(desktop, executable, home, {"TMPDIR": str(root)})
        sized_dashboard(desktop, size)
        mark = reader.mark()
        korvane.press("Cleanup Review")
        korvane.press("Start New Scan")
        # The list makes rows only for what is in view: its button ticks them all.
        korvane.press("Select Visible", timeout=60)
        wait_until(lambda: any((n.name or "").startswith(f"{count} selected") for n in korvane.all()),
                   what=f"{what}: every item ticked")
        button = confirmation_move_button(korvane)
        # Each record in the Trash takes a page: with room for a third of them, the rest fail, and the run stops
        # at the first line of its journal that finds no room.
        fill_leaving(home, count // 3 * 2 + 4 if midway else 2)
        korvane.activate(button)
        first = STOPPED if midway else FAILED
        shot = os.path.join(os.environ.get("KORVANE_ROAD_SHOTS", str(root)), f"full-home-{count}-{size[0]}.png")

        def lead():
            return next((m for n in korvane.all() if (m := NOT_ON_RECORD.match(n.name or ""))
                         and shown_in_view(korvane, m.group(0))), None)
        try:
            wait_until(lambda: opens_in_view(korvane, first), timeout=60, what=f"{what}: {first!r} in view")
            said = wait_until(lead, timeout=10, what=f"{what}: how many moved, and that the run is not on record, "
                                                     "in view")
        except Failure as failure:
            desktop.screenshot(shot)
            shown = [n.name for n in korvane.all() if first in (n.name or "")]
            raise Failure(f"{failure}; the page says {shown}") from None
        # The outcome takes the keyboard, as it opens with what the run came to.
        try:
            wait_until(lambda: (lambda node: node is not None and node.name == "Cleanup status" and
                                said.group(0) in (node.description or ""))(focused(korvane)),
                       timeout=10, what=f"{what}: the focus on the outcome")
        except Failure as failure:
            desktop.screenshot(shot)
            node = focused(korvane)
            raise Failure(f"{failure}; the focus is on {node and node.name!r}") from None
        moved = len(trashed(home / ".local/share/Trash"))
        if (int(said.group(1)), int(said.group(2))) != (moved, count - moved) or midway != (0 < moved < count):
            raise Failure(f"{what}: the page says {said.group(0)!r}, the Trash holds {moved}")
        reader.settle()
        heard = " ".join((e.get("name") or "") + (e.get("value") or "") for e in reader.since(mark))
        for text in (first, said.group(0)):
            if text not in heard:
                raise Failure(f"{what}: the reader did not hear {text!r}")
        time.sleep(0.5)
        desktop.screenshot(shot)
        quit_cleanly(korvane)
    finally:
        subprocess.run(["umount", "-l", str(home)], capture_output=True)
        shutil.rmtree(home, ignore_errors=True)


def main(executable):
    root = pathlib.Path(tempfile.mkdtemp(prefix="korvane-full-"))
    desktop = Desktop(1920, 1080, window_manager=True)
    try:
        reader = Reader(desktop)
        for size, scale in (((1024, 700), "extraLarge"), ((1920, 1080), "standard")):
            outcome_on_a_full_home(desktop, executable, root, reader, 5, 1, False, size, scale)
            outcome_on_a_full_home(desktop, executable, root, reader, 60, 150, True, size, scale)
        reader.process.terminate()
        refused(desktop, executable, root, "full", fill)
        refused(desktop, executable, root, "read-only", read_only)
        stopped_midway(desktop, executable, root)
        undo_refused(desktop, executable, root)
        in_the_fallback(desktop, executable, root)
    finally:
        desktop.close()
        shutil.rmtree(root, ignore_errors=True)


if __name__ == "__main__":
    private_mounts()
    run_test(main)

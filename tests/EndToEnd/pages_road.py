"""Every insight page after every other, on a machine that the road itself keeps busy: through the rail or its
More menu, through Live Dashboard, and after the list before was scrolled. Each page's files have names that
no other page lists, and a page may show none of another page's rows at any moment, nor lack its own once it
has settled. A list once kept the rows of the page before it, and a tick on one of them selected nothing.

Run inside `dbus-run-session`: pages_road.py KORVANE_EXECUTABLE"""

import os
import pathlib
import subprocess
import sys
import time

import pyatspi

from korvane_desktop import (Desktop, Failure, Korvane, quit_cleanly, run_test, scratch_folder, wait_until,
                             write_settings)

MIB = 1 << 20
# The page's title in the rail, and the files that only it lists. Installers are found in every user folder,
# so they stay out of Downloads; the large file and the copies do too.
PAGES = {
    "Large Files": {"Documents/solitary-archive.bin": 110 * MIB},
    "Downloads": {f"Downloads/fetched-note-{n}.txt": 4096 + n for n in range(4)},
    "Duplicates": {"Documents/twin-footage.bin": 21 * MIB, "Pictures/twin-footage.bin": 21 * MIB},
    "Installer Review": {"Desktop/setup-helper.sh": 2048, "Desktop/bundle-tool.deb": 8192,
                         "Music/player-kit.AppImage": 16384},
    # It lists folders, never a file row of another page.
    "Storage Map": {},
}
NAMES = {page: {pathlib.PurePath(path).name for path in files} for page, files in PAGES.items()}
EVERY_NAME = set().union(*NAMES.values())
BUSY_SECONDS = 840


def make_files(home):
    old = time.time() - 3 * 86400
    twin = os.urandom(MIB)
    for files in PAGES.values():
        for relative, size in files.items():
            path = pathlib.Path(home) / relative
            path.parent.mkdir(parents=True, exist_ok=True)
            with open(path, "wb") as stream:
                if relative.endswith("twin-footage.bin"):
                    for _ in range(size // MIB):
                        stream.write(twin)
                elif size > 50 * MIB:
                    # Counted by its blocks, so they are taken without writing them.
                    os.posix_fallocate(stream.fileno(), 0, size)
                else:
                    stream.write(os.urandom(size))
            os.utime(path, (old, old))


def keep_busy():
    """One spinning process for each core, each ending by itself in case the road is killed."""
    spin = f"import time\nend = time.monotonic() + {BUSY_SECONDS}\nwhile time.monotonic() < end: pass\n"
    return [subprocess.Popen([sys.executable, "-c", spin]) for _ in range(os.cpu_count() or 4)]


def shown_rows(korvane):
    """The names of the fixture files that the pages' check boxes stand for, as a screen reader hears them."""
    names = set()
    for box in korvane.all(role="check box"):
        try:
            if not box.getState().contains(pyatspi.STATE_SHOWING):
                continue
        except Exception:
            continue
        name = (box.name or "").split(", ")[0]
        if name in EVERY_NAME:
            names.add(name)
    return names


def expect_own_rows(korvane, page, how, timeout=40.0):
    """Reads the page until its own rows are all there and have held for a moment; any row of another page,
    at any read, fails."""
    own = NAMES[page]
    deadline = time.monotonic() + timeout
    held = 0
    while True:
        rows = shown_rows(korvane)
        foreign = rows - own
        if foreign:
            raise Failure(f"{page} ({how}) shows rows of another page: {sorted(foreign)}; its own: "
                          f"{sorted(rows & own)}")
        held = held + 1 if rows == own else 0
        if held >= 5:
            return
        if time.monotonic() > deadline:
            raise Failure(f"{page} ({how}) shows {sorted(rows)}, not its own {sorted(own)}")
        time.sleep(0.1)


def scroll_list(korvane, desktop):
    """Turns the wheel over the page's content: a dozen clicks down."""
    window = korvane.find("Korvane", "frame")
    box = window.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    x, y = box.x + box.width // 3, box.y + box.height // 2
    subprocess.run(["xdotool", "mousemove", str(x), str(y)], env=desktop.env, check=True)
    for _ in range(12):
        subprocess.run(["xdotool", "click", "5"], env=desktop.env, check=True)
    time.sleep(0.3)


def tick_one(korvane, page):
    """A tick on one of the page's rows reads as ticked: a row kept from another page selected nothing."""
    if page == "Duplicates":
        return
    boxes = [b for b in korvane.all(role="check box") if (b.name or "").split(", ")[0] in NAMES[page]
             and korvane.is_enabled(b)]
    if not boxes:
        return
    korvane.activate(boxes[0])
    deadline = time.monotonic() + 20
    while not korvane.is_checked(boxes[0]):
        if time.monotonic() > deadline:
            raise Failure(f"a tick on {boxes[0].name!r} of {page} selected nothing")
        time.sleep(0.1)


def main(executable):
    home = scratch_folder()
    make_files(home)
    write_settings(home, {"korvane.macOnboardingCompleted.v1": "true", "korvane.language": "en"})
    busy = keep_busy()
    desktop = Desktop(1240, 820, window_manager=True)
    try:
        korvane = Korvane(desktop, executable, home)
        korvane.open_section("Large Files")
        korvane.press("Start Insight Scan")
        expect_own_rows(korvane, "Large Files", "after the scan", timeout=120)
        tick_one(korvane, "Large Files")
        pages = list(PAGES)
        walked = 0
        for before in pages:
            for after in pages:
                if after == before:
                    continue
                ways = ("directly", "through Live Dashboard", "after scrolling")
                if "Storage Map" in (before, after):
                    ways = ways[:1]
                for how in ways:
                    korvane.open_section(before)
                    expect_own_rows(korvane, before, f"before {after}")
                    if how == "after scrolling":
                        scroll_list(korvane, desktop)
                    if how == "through Live Dashboard":
                        korvane.open_section("Live Dashboard")
                        wait_until(lambda: not shown_rows(korvane), what="the home, without file rows")
                    korvane.open_section(after)
                    expect_own_rows(korvane, after, f"from {before}, {how}")
                    walked += 1
            tick_one(korvane, before)
        print(f"{walked} moves between {len(pages)} insight pages on {len(busy)} busy cores, each page with its "
              "own rows")
        quit_cleanly(korvane)
    finally:
        desktop.close()
        for process in busy:
            process.kill()
            process.wait()


if __name__ == "__main__":
    run_test(main)

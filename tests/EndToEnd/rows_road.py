"""Tab through long lists at 1024×700 with extra large text, where a list shows only a few of its rows: Restore
History with twelve moved items, Duplicates with six groups and Large Files with twenty files. Each round of Tab
meets every row once, in the list's order, and the next round the same; Shift+Tab meets them in the reverse
order; and Down moves the focus to the next row's control, which comes into view: in the review, Space and Down
tick every candidate.

Run inside `dbus-run-session`: rows_road.py KORVANE_EXECUTABLE"""

import os
import pathlib
import time

from focus_road import in_view, sized_dashboard
from korvane_desktop import (Desktop, Failure, Korvane, confirmation_move_button, make_cache_home, quit_cleanly,
                             run_test, scratch_folder, trash_names, wait_until, write_settings)
from listening_road import Reader, focus_events

SIZE = (1024, 700)
MIB = 1 << 20
CACHES = {f"app-{number:02}/data.bin": 100_000 + number * 1_000 for number in range(1, 13)}
OLD = time.time() - 40 * 86400


def make_groups(home, groups=6):
    """Pairs of identical 20 MiB files, each pair of its own bytes, in Documents and Downloads."""
    for number in range(1, groups + 1):
        block = bytes([number]) * MIB
        for folder in ("Documents", "Downloads"):
            path = pathlib.Path(home) / folder / f"copy-{number}.bin"
            path.parent.mkdir(parents=True, exist_ok=True)
            with open(path, "wb") as stream:
                for _ in range(20):
                    stream.write(block)
            os.utime(path, (OLD, OLD))


def make_large_files(home, files=20):
    """Files above the large-file size, of sizes apart so that none is compared with another. Their blocks are
    allocated, which is what the scan counts, and never written."""
    for number in range(1, files + 1):
        path = pathlib.Path(home) / "Videos" / f"film-{number:02}.mkv"
        path.parent.mkdir(parents=True, exist_ok=True)
        with open(path, "wb") as stream:
            os.posix_fallocate(stream.fileno(), 0, (100 + number) * MIB)
        os.utime(path, (OLD, OLD))


class Rounds:
    """Tab rounds, heard by a reader that listens: a fresh look at each stop would take a second."""

    def __init__(self, desktop, korvane, reader):
        self.desktop, self.korvane, self.reader = desktop, korvane, reader

    def focus(self):
        reading = self.korvane.focus_afresh()
        return reading, reading["focused"]

    def press(self, key):
        """The key, and the focus that the reader is told of after it."""
        mark = self.reader.mark()
        self.desktop.keys(key)
        event = self.reader.wait(mark, f"the focus after {key}",
                                 lambda e: bool(focus_events([e])) and not e.get("gone"), timeout=5)
        time.sleep(0.05)
        heard = [e for e in focus_events(self.reader.since(mark)) if not e.get("gone")]
        return heard[-1] if heard else event

    def round(self, row, first, page, key="Tab", limit=200, looked=True):
        """Presses `key` from the row `first` until the focus is back on it; the rows met, in order. With
        `looked`, each row's control must be in view as it takes the focus."""
        met = [first]
        for _ in range(limit):
            focus = self.press(key)
            name = row(focus)
            if name is None:
                continue
            if name == first:
                return met
            met.append(name)
            if looked:
                reading, seen = self.focus()
                fault = in_view(seen, reading) if seen else "not focused"
                if fault:
                    raise Failure(f"{page}: the row {name!r} at {seen and seen['extents']} is {fault}")
        raise Failure(f"{page}: {key} did not come back to {first!r} in {limit} presses: {met}")

    def check(self, row, wanted, page):
        """Two rounds of Tab and one of Shift+Tab from the first row, which the focus is on."""
        _, focus = self.focus()
        first = row(focus) if focus else None
        if first is None:
            raise Failure(f"{page}: the focus is not on a row but on {focus}")
        rounds = [self.round(row, first, page), self.round(row, first, page, looked=False)]
        for met in rounds:
            if len(met) != wanted or len(set(met)) != wanted:
                raise Failure(f"{page}: a round of Tab met {len(set(met))} of {wanted} rows: {met}")
        if rounds[0] != rounds[1]:
            raise Failure(f"{page}: the second round met the rows in another order: {rounds}")
        backwards = self.round(row, first, page, key="shift+Tab", looked=False)
        if backwards != [first] + list(reversed(rounds[0][1:])):
            raise Failure(f"{page}: Shift+Tab met {backwards}, not the reverse of {rounds[0]}")
        return rounds[0]

    def grab_first(self, row, what):
        """Puts the focus on the first row, as a reader's user moves to it."""
        nodes = [n for n in self.korvane.all() if self.korvane.is_enabled(n) and row({"name": n.name,
                                                                                     "role": n.getRoleName()})]
        if not nodes:
            raise Failure(f"no {what}")
        top = min(nodes, key=lambda n: n.queryComponent().getExtents(0).y)
        top.queryComponent().grabFocus()
        wait_until(lambda: (lambda f: f and row(f))(self.focus()[1]), what=f"the focus on {what}")


def candidate(focus):
    if focus.get("role") == "check box" and (focus.get("name") or "").startswith("Cleanup candidate "):
        return focus["name"].split(",")[0]
    return None


def restorable(focus):
    if focus.get("role") == "check box" and "Trash location" in (focus.get("name") or ""):
        return focus["name"].split(",")[0]
    return None


def extra_copy(focus):
    if focus.get("role") == "check box" and (focus.get("name") or "").endswith("Extra copy"):
        return focus["name"]
    return None


def large_file(focus):
    if focus.get("role") == "check box" and (focus.get("name") or "").startswith("film-"):
        return focus["name"].split(",")[0]
    return None


def main(executable):
    home = scratch_folder("korvane-home-")
    make_cache_home(home, CACHES)
    make_groups(home)
    make_large_files(home)
    write_settings(home, {"korvane.macOnboardingCompleted.v1": "true", "korvane.textScale": "extraLarge"})
    desktop = Desktop(window_manager=True)
    try:
        reader = Reader(desktop)
        korvane = Korvane(desktop, executable, home)
        sized_dashboard(desktop, SIZE)
        rounds = Rounds(desktop, korvane, reader)

        # The review's rows are made as they come into view: Space ticks each, and Down goes on to the next.
        korvane.press("Cleanup Review")
        korvane.press("Start New Scan")
        korvane.find("Move Selected to Trash", timeout=60)
        rounds.grab_first(candidate, "a candidate")
        ticked = []
        for _ in range(len(CACHES)):
            _, focus = rounds.focus()
            if not focus or not candidate(focus) or candidate(focus) in ticked:
                raise Failure(f"Down after {ticked} put the focus on {focus and focus['name']!r}")
            ticked.append(candidate(focus))
            desktop.keys("space", "Down")
        korvane.activate(confirmation_move_button(korvane))
        korvane.find("Undo", timeout=60)
        if len(trash_names(home)) != 12:
            raise Failure(f"expected twelve items in the Trash, found {trash_names(home)}")
        korvane.press("Restore History")
        wait_until(lambda: korvane.all(role="check box"), what="the moved items")
        rounds.grab_first(restorable, "a moved item")
        rounds.check(restorable, 12, "Restore History")
        if os.environ.get("KORVANE_ROWS_SHOT"):
            desktop.screenshot(os.environ["KORVANE_ROWS_SHOT"])

        korvane.open_section("Duplicates")
        korvane.press("Start Insight Scan")
        korvane.find("Duplicate group 1 · 2 copies", "heading", timeout=90)
        rounds.grab_first(extra_copy, "an extra copy")
        rounds.check(extra_copy, 6, "Duplicates")

        # The same scan found the large files.
        korvane.open_section("Large Files")
        korvane.find("Open details", "push button", timeout=90)
        rounds.grab_first(large_file, "a large file")
        met = rounds.check(large_file, 20, "Large Files")
        # Down goes to the next row's control, and the view follows it.
        desktop.keys("Down")
        reading, focus = rounds.focus()
        if not focus or large_file(focus) != met[1]:
            raise Failure(f"Down from {met[0]!r} put the focus on {focus and focus['name']!r}, not {met[1]!r}")
        desktop.keys("Up")
        _, focus = rounds.focus()
        if not focus or large_file(focus) != met[0]:
            raise Failure(f"Up went to {focus and focus['name']!r}, not back to {met[0]!r}")
        quit_cleanly(korvane)
    finally:
        desktop.close()


if __name__ == "__main__":
    run_test(main)

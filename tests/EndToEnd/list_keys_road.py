"""Home, End, PageUp and PageDown in every long list, at 1024×700 with extra large text and at 1240×820 with large
text: the review (flat and grouped), the items to restore, Large Files, Downloads, Duplicates, Storage Map, the
ignore list and the custom folders. From a row three below the first, Home puts the focus on the first row, in
the control of the same kind, and in view; End on the last row; PageDown on a row further on, in view, and
PageUp back on the first. Where the rows are ticked, Space then ticks the row that holds the focus, and only it.
In the review and Large Files, a focused row scrolled away by the wheel leaves the focus to its list, not to the
row that its item is made to show instead: Space ticks nothing, and Down and Up go on from that row.

Run inside `dbus-run-session`: list_keys_road.py KORVANE_EXECUTABLE"""

import base64
import json
import os
import pathlib
import time
import uuid

from focus_road import in_view, sized_dashboard
from korvane_desktop import (Desktop, Failure, Korvane, confirmation_move_button, make_cache_home, quit_cleanly,
                             run_test, scratch_folder, wait_until, write_settings)

MIB = 1 << 20
OLD = time.time() - 40 * 86400
CACHES = {f"app-{number:02}/data.bin": 100_000 + number * 1_000 for number in range(1, 61)}
SIZES = (((1024, 700), "extraLarge"), ((1240, 820), "large"))
USER_FOLDERS = ("Desktop", "Documents", "Downloads", "Music", "Pictures", "Public", "Templates", "Videos")
# Seconds from 2001 on, as the stored dates count them.
STORED_NOW = time.time() - 978_307_200


def allocated(path, size, first=None):
    """A file of `size` allocated bytes, never written but for its `first` byte."""
    path.parent.mkdir(parents=True, exist_ok=True)
    with open(path, "wb") as stream:
        os.posix_fallocate(stream.fileno(), 0, size)
        if first is not None:
            stream.write(bytes([first]))
    os.utime(path, (OLD, OLD))


def make_home(home):
    make_cache_home(home, CACHES, age_days=40)
    root = pathlib.Path(home)
    for folder in USER_FOLDERS:
        allocated(root / folder / "note.bin", 4096)
    for number in range(1, 21):
        allocated(root / "Videos" / f"film-{number:02}.mkv", (100 + number) * MIB)
    for number in range(1, 31):
        allocated(root / "Downloads" / f"setup-{number:02}.bin", MIB + number * 4096)
    # Twelve groups of two copies, each group of its own first byte and size.
    for number in range(1, 13):
        for folder in ("Documents", "Desktop"):
            allocated(root / folder / f"copy-{number:02}.bin", 20 * MIB + number * 4096, first=number)
    folders = []
    for number in range(1, 9):
        folder = root / "Projects" / f"client-{number:02}"
        folder.mkdir(parents=True)
        bookmark = b"1\0\0" + str(folder).encode()
        folders.append({"id": str(uuid.uuid4()).upper(), "displayName": folder.name, "createdAt": STORED_NOW,
                        "fallbackPath": str(folder), "bookmarkData": base64.b64encode(bookmark).decode()})
    ignored = [{"id": f"ignored-{number:02}", "displayName": f"ignored-{number:02}",
                "path": str(root / ".cache" / f"gone-{number:02}"), "category": "userLogs", "sizeBytes": 4096,
                "ignoredAt": STORED_NOW - number} for number in range(1, 21)]
    return {"korvane.customScanFolders.v1": json.dumps(folders), "korvane.cleanupIgnoreItems.v1": json.dumps(ignored)}


def write_all_settings(home, scale, stored):
    write_settings(home, {"korvane.macOnboardingCompleted.v1": "true", "korvane.textScale": scale, **stored})


def starting(prefix, role="check box"):
    return lambda focus: focus.get("role") == role and (focus.get("name") or "").startswith(prefix)


def with_name(name, role="push button"):
    return lambda focus: focus.get("role") == role and (focus.get("name") or "") == name


class Keys:
    def __init__(self, desktop, korvane, label):
        self.desktop, self.korvane, self.label = desktop, korvane, label

    def reading(self):
        """The focus once it holds: two looks alike."""
        last = None
        for _ in range(20):
            reading = self.korvane.focus_afresh()
            focus = reading["focused"]
            key = focus and (focus["name"], focus["role"], tuple(focus["path"]), tuple(focus["extents"]))
            if key is not None and key == last:
                return reading
            last = key
            time.sleep(0.15)
        raise Failure(f"{self.label}: the focus did not settle")

    def press(self, key):
        self.desktop.keys(key)
        time.sleep(0.25)
        return self.reading()

    def grab_first(self, row, what):
        """Puts the focus on the topmost row's control, as a reader's user moves to it."""
        nodes = wait_until(lambda: [n for n in self.korvane.all() if self.korvane.is_enabled(n) and
                                    row({"name": n.name, "role": n.getRoleName()})] or None,
                           timeout=60, what=what)
        top = min(nodes, key=lambda n: n.queryComponent().getExtents(0).y)
        top.queryComponent().grabFocus()
        wait_until(lambda: (lambda f: f and row(f))(self.korvane.focus_afresh()["focused"]),
                   what=f"the focus on {what}")

    def check(self, page, row, identity, space):
        """The four keys from the row three below the first, and Space where the rows are ticked."""
        what = f"{page} at {self.label}"

        def on_row(reading, after):
            focus = reading["focused"]
            if not focus or not row(focus):
                raise Failure(f"{what}: {after} put the focus on {focus and (focus['name'], focus['role'])}, "
                              "not on a row's control of the same kind")
            fault = in_view(focus, reading)
            if fault:
                raise Failure(f"{what}: after {after} the focused {focus['name']!r} at {focus['extents']} is {fault}")
            return identity(focus)

        def stays(key, at, after):
            again = on_row(self.press(key), f"{after}, then {key}")
            if again != at:
                raise Failure(f"{what}: {after} left the focus on {at}, which is not the end of the list: {key} "
                              f"goes on to {again}")

        on_row(self.reading(), "the first row")
        for _ in range(3):
            self.press("Down")
        home = on_row(self.press("Home"), "Down three times and Home")
        stays("Up", home, "Home")
        end = on_row(self.press("End"), "End")
        if end == home:
            raise Failure(f"{what}: End left the focus on the first row {home}")
        stays("Down", end, "End")
        again = on_row(self.press("Home"), "End and Home")
        if again != home:
            raise Failure(f"{what}: Home from the last row went to {again}, not to {home} as from the fourth")
        page_down = on_row(self.press("Next"), "PageDown")
        if page_down == home:
            raise Failure(f"{what}: PageDown from the first row left the focus there")
        # A page up is a view's height, as a page down is; rows of other heights can leave one row to go.
        back = page_down
        for times in range(1, 3):
            back = on_row(self.press("Prior"), f"PageDown and PageUp × {times}")
            if back == home:
                break
        if back != home:
            raise Failure(f"{what}: PageUp from {page_down}, twice, went to {back}, not back to the first row {home}")
        if not space:
            return
        last = on_row(self.press("End"), "Home and End")
        reading = self.press("space")
        on_row(reading, "End and Space")
        focus = reading["focused"]
        ticked = wait_until(lambda: [n for n in self.korvane.all(focus["name"], "check box")
                                     if self.korvane.is_checked(n)] or None, timeout=5,
                            what=f"{what}: {focus['name']!r} ticked by Space")
        if identity(focus) != last or not ticked:
            raise Failure(f"{what}: Space ticked {[n.name for n in ticked]}, with the focus on {focus['name']!r}, "
                          f"where End had put it on {last}")
        others = [n.name for n in self.korvane.all(role="check box") if self.korvane.is_checked(n) and
                  row({"name": n.name, "role": "check box"}) and n.name != focus["name"]]
        if others:
            raise Failure(f"{what}: Space on {focus['name']!r} also ticked {others}")
        # Ticked back, so that the next round begins as this one did.
        self.desktop.keys("space")
        wait_until(lambda: not any(self.korvane.is_checked(n) for n in self.korvane.all(focus["name"], "check box")),
                   timeout=5, what=f"{what}: {focus['name']!r} ticked off again")


def scrolled_away(keys, korvane, row, what):
    """From the third row, the wheel takes the list far down, and the focused row out of the view."""
    desktop = keys.desktop
    keys.press("Home")
    keys.press("Down")
    focus = keys.press("Down")["focused"]
    name = by_name(focus)
    x, y, width, height = focus["extents"]
    desktop.xdotool("mousemove", str(x + width // 2), str(y + height // 2), check=True)
    for _ in range(25):
        desktop.xdotool("click", "5", check=True)
    time.sleep(1.0)
    keys.press("space")
    time.sleep(0.5)
    ticked = [n.name for n in korvane.all(role="check box") if korvane.is_checked(n) and
              row({"name": n.name, "role": "check box"})]
    if ticked:
        raise Failure(f"{what}: Space with {name!r} scrolled away ticked {ticked}")
    for key, moved in (("Down", True), ("Up", False)):
        reading = keys.press(key)
        focus = reading["focused"]
        if not focus or not row(focus) or in_view(focus, reading):
            raise Failure(f"{what}: {key} with {name!r} scrolled away put the focus on "
                          f"{focus and focus['name']!r}, {focus and in_view(focus, reading)}")
        if (by_name(focus) != name) != moved:
            raise Failure(f"{what}: {key} with {name!r} scrolled away went to {by_name(focus)!r}")


def by_name(focus):
    """The row's name, less the state that a tick changes."""
    name = focus["name"]
    for state in (", Not selected", ", Selected"):
        name = name.removesuffix(state)
    return name


def by_place(focus):
    """Rows that name their controls alike are told apart by where their control stands in the tree."""
    return by_name(focus), tuple(focus["path"])


def choose_grouping(keys, korvane, downs):
    """The review's Group box, set from the keyboard to the entry `downs` below the first."""
    box = wait_until(lambda: next((n for n in korvane.all("Group", "combo box") if korvane.is_enabled(n)), None),
                     what="the Group box")
    box.queryComponent().grabFocus()
    wait_until(lambda: korvane.is_focused(box), what="the focus on the Group box")
    keys.desktop.keys("space")
    time.sleep(0.5)
    keys.desktop.keys(*(["Home"] + ["Down"] * downs), "Return")
    time.sleep(1.0)


def lists_at(desktop, executable, home, size, scale, stored):
    write_all_settings(home, scale, stored)
    korvane = Korvane(desktop, executable, home)
    sized_dashboard(desktop, size)
    keys = Keys(desktop, korvane, f"{size[0]}×{size[1]} {scale}")
    candidate = starting("Cleanup candidate ")

    korvane.press("Cleanup Review")
    korvane.press("Start New Scan")
    korvane.find("Move Selected to Trash", timeout=90)
    keys.grab_first(candidate, "a candidate")
    keys.check("the review", candidate, by_name, space=True)
    scrolled_away(keys, korvane, candidate, f"the review at {keys.label}")

    korvane.press("Filters and grouping")
    choose_grouping(keys, korvane, 1)
    # The first row of the grouped list is its group's heading, and Home goes to its first control.
    grouped = lambda focus: candidate(focus) or focus.get("role") in ("check box", "push button") and \
        "Why is this listed?" not in (focus.get("name") or "")
    keys.grab_first(candidate, "a candidate in its group")
    keys.check("the grouped review", grouped, by_place, space=False)
    choose_grouping(keys, korvane, 0)

    korvane.press("Select Visible")
    korvane.activate(confirmation_move_button(korvane))
    korvane.find("Undo", timeout=90)

    korvane.press("Restore History")
    restorable = lambda focus: focus.get("role") == "check box" and "Trash location" in (focus.get("name") or "")
    keys.grab_first(restorable, "an item to restore")
    keys.check("Restore History", restorable, by_name, space=True)

    korvane.open_section("Large Files")
    korvane.press("Start Insight Scan")
    film = starting("film-")
    keys.grab_first(film, "a large file")
    keys.check("Large Files", film, by_name, space=True)
    scrolled_away(keys, korvane, film, f"Large Files at {keys.label}")

    korvane.open_section("Downloads")
    download = lambda focus: focus.get("role") == "check box" and ", ~/Downloads, " in (focus.get("name") or "")
    keys.grab_first(download, "a download")
    keys.check("Downloads", download, by_name, space=True)

    korvane.open_section("Duplicates")
    extra = lambda focus: focus.get("role") == "check box" and (focus.get("name") or "").endswith("Extra copy")
    keys.grab_first(extra, "an extra copy")
    keys.check("Duplicates", extra, by_name, space=True)

    korvane.open_section("Storage Map")
    reveal = with_name("Show in File Manager")
    keys.grab_first(reveal, "a folder's Show in File Manager")
    keys.check("Storage Map", reveal, by_place, space=False)

    korvane.press("Settings")
    korvane.press("Open details")
    show_again = with_name("Show Again")
    remove = with_name("Remove Folder")
    keys.grab_first(remove, "a custom folder")
    keys.check("the custom folders", remove, by_place, space=False)
    keys.grab_first(show_again, "an ignored item")
    keys.check("the ignore list", show_again, by_place, space=False)
    quit_cleanly(korvane)


def main(executable):
    home = scratch_folder("korvane-home-")
    stored = make_home(home)
    desktop = Desktop(window_manager=True)
    try:
        for number, (size, scale) in enumerate(SIZES):
            if number:
                # What the first round moved comes again, so that the review is as long as before.
                make_cache_home(home, CACHES, age_days=40)
            lists_at(desktop, executable, home, size, scale, stored)
    finally:
        desktop.close()


if __name__ == "__main__":
    run_test(main)

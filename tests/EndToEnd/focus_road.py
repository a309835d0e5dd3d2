"""Where the keyboard's focus goes, as a screen reader that starts afresh after each step finds it: at launch,
after each action the focus lands where the work goes on, and after a menu or a dialog it goes back to the
control that opened it, or to that control's nearest neighbour once it is gone. Then Tab walks Settings and the
Large Files page at 1240×820 with large text and at 1024×700 with extra large text, and every control that
takes the focus must be in view: in the rail, the toolbar or the page's visible part, and not under the cleanup
page's move button, which stays. The tray's popover, in English and in French, scrolls to the button that it
gives the focus to.

Run inside `dbus-run-session`: focus_road.py KORVANE_EXECUTABLE"""

import time

import pyatspi

from korvane_desktop import (Desktop, Failure, Korvane, make_cache_home, quit_cleanly, run_test, scratch_folder,
                             start_server, trash_names, wait_until, write_settings)
from keyboard_road import make_copies
from tray_road import click, tray_icon

CACHE_FILES = {
    "thumbnails/large/one.png": 300_000,
    "pip/http/wheel.bin": 500_000,
    "com.example.VeryLongVendorName.DesktopClient.RendererProcessCache/data_1": 700_000,
}
CANDIDATE = "Cleanup candidate "
SNOOZE = "Snooze/Hide Candidate"


def named(name, role="push button"):
    return lambda focus: focus["name"] == name and focus["role"] == role


def a_candidate(focus):
    return focus["role"] == "check box" and focus["name"].startswith(CANDIDATE)


def first_candidate(korvane):
    """The list's first candidate: the topmost of its check boxes."""
    boxes = [b for b in korvane.all(role="check box") if b.name.startswith(CANDIDATE)]
    top = min(boxes, key=lambda b: b.queryComponent().getExtents(0).y)
    return lambda focus: a_candidate(focus) and focus["name"].split(",")[0] == top.name.split(",")[0]


def row_control(focus):
    return a_candidate(focus) or focus["name"] in (SNOOZE, "Show in File Manager", "Why is this listed?")


class Road:
    def __init__(self, desktop, korvane):
        self.desktop, self.korvane = desktop, korvane

    def focus(self):
        return self.korvane.focus_afresh()["focused"]

    def expect(self, action, wanted, what, timeout=20.0):
        """The focus, read afresh, comes to rest on the control wanted after the action."""
        seen = []

        def landed():
            focus = self.focus()
            seen.append(focus and (focus["name"][:60], focus["role"]))
            return focus if focus is not None and wanted(focus) else None

        try:
            return wait_until(landed, timeout=timeout, what=what)
        except Failure:
            raise Failure(f"after {action}, the focus is not on {what}: it is on {seen[-1]}")

    def grab(self, name, role="push button"):
        """Puts the focus on a control, as a screen reader's user moves to it, without Tab."""
        node = next((n for n in self.korvane.all(name, role) if self.korvane.is_enabled(n)), None)
        if node is None:
            raise Failure(f"no enabled {role} {name!r}")
        node.queryComponent().grabFocus()
        self.expect(f"moving to {name}", named(name, role), name, timeout=5)

    def keys(self, *keys):
        self.desktop.keys(*keys)


def actions_road(desktop, executable):
    """The table of what an action leads to, from the first launch on."""
    home = scratch_folder("korvane-home-")
    make_cache_home(home, CACHE_FILES)
    korvane = Korvane(desktop, executable, home)
    korvane.find("Start Scan")
    desktop.xdotool("search", "--sync", "--name", "^Korvane$", "windowactivate", "--sync")
    road = Road(desktop, korvane)
    road.expect("the launch", lambda f: f["role"] in ("combo box", "push button", "check box"),
                "a control of the onboarding")

    def start_scan():
        road.grab("Start Scan")
        road.keys("space")
        # While it runs, its Cancel; once it is done, the first candidate.
        road.expect("Start Scan", lambda f: a_candidate(f) or f["name"] == "Cancel Operation", "the scan")
        korvane.find("Move Selected to Trash", timeout=60)

    def snooze(key):
        def act():
            road.grab(SNOOZE)
            road.keys("space")
            road.expect("opening the Snooze menu", named("Snooze for 1 day", "menu item"), "the menu's first entry")
            road.keys(key)
        return act

    def first_box():
        boxes = [b for b in korvane.all(role="check box") if b.name.startswith(CANDIDATE)]
        return min(boxes, key=lambda b: b.queryComponent().getExtents(0).y)

    def tick_first():
        box = first_box()
        road.grab(box.name, "check box")
        # Ctrl+Delete asks only once something is ticked.
        road.keys("space")
        wait_until(lambda: korvane.is_checked(box), what="the tick")

    def on_first():
        road.grab(first_box().name, "check box")

    def ask():
        road.keys("ctrl+Delete")
        road.expect("Ctrl+Delete", named("Cancel"), "the dialog's Cancel")

    def move():
        ask()
        road.keys("Tab")
        road.expect("Tab in the dialog", named("Move Selected to Trash"), "the dialog's move button")
        road.keys("space")

    def press(name, role="push button"):
        road.grab(name, role)
        road.keys("space")

    def more(key):
        def act():
            road.grab("More")
            road.keys("space")
            road.expect("opening More", lambda f: f["role"] == "menu item" and f["name"] != "More",
                        "the menu's first entry")
            road.keys(key)
            # The page chosen comes, and must leave the focus where the menu gave it back.
            time.sleep(1.5)
        return act

    def done():
        tick_first()
        move()
        road.expect("the move", named("Undo"), "Undo")
        press("Done")

    def restore():
        road.keys("space")
        korvane.enabled("Try Restoring 1 Selected Item")
        press("Try Restoring 1 Selected Item")

    def settings_control(focus):
        return focus["name"] not in ("Settings", "More") and focus["role"] in ("push button", "combo box",
                                                                               "radio button", "check box")

    def restorable(focus):
        return focus["role"] == "check box" and "Trash location" in focus["name"]

    # What is done, then where the focus must be.
    table = [
        ("onboarding's Start Scan", start_scan, lambda: first_candidate(korvane), "the first candidate"),
        ("Escape on the Snooze menu", snooze("Escape"), lambda: named(SNOOZE), "the Snooze button"),
        ("a Snooze choice, which hides the row", snooze("space"), lambda: row_control, "a neighbouring row"),
        ("ticking the first candidate", tick_first, lambda: first_candidate(korvane), "the first candidate"),
        ("Escape on the confirmation", lambda: (on_first(), ask(), road.keys("Escape")),
         lambda: first_candidate(korvane), "the candidate that asked"),
        ("the dialog's Move Selected to Trash", lambda: (on_first(), move()), lambda: named("Undo"), "Undo"),
        ("Undo", lambda: road.keys("space"), lambda: first_candidate(korvane), "the candidates back"),
        ("Done", done, lambda: first_candidate(korvane), "the first candidate"),
        ("the rail's Restore History", lambda: press("Restore History"), lambda: restorable, "the first restorable"),
        ("Try Restoring 1 Selected Item", restore, lambda: named("Last Restore", "panel"), "the restore's outcome"),
        ("Escape on the More menu", more("Escape"), lambda: named("More"), "More"),
        ("a choice on the More menu", more("space"), lambda: named("More"), "More"),
        ("the rail's Settings", lambda: press("Settings"), lambda: settings_control, "the page's first control"),
    ]
    for action, act, wanted, what in table:
        act()
        road.expect(action, wanted(), what)
    if trash_names(home) != []:
        raise Failure(f"the restore left {trash_names(home)} in the Trash")
    quit_cleanly(korvane)


def inside(inner, outer):
    x, y, width, height = inner
    left, top, outer_width, outer_height = outer
    return x >= left and y >= top and x + width <= left + outer_width and y + height <= top + outer_height


def overlap(first, second):
    return (first[0] < second[0] + second[2] and second[0] < first[0] + first[2]
            and first[1] < second[1] + second[3] and second[1] < first[1] + first[3])


# The window's fixed parts: the rail at the leading edge and the toolbar above the page. A page scrolls in the
# rest, and the move button stays below the cleanup page's details.
RAIL_WIDTH = 66
TOOLBAR_HEIGHT = 62
STICKY = {"Move Selected to Trash"}
# What a Tab may stop on: something to act on.
ACTING = {"push button", "check box", "radio button", "combo box", "toggle button", "menu item", "text", "entry",
          "link"}


def in_view(focus, reading):
    """Where the focused control is not in view, or None. The window's extents are read with the control's, in
    the program's own coordinates."""
    x, y, width, height = reading["window"]
    rail = [x, y, RAIL_WIDTH, height]
    toolbar = [x + RAIL_WIDTH, y, width - RAIL_WIDTH, TOOLBAR_HEIGHT]
    page = [x + RAIL_WIDTH, y + TOOLBAR_HEIGHT, width - RAIL_WIDTH, height - TOOLBAR_HEIGHT]
    box = focus["extents"]
    if not any(inside(box, part) for part in (rail, toolbar, page)):
        return f"outside the rail, the toolbar and the page's visible part {page}"
    for other in reading["controls"]:
        if other["name"] in STICKY and other["path"] != focus["path"] and overlap(box, other["extents"]):
            return f"under {other['name']!r} at {other['extents']}"
    return None


def walk_in_view(road, page, limit=160):
    """Presses Tab until the focus comes round again; each control that takes it is in view."""
    seen = set()
    for _ in range(limit):
        reading = road.korvane.focus_afresh()
        focus = reading["focused"]
        if focus is None:
            raise Failure(f"{page}: a Tab left the focus nowhere")
        key = (focus["name"], focus["role"], tuple(focus["path"]))
        if key in seen:
            return len(seen)
        seen.add(key)
        if focus["role"] not in ACTING:
            raise Failure(f"{page}: Tab stops on a {focus['role']} {focus['name'][:50]!r}, which does nothing")
        fault = in_view(focus, reading)
        if fault:
            raise Failure(f"{page}: {focus['role']} {focus['name'][:50]!r} at {focus['extents']} is {fault}")
        road.keys("Tab")
        time.sleep(0.1)
    raise Failure(f"{page}: Tab did not come round in {limit} presses")


def geometry(desktop, window):
    """The window's place and size, as the window manager has it."""
    shell = desktop.xdotool("getwindowgeometry", "--shell", window)
    values = dict(line.split("=", 1) for line in shell.split() if "=" in line)
    return [int(values.get(key, 0)) for key in ("X", "Y", "WIDTH", "HEIGHT")]


def dashboard_window(desktop):
    found = desktop.windows("--name", "^Korvane$")
    sized = [(geometry(desktop, window), window) for window in found]
    biggest = max(sized, default=None, key=lambda entry: entry[0][2] * entry[0][3])
    return biggest[1] if biggest and biggest[0][2] > 100 else None


def sized_dashboard(desktop, size):
    """The dashboard's window once it is shown, brought to the front at `size`."""
    window = wait_until(lambda: dashboard_window(desktop), what="the window")
    desktop.xdotool("windowactivate", "--sync", window, "windowsize", window, str(size[0]), str(size[1]), check=True)
    wait_until(lambda: geometry(desktop, window)[2:] == list(size), what=f"the window at {size}")
    return window


def view_road(desktop, executable, size, scale):
    home = scratch_folder("korvane-home-")
    make_cache_home(home, CACHE_FILES)
    make_copies(home)
    write_settings(home, {"korvane.macOnboardingCompleted.v1": "true", "korvane.textScale": scale})
    korvane = Korvane(desktop, executable, home)
    window = sized_dashboard(desktop, size)
    time.sleep(1.0)
    road = Road(desktop, korvane)
    label = f"{size[0]}×{size[1]} {scale}"

    road.grab("Settings")
    road.keys("space")
    road.expect("the rail's Settings", lambda f: f["name"] != "Settings", "the page")
    stops = walk_in_view(road, f"Settings at {label}")

    korvane.open_section("Large Files")
    korvane.press("Start Insight Scan")
    korvane.find("Open details", "push button", timeout=60)
    stops += walk_in_view(road, f"Large Files at {label}")
    if stops < 20:
        raise Failure(f"the walks at {label} met only {stops} controls")
    quit_cleanly(korvane)


def lookup_dashboard_button(reading, language):
    """The popover's Open Dashboard among the controls that it shows, in English or French."""
    names = {"en": "Open Dashboard", "fr": "Ouvrir le tableau de bord"}
    return next((control for control in reading["controls"] if control["name"] == names.get(language)), None)


def popover_road(desktop, executable, language):
    """The tray's popover opens at its top, its title in view, and gives the focus to its way to the dashboard
    where that shows without scrolling, else to its first control that shows: it once scrolled to its foot."""
    home = scratch_folder("korvane-home-")
    tray = start_server("trayer", ["trayer", "--edge", "top", "--align", "right", "--SetDockType", "true"],
                        env=desktop.env)
    try:
        time.sleep(1)
        write_settings(home, {"korvane.macOnboardingCompleted.v1": "true", "korvane.language": language})
        korvane = Korvane(desktop, executable, home)
        wait_until(lambda: len(korvane.all(role="push button")) > 5, timeout=60, what="the window's rail")
        click(desktop, tray_icon(desktop, korvane))
        # The popover is 360 wide; its title is translated.
        reading = wait_until(lambda: (lambda r: r if r["focused"] and r["window"][2] == 360 else None)(
            korvane.focus_afresh()), timeout=40, what="the focus in the popover")
        focus = reading["focused"]
        if not inside(focus["extents"], reading["window"]):
            raise Failure(f"the popover's {focus['name']!r} at {focus['extents']} is outside it, {reading['window']}")
        way = lookup_dashboard_button(reading, language)
        if way and inside(way["extents"], reading["window"]) and focus["name"] != way["name"]:
            raise Failure(f"the popover gives the focus to {focus['role']} {focus['name']!r}, not to "
                          f"{way['name']!r}, which shows")
        titles = []
        for node in korvane.all("Korvane"):
            try:
                if node.getRoleName() not in ("frame", "window", "application"):
                    box = node.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
                    titles.append([box.x, box.y, box.width, box.height])
            except Exception:
                continue
        if not any(inside(title, reading["window"]) for title in titles):
            raise Failure(f"the popover opened scrolled: its title at {titles} is outside it, {reading['window']}")
        quit_cleanly(korvane)
    finally:
        tray.terminate()
        tray.wait(10)


def main(executable):
    desktop = Desktop(window_manager=True)
    try:
        popover_road(desktop, executable, "en")
        popover_road(desktop, executable, "fr")
        actions_road(desktop, executable)
        view_road(desktop, executable, (1240, 820), "large")
        view_road(desktop, executable, (1024, 700), "extraLarge")
    finally:
        desktop.close()


if __name__ == "__main__":
    run_test(main)

"""What a screen reader hears of a control's state, each time read by a client that has just started: the move
button is disabled with nothing ticked and enabled with one item ticked; while a cleanup runs, the scan button and
the scan-mode segments are disabled, and enabled again once it is done. A disclosure says that it is open, and
a progress bar gives its value, and a scan's tells each new one.

Run inside `dbus-run-session`: states_road.py KORVANE_EXECUTABLE"""

import pathlib
import re
import time

import pyatspi
from gi.repository import GLib

from korvane_desktop import (Desktop, Failure, Korvane, make_cache_home, quit_cleanly, run_test, scratch_folder,
                             wait_until, write_settings)

# How many items the review lists, and how many empty folders each gains.
ITEMS, FOLDERS, INNER = 6, 500, 100
MOVE = "Move Selected to Trash"
SCAN = "Start New Scan"
# "Standard" is a text size as well.
SCAN_MODES = ("Aggressive", "Broader Access")


class Listener:
    """What a screen reader that listens all along is told of changes. Made before the launch, as a reader runs
    from the login on: the program learns of a listener that registers later only in its own time, and sends
    nothing of what happens meanwhile."""

    def __init__(self, *kinds):
        self.events = []
        self.start = 0
        pyatspi.Registry.registerEventListener(self._heard, *kinds)

    @staticmethod
    def _take_in():
        context = GLib.MainContext.default()
        while context.iteration(False):
            pass

    def mark(self):
        """From now on `wait_for` and `since` see only what is told next."""
        self._take_in()
        self.start = len(self.events)

    def since(self):
        self._take_in()
        return self.events[self.start:]

    def _heard(self, event):
        try:
            self.events.append((event.type, event.source.name, event.source.getRoleName(), event.detail1))
        except Exception:
            # Its source went meanwhile, as a scan's progress bar does at the scan's end.
            self.events.append((event.type, None, None, event.detail1))

    def wait_for(self, what, predicate, timeout=20.0):
        return wait_until(lambda: next((event for event in self.since() if predicate(*event)), None), timeout, what)


def heard(korvane, name, role="push button"):
    states = korvane.heard_afresh().get((name, role))
    if not states:
        raise Failure(f"a fresh client heard no {role} {name!r}")
    return states


def expect(korvane, name, enabled, when, role="push button"):
    states = heard(korvane, name, role)
    if any(state != enabled for state in states):
        raise Failure(f"{name!r} {when} reads as {'disabled' if enabled else 'enabled'} to a fresh client")


def every_candidate(korvane):
    """The review's check boxes, once one is read for each item: a list that still fills reuses its rows, so
    that a read meanwhile can give a row twice and another not at all, and a tick through it would miss."""
    read = []

    def boxes():
        read[:] = [b for b in korvane.all(role="check box") if (b.name or "").startswith("Cleanup candidate ")]
        names = {b.name for b in read}
        return read if len(read) == ITEMS and len(names) == ITEMS else None

    try:
        return wait_until(boxes, what=f"a check box for each of the {ITEMS} candidates")
    except Failure as failure:
        raise Failure(f"{failure}; read {[b.name.split('.')[0] for b in read]}") from None


def candidate(box):
    """What a candidate's check box is known by: its first sentence, which names the item. The rest tells its
    state, and changes with it."""
    return box.name.split(".")[0]


def set_tick(korvane, name, ticked):
    """Ticks or clears one candidate and waits until it reads so. Its check box is read afresh each time: a list
    that lays its rows out again makes them anew, and a box read before then reads as disabled and unticked, so
    that a press on it would fail and a tick read from it would say nothing."""
    def box():
        return next(b for b in every_candidate(korvane) if candidate(b) == name)

    def settled():
        return korvane.is_checked(box()) == ticked

    deadline = time.monotonic() + 60
    while not settled():
        if time.monotonic() > deadline:
            raise Failure(f"{name!r} could not be {'ticked' if ticked else 'cleared'}")
        current = box()
        if not korvane.is_enabled(current):
            time.sleep(0.1)
            continue
        korvane.activate(current)
        # A busy machine can take seconds to show the press; pressing again meanwhile would undo it.
        try:
            wait_until(settled, timeout=10, what="the tick")
        except Failure:
            pass


def grow_items(home):
    """Gives each item many empty folders once the scan has seen it, which are quick to make and each opened by
    the cleanup's check, so that the cleanup still runs while the states are read. The check then finds each
    item changed and moves none."""
    cache = pathlib.Path(home) / ".cache"
    for item in range(ITEMS):
        for folder in range(FOLDERS):
            path = cache / f"app{item}/{folder}"
            path.mkdir()
            for inner in range(INNER):
                (path / str(inner)).mkdir()


def cleanup_recorded(home):
    log = pathlib.Path(home) / ".local/share/Korvane/cleanup-audit-log.json"
    return log.exists() and '"clean"' in log.read_text()


def scan_segments(heard_now):
    """The scan-mode segments heard, and whether any reads as enabled."""
    segments = {name: heard_now[(name, "radio button")] for name in SCAN_MODES if (name, "radio button") in heard_now}
    standard = heard_now.get(("Standard", "radio button"), [])
    if "Aggressive" not in segments or len(standard) != 2:
        raise Failure(f"the scan-mode segments are not all there: {segments}, {standard}")
    return [*standard, *(state for states in segments.values() for state in states)]


def open_scan_settings(korvane):
    korvane.open_section("Settings")
    korvane.find("Standard", "radio button")
    if not korvane.has("Aggressive", "radio button"):
        korvane.press("Open details")
        # The disclosure says that it is open, as its chevron shows.
        wait_until(lambda: any(node.getState().contains(pyatspi.STATE_EXPANDED)
                               for node in korvane.all("Open details", "push button")), what="the details open")
    korvane.find("Aggressive", "radio button")


def main(executable):
    home = scratch_folder("korvane-home-")
    make_cache_home(home, {f"app{item}/first": 1 for item in range(ITEMS)})
    write_settings(home, {"korvane.macOnboardingCompleted.v1": "true"})
    desktop = Desktop(window_manager=True)
    try:
        sensitive = Listener("object:state-changed:sensitive")
        values = Listener("object:property-change:accessible-value")
        korvane = Korvane(desktop, executable, home)
        korvane.press("Cleanup Review")
        korvane.press(SCAN)
        korvane.find(MOVE, timeout=120)
        every_candidate(korvane)
        # The settings page, read once now, opens at once during the cleanup.
        open_scan_settings(korvane)
        korvane.press("Cleanup Review")
        names = [candidate(box) for box in every_candidate(korvane)]

        # Nothing ticked, then one item.
        for name in names:
            set_tick(korvane, name, False)
        wait_until(lambda: not korvane.is_enabled(korvane.find(MOVE)), what="the move button to be disabled")
        expect(korvane, MOVE, False, "with nothing ticked")
        sensitive.mark()
        set_tick(korvane, names[0], True)
        korvane.enabled(MOVE)
        expect(korvane, MOVE, True, "with one item ticked")
        sensitive.wait_for("the move button's change to be told",
                          lambda kind, name, role, detail: kind.endswith(":sensitive") and name == MOVE and detail)

        # Everything ticked and confirmed; the settings are opened while the cleanup checks the items.
        for name in names[1:]:
            set_tick(korvane, name, True)
        wait_until(lambda: all(korvane.is_checked(b) for b in every_candidate(korvane)), what="every item ticked")
        grow_items(home)
        korvane.press(MOVE)
        korvane.find("Move selected items to Trash?")
        korvane.activate(korvane.all(MOVE, "push button")[-1])
        korvane.find("Cancel Operation", timeout=20)
        open_scan_settings(korvane)
        heard_now = korvane.heard_afresh()
        if cleanup_recorded(home):
            raise Failure("the cleanup ended before its states were read: give its items more folders")
        if any(heard_now.get((SCAN, "push button"), [True])):
            raise Failure(f"{SCAN!r} while a cleanup runs reads to a fresh client as "
                          f"{heard_now.get((SCAN, 'push button'))}")
        segments = scan_segments(heard_now)
        # The text size's "Standard" stays available.
        if segments.count(True) != 1:
            raise Failure(f"the scan-mode segments while a cleanup runs read to a fresh client as {segments}")

        # Once it is done, they are available again, to a fresh client as well.
        korvane.enabled(SCAN, timeout=120)
        wait_until(lambda: cleanup_recorded(home), what="the cleanup's record")
        expect(korvane, SCAN, True, "after the cleanup")
        segments = scan_segments(korvane.heard_afresh())
        if not all(segments):
            raise Failure(f"the scan-mode segments after the cleanup read to a fresh client as {segments}")

        # A reader that listens is told each new value of a scan's progress bar. A short scan's bar can be gone
        # before its news is read; what can still be read of the news is of a progress bar.
        values.mark()
        korvane.press("Cleanup Review")
        korvane.press(SCAN)
        values.wait_for("the scan's progress to be told", lambda *event: True, timeout=60)
        korvane.enabled(SCAN, timeout=120)
        if any(role not in ("progress bar", None) for _, _, role, _ in values.since()):
            raise Failure(f"a value was told of other than a progress bar: {values.since()}")

        # A progress bar gives its value against its range, and as its percentage the figure drawn beside it,
        # which is the value rounded to the whole percent.
        korvane.open_section("Memory Analysis")
        bars = wait_until(lambda: korvane.all(role="progress bar") or None, what="a progress bar")
        for bar in bars:
            value = bar.queryValue()
            shown = re.fullmatch(r"(\d+)%", bar.description or "")
            if (value.minimumValue, value.maximumValue) != (0.0, 1.0) or not shown \
                    or not 0 <= value.currentValue <= 1 \
                    or abs(int(shown.group(1)) - value.currentValue * 100) > 0.5:
                raise Failure(f"a progress bar gives {value.currentValue} of {value.minimumValue} to "
                              f"{value.maximumValue} and says {bar.description!r}")

        quit_cleanly(korvane)
    finally:
        desktop.close()


if __name__ == "__main__":
    run_test(main)

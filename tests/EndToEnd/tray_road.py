"""Korvane in the tray, with `trayer` as the tray and `dunst` as the notification service on a private bus.
The home is a nearly full tmpfs in a private mount namespace. The icon toggles the popover, whose "Review
Cleanup" opens that page and whose reminder switch posts one notification; closing the window leaves Korvane
in the tray, and a second launch brings the window back as it was left. Across restarts no reminder comes within the
interval and one comes after it; with the service gone a delivery fails, stores no time and leaves the switch
on.

Run inside `dbus-run-session`: tray_road.py KORVANE_EXECUTABLE"""

import os
import pathlib
import shutil
import subprocess
import sys
import time

import dbus
import pyatspi

from korvane_desktop import (Desktop, Failure, Korvane, in_home, private_mounts, run_test, scratch_folder, start_server,
                             wait_until, write_settings)

INTERVAL = 21_600


def settings(home):
    path = pathlib.Path(home) / ".config/Korvane/Korvane.conf"
    values = {}
    if path.exists():
        for line in path.read_text().splitlines():
            if "=" in line:
                key, value = line.split("=", 1)
                values[key] = value
    return values


def notifications(desktop):
    """How many notifications dunst has had: shown, waiting and in its history. One that moves from shown to
    the history between two questions would count twice or not at all, so the count is asked until it holds."""
    def count():
        total = 0
        for which in ("displayed", "waiting", "history"):
            counted = subprocess.run(["dunstctl", "count", which], env=desktop.env, capture_output=True,
                                     text=True, timeout=10)
            total += int(counted.stdout.strip() or 0) if counted.returncode == 0 else 0
        return total
    last = count()
    for _ in range(10):
        now = count()
        if now == last:
            return now
        last = now
    return last


def tray_icon(desktop, korvane):
    """The icon's window inside the tray: the program's small one."""
    def find():
        found = desktop.windows("--pid", str(korvane.process.pid), "--name", "^Korvane$")
        for window in found:
            shell = desktop.xdotool("getwindowgeometry", "--shell", window)
            values = dict(line.split("=", 1) for line in shell.split() if "=" in line)
            if 16 <= int(values.get("WIDTH", 0)) <= 48:
                return int(values["X"]) + int(values["WIDTH"]) // 2, int(values["Y"]) + int(values["HEIGHT"]) // 2
        return None
    # The tray embeds the icon a moment after it appears, and a busy program is late to move it there: the
    # place counts once it has held for a second.
    last = None

    def settled():
        nonlocal last
        found = find()
        held = found is not None and found == last
        last = found
        if not held:
            time.sleep(1)
        return found if held else None
    return wait_until(settled, what="the tray icon")


def click(desktop, point):
    desktop.xdotool("mousemove", str(point[0]), str(point[1]), "click", "1", check=True)


def popover_shown(korvane):
    return any(korvane.is_visible(node) for node in korvane.all("Korvane Status", "frame", root=korvane.app))


def open_popover(desktop, korvane, what):
    """Clicks the icon once the window is up: a click while the program is still starting can come too early
    for the icon, and a second one would close a popover that was only slow to show."""
    wait_until(lambda: korvane.has("Settings", "push button"), timeout=60, what="the window's rail")
    icon = tray_icon(desktop, korvane)
    click(desktop, icon)
    wait_until(lambda: popover_shown(korvane), timeout=40, what=what)
    return icon


def launch(desktop, executable, home, **values):
    write_settings(home, {"korvane.macOnboardingCompleted.v1": "true", **values})
    korvane = Korvane(desktop, executable, home)
    korvane.is_visible = lambda node: node.getState().contains(pyatspi.STATE_SHOWING)
    return korvane


def stop(korvane):
    korvane.quit()
    if korvane.qml_warnings():
        raise Failure("\n".join(korvane.qml_warnings()))


def main(executable):
    # A namespace of its own, so that the tmpfs goes with the test.
    private_mounts()
    home = scratch_folder("korvane-home-")
    subprocess.run(["mount", "-t", "tmpfs", "-o", "size=16m", "tmpfs", home], check=True)
    # About 6 % stays free: the low-disk reminder's condition.
    with open(os.path.join(home, "filler"), "wb") as stream:
        stream.write(b"\0" * (15 * 1024 * 1024))
    desktop = Desktop(window_manager=True)
    tray = start_server("trayer", ["trayer", "--edge", "top", "--align", "right", "--widthtype", "request", "--height",
                                   "24", "--SetDockType", "true"], env=desktop.env)
    # Each reminder counts, even one worded as the one before.
    config = pathlib.Path(desktop.runtime) / "dunstrc"
    config.write_text("[global]\n    stack_duplicates = false\n")
    dunst = start_server("dunst", ["dunst", "-config", str(config)], env=desktop.env)
    korvane = refusing = None
    try:
        bus = dbus.SessionBus()
        wait_until(lambda: bus.name_has_owner("org.freedesktop.Notifications"), what="dunst")
        korvane = launch(desktop, executable, home)
        # The icon toggles the popover.
        icon = open_popover(desktop, korvane, "the popover (1)")
        click(desktop, icon)
        wait_until(lambda: not popover_shown(korvane), what="the popover to close")
        click(desktop, icon)
        wait_until(lambda: popover_shown(korvane), what="the popover again")

        # The switch asks for the service, and the low disk is reported at once, once.
        korvane.press("Status reminders", role="check box")
        wait_until(lambda: notifications(desktop) == 1, what="one reminder")
        first = float(wait_until(lambda: settings(home).get("korvane.menuBarReminderLastDeliveredAt"),
                                 what="the delivery time"))
        if settings(home).get("korvane.menuBarRemindersEnabled") != "true":
            raise Failure("the reminder switch was not stored")

        # "Review Cleanup" closes the popover and opens the cleanup page.
        korvane.press("Review Cleanup")
        wait_until(lambda: not popover_shown(korvane), what="the popover to close")
        wait_until(lambda: any(n.getState().contains(pyatspi.STATE_SELECTED)
                               for n in korvane.all("Cleanup Review", "push button")), what="the cleanup page")

        # Closing the window leaves Korvane in the tray; a second launch raises the same window.
        desktop.xdotool("key", "--clearmodifiers", "alt+F4", check=True)
        time.sleep(2)
        if korvane.process.poll() is not None:
            raise Failure("closing the window quit although there is a tray")
        again = subprocess.run([executable], env=in_home(desktop.env, home), capture_output=True, timeout=30)
        if again.returncode != 0:
            raise Failure(f"a second launch exited with {again.returncode}")
        wait_until(lambda: desktop.windows("--onlyvisible", "--pid", str(korvane.process.pid), "--name", "^Korvane$"),
                   what="the window again")
        # As it was left: a second launch during a cleanup must not take away its page and its Undo.
        time.sleep(1)
        if not any(n.getState().contains(pyatspi.STATE_SELECTED) for n in korvane.all("Cleanup Review", "push button")):
            raise Failure("a second launch switched the window away from the cleanup page")
        # "Open Dashboard" from the popover raises it as well.
        open_popover(desktop, korvane, "the popover (2)")
        korvane.press("Open Dashboard")
        wait_until(lambda: not popover_shown(korvane), what="the popover to close")
        stop(korvane)
        if notifications(desktop) != 1:
            raise Failure("a reminder came again within the interval")

        # Restarts: within the interval nothing comes, past it one does.
        for age, expected in ((INTERVAL - 30, 1), (INTERVAL, 2)):
            korvane = launch(desktop, executable, home, **{"korvane.menuBarRemindersEnabled": "true",
                                                           "korvane.menuBarReminderLastDeliveredAt": time.time() - age})
            open_popover(desktop, korvane, "the popover (3)")
            time.sleep(3)
            if (count := notifications(desktop)) != expected:
                raise Failure(f"{count} reminders after {age} s, not {expected}")
            stop(korvane)

        # With a service that cannot show it, a delivery fails: no time is stored and the switch stays on. The
        # road's bus starts no service, so one that is simply gone is not offered at all.
        dunst.terminate()
        dunst.wait(10)
        refusing = start_server("the failing notifier",
                                [sys.executable, os.path.join(os.path.dirname(__file__), "failing_notifier.py")],
                                env=desktop.env)
        wait_until(lambda: bus.name_has_owner("org.freedesktop.Notifications"), what="the failing notifier")
        stale = time.time() - 2 * INTERVAL
        korvane = launch(desktop, executable, home, **{"korvane.menuBarRemindersEnabled": "true",
                                                       "korvane.menuBarReminderLastDeliveredAt": stale})
        open_popover(desktop, korvane, "the popover (4)")
        switch = korvane.find("Status reminders", "check box")
        wait_until(lambda: switch.description != "", what="the delivery error")
        if not korvane.is_checked(switch) or settings(home).get("korvane.menuBarRemindersEnabled") != "true":
            raise Failure("a failed delivery turned the reminders off")
        if float(settings(home)["korvane.menuBarReminderLastDeliveredAt"]) != stale:
            raise Failure("a failed delivery stored a time")
        stop(korvane)
        del first
    finally:
        if korvane and korvane.process.poll() is None:
            korvane.process.kill()
            korvane.process.wait(10)
        for process in (dunst, tray, refusing):
            if process and process.poll() is None:
                process.terminate()
                process.wait(10)
        desktop.close()
        subprocess.run(["umount", home])
        shutil.rmtree(home, ignore_errors=True)


if __name__ == "__main__":
    run_test(main)

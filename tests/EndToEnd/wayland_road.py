"""Korvane as a Wayland client of weston, which runs on Xvfb through its X11 backend so that its seat has a
keyboard and a pointer. The first run's scan, a cleanup and its undo; the folder panel, which must be a child
of the window that it blocks, or the compositor may put it behind that window; a later launch, which must bring
the window back to the front although weston offers no activation protocol; and Ctrl+Q, typed on the
compositor's keyboard. None of it may leave a QML warning.

Run inside `dbus-run-session`: wayland_road.py KORVANE_EXECUTABLE"""

import os
import pathlib
import re
import shutil
import subprocess
import time

import pyatspi

from korvane_desktop import (Desktop, Failure, Korvane, candidate_boxes, in_home, confirmation_move_button, make_cache_home,
                             quit_cleanly, run_test, scratch_folder, start_server, tick_every, tool, trash_names,
                             wait_until)

CACHE_FILES = {"thumbnails/normal/a.png": 64 * 1024, "fontconfig/cache-1": 128 * 1024}
SOCKET = "wayland-korvane-road"


class WaylandDesktop(Desktop):
    """weston on a private Xvfb. `env` is a Wayland client's, without DISPLAY; `x_env` reaches the Xvfb that
    weston draws on, where xdotool's keys are typed."""

    def __init__(self, width=1400, height=900):
        super().__init__(width, height)
        self.x_env = dict(self.env)
        config = pathlib.Path(self.runtime) / "weston.ini"
        config.write_text("[core]\nidle-time=0\n[shell]\npanel-position=none\n")
        self.compositor_log = pathlib.Path(self.runtime) / "weston.log"
        self.processes.append(start_server("weston", [
            "weston", "--backend=x11-backend.so", "--use-pixman", f"--width={width}", f"--height={height}",
            f"--socket={SOCKET}", f"--config={config}", f"--log={self.compositor_log}"], env=self.x_env))
        socket = pathlib.Path(self.runtime) / SOCKET
        wait_until(socket.exists, timeout=30, what="weston's socket")
        # The shell is ready once its own client has started.
        wait_until(lambda: "launching '/usr/lib/x86_64-linux-gnu/weston-desktop-shell'"
                   in self.compositor_log.read_text(errors="replace") or
                   "desktop-shell" in self.compositor_log.read_text(errors="replace"), timeout=30,
                   what="weston's shell")
        time.sleep(1)
        self.env = dict(self.x_env, WAYLAND_DISPLAY=SOCKET, QT_QPA_PLATFORM="wayland", XDG_SESSION_TYPE="wayland")
        self.env.pop("DISPLAY", None)

    def keys(self, *keys):
        for key in keys:
            tool(self.x_env, "xdotool", "key", "--clearmodifiers", key, check=True)
            time.sleep(0.15)


def dashboard(korvane):
    return wait_until(lambda: next((n for n in korvane.all("Korvane", "frame")), None), what="the window")


def is_active(node):
    try:
        return node.getState().contains(pyatspi.STATE_ACTIVE)
    except Exception:
        return False


def parents_set(korvane):
    return len(re.findall(r"xdg_toplevel@\d+\.set_parent\(xdg_toplevel@\d+\)", korvane.output()))


def the_folder_panel_belongs_to_the_window(korvane):
    korvane.press("Settings")
    korvane.find("Permissions and behavior")
    korvane.press("Open details")
    button = wait_until(lambda: next((n for n in korvane.all("Add Folder", "push button")
                                      if korvane.is_enabled(n)), None), what="Add Folder")
    before = parents_set(korvane)
    cancels = len(korvane.all("Cancel", "push button"))

    # The panel is modal; the press is answered before it opens.
    korvane.activate(button)
    cancel = wait_until(lambda: next(iter(korvane.all("Cancel", "push button")[cancels:]), None),
                        what="the folder panel")
    wait_until(lambda: parents_set(korvane) > before, timeout=10,
               what="the folder panel to be made a child of the window")
    korvane.activate(cancel)
    wait_until(lambda: len(korvane.all("Cancel", "push button")) <= cancels, what="the folder panel to close")


def a_later_launch_brings_the_window_forward(desktop, executable, home, korvane):
    window = dashboard(korvane)
    wait_until(lambda: is_active(window), timeout=30, what="the window to have the focus")
    # Another program's window takes the focus.
    other = start_server("weston-flower", ["weston-flower"], env=desktop.env)
    try:
        wait_until(lambda: not is_active(window), timeout=30, what="another window to take the focus")
        later = subprocess.run([executable], env=in_home(desktop.env, home), capture_output=True,
                               timeout=60)
        if later.returncode != 0:
            raise Failure(f"a later launch exited with {later.returncode}: {later.stderr.decode(errors='replace')}")
        # A sanitized build takes its time to hear the later launch and to show the window anew.
        wait_until(lambda: is_active(dashboard(korvane)), timeout=45, what="the window back in front")
    finally:
        other.terminate()
        other.wait(10)


def main(executable):
    if not shutil.which("weston"):
        raise Failure("weston is not installed")
    home = pathlib.Path(scratch_folder("korvane-home-"))
    make_cache_home(home, CACHE_FILES)
    desktop = WaylandDesktop()
    try:
        korvane = Korvane(desktop, executable, home, extra_env={"WAYLAND_DEBUG": "client"})
        if "DISPLAY" in desktop.env:
            raise Failure("the client could reach an X display")

        # The first run, a cleanup and its undo.
        korvane.press("Start Scan")
        boxes = candidate_boxes(korvane, timeout=60)
        tick_every(korvane, boxes)
        korvane.activate(confirmation_move_button(korvane))
        wait_until(lambda: len(trash_names(home)) == len(boxes), timeout=60, what="the items in the Trash")
        korvane.press("Undo")
        wait_until(lambda: not trash_names(home), timeout=60, what="the undo")
        for relative in CACHE_FILES:
            if not (home / ".cache" / relative).exists():
                raise Failure(f"{relative} did not come back")

        the_folder_panel_belongs_to_the_window(korvane)
        a_later_launch_brings_the_window_forward(desktop, executable, home, korvane)

        # Typed on the compositor's keyboard, which the window has.
        desktop.keys("ctrl+q")
        try:
            status = korvane.process.wait(20)
        except subprocess.TimeoutExpired:
            raise Failure("Ctrl+Q did not end Korvane")
        if status != 0:
            raise Failure(f"Korvane exited with {status} after Ctrl+Q")
        quit_cleanly(korvane)
    finally:
        desktop.close()
        shutil.rmtree(home, ignore_errors=True)


if __name__ == "__main__":
    run_test(main)

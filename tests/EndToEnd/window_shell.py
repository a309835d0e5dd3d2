"""The window's way in and out under a window manager: a later launch brings the window back and exits,
Ctrl+Q quits, closing the window quits, and neither leaves a QML warning. The window follows the portal's
colour scheme as it changes.

Run inside `dbus-run-session`: window_shell.py KORVANE_EXECUTABLE"""

import os
import pathlib
import shutil
import subprocess
import sys
import tempfile
import time

from korvane_desktop import Desktop, Failure, Korvane, run_test, wait_until


def window_of(desktop, pid):
    found = subprocess.run(["xdotool", "search", "--sync", "--onlyvisible", "--pid", str(pid), "--name", "^Korvane$"],
                           env=desktop.env, capture_output=True, text=True, timeout=40).stdout.split()
    if not found:
        raise Failure("no visible Korvane window")
    return found[-1]


def xdotool(desktop, *arguments):
    return subprocess.run(["xdotool", *arguments], env=desktop.env, capture_output=True, text=True,
                          timeout=20).stdout.strip()


def ends(korvane, what):
    try:
        status = korvane.process.wait(15)
    except subprocess.TimeoutExpired:
        raise Failure(f"Korvane kept running after {what}")
    if status != 0:
        raise Failure(f"Korvane exited with {status} after {what}")
    if korvane.qml_warnings():
        raise Failure("\n".join(korvane.qml_warnings()))


def brightness(desktop, window, folder, name):
    """The mean grey level of the window's top left corner, from 0 to 1."""
    path = pathlib.Path(folder) / f"{name}.png"
    subprocess.run(["import", "-display", desktop.display, "-window", window, "-crop", "300x200+0+0", str(path)],
                   check=True, env=desktop.env, timeout=20)
    mean = subprocess.run(["convert", str(path), "-colorspace", "Gray", "-format", "%[fx:mean]", "info:"],
                          check=True, capture_output=True, text=True, timeout=20).stdout
    return float(mean)


def follows_the_portal(desktop, executable, home):
    portal = subprocess.Popen([sys.executable, os.path.join(os.path.dirname(__file__), "fake_portal.py"), "1"],
                              env=desktop.env, stdin=subprocess.PIPE, stdout=subprocess.PIPE, text=True)
    try:
        if portal.stdout.readline().strip() != "ready":
            raise Failure("the portal did not start")
        korvane = Korvane(desktop, executable, home)
        window = window_of(desktop, korvane.process.pid)
        wait_until(lambda: brightness(desktop, window, home, "dark") < 0.35, what="the dark scheme")
        portal.stdin.write("2\n")
        portal.stdin.flush()
        wait_until(lambda: brightness(desktop, window, home, "light") > 0.65, what="the light scheme")
        korvane.quit()
        if korvane.qml_warnings():
            raise Failure("\n".join(korvane.qml_warnings()))
    finally:
        portal.stdin.close()
        portal.wait(10)


def main(executable):
    home = tempfile.mkdtemp(prefix="korvane-home-")
    desktop = Desktop(window_manager=True)
    try:
        korvane = Korvane(desktop, executable, home)
        window = window_of(desktop, korvane.process.pid)
        xdotool(desktop, "windowminimize", "--sync", window)
        later = subprocess.run([executable], env=dict(desktop.env, HOME=home), capture_output=True, timeout=30)
        if later.returncode != 0:
            raise Failure(f"a later launch exited with {later.returncode}")
        # A sanitized build takes its time to hear the later launch and to raise the window.
        wait_until(lambda: xdotool(desktop, "getactivewindow") == window, timeout=45, what="the window back in front")

        xdotool(desktop, "windowactivate", "--sync", window)
        xdotool(desktop, "key", "--clearmodifiers", "ctrl+q")
        ends(korvane, "Ctrl+Q")

        korvane = Korvane(desktop, executable, home)
        window = window_of(desktop, korvane.process.pid)
        xdotool(desktop, "windowactivate", "--sync", window)
        xdotool(desktop, "key", "--clearmodifiers", "alt+F4")
        ends(korvane, "closing the window")

        follows_the_portal(desktop, executable, home)
    finally:
        desktop.close()
        shutil.rmtree(home, ignore_errors=True)


if __name__ == "__main__":
    run_test(main)

"""The window's way in and out under a window manager: a later launch brings the window back and exits,
Ctrl+Q quits, closing the window quits, and neither leaves a QML warning.

Run inside `dbus-run-session`: window_shell.py KORVANE_EXECUTABLE"""

import subprocess
import sys
import tempfile
import time

from korvane_desktop import Desktop, Failure, Korvane, wait_until


def window_of(desktop, pid):
    found = subprocess.run(["xdotool", "search", "--sync", "--onlyvisible", "--pid", str(pid), "--name", "^Korvane$"],
                           env=desktop.env, capture_output=True, text=True, timeout=20).stdout.split()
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
        wait_until(lambda: xdotool(desktop, "getactivewindow") == window, what="the window back in front")

        xdotool(desktop, "windowactivate", "--sync", window)
        xdotool(desktop, "key", "--clearmodifiers", "ctrl+q")
        ends(korvane, "Ctrl+Q")

        korvane = Korvane(desktop, executable, home)
        window = window_of(desktop, korvane.process.pid)
        xdotool(desktop, "windowactivate", "--sync", window)
        xdotool(desktop, "key", "--clearmodifiers", "alt+F4")
        ends(korvane, "closing the window")
    finally:
        desktop.close()
    print("shell: 1 passed, 0 failed")


if __name__ == "__main__":
    try:
        main(sys.argv[1])
    except Failure as failure:
        print(f"FAILED: {failure}")
        print("shell: 0 passed, 1 failed")
        sys.exit(1)

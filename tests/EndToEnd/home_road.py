"""The home after "Set Up Later" on a fresh profile: unscanned, ready to scan, with no access card; its scan runs
there; and revealing an item from the review opens the folder that holds it, never the item.

Run inside `dbus-run-session`: home_road.py KORVANE_EXECUTABLE"""

import os
import pathlib
import stat

from korvane_desktop import (Desktop, Failure, Korvane, make_cache_home, quit_cleanly, run_test, scratch_folder,
                             wait_until)

CACHE_FILES = {"thumbnails/large/one.png": 300_000, "pip/http/wheel.bin": 500_000}


def fake_opener(folder, log):
    """An `xdg-open` that only notes what it was asked to open: no file manager answers on this bus."""
    script = pathlib.Path(folder) / "xdg-open"
    script.write_text(f"#!/bin/sh\nprintf '%s\\n' \"$1\" >> '{log}'\n")
    script.chmod(script.stat().st_mode | stat.S_IXUSR)


def main(executable):
    home = scratch_folder("korvane-home-")
    make_cache_home(home, CACHE_FILES)
    tools = scratch_folder("korvane-tools-")
    opened = pathlib.Path(tools) / "opened.txt"
    fake_opener(tools, opened)
    desktop = Desktop(window_manager=True)
    try:
        korvane = Korvane(desktop, executable, home,
                          extra_env={"PATH": f"{tools}:{os.environ.get('PATH', '/usr/bin:/bin')}"})
        korvane.press("Set Up Later")
        korvane.find("Storage has not been scanned yet. Run a scan to see what needs review.", timeout=20)
        scan = korvane.find("Scan now", "push button")
        if not korvane.is_enabled(scan):
            raise Failure("'Scan now' is disabled on the unscanned home")
        if korvane.has("Open Home Folder"):
            raise Failure("the access card shows although the home can be listed")

        # The scan runs on the home, which then says what it found.
        korvane.press("Scan now")
        wait_until(lambda: [n for n in korvane.all() if (n.name or "").startswith("Storage looks stable. ")],
                   timeout=60, what="the home's headline after the scan")
        if korvane.has("Move Selected to Trash"):
            raise Failure("the home's scan left the home")

        # From the review, revealing an item opens its folder: the item itself may be a program.
        korvane.press("Cleanup Review")
        korvane.find("Move Selected to Trash", timeout=20)
        korvane.activate(korvane.all("Why is this listed?", "push button")[0])
        korvane.press("Show in File Manager")
        lines = wait_until(lambda: opened.exists() and opened.read_text().split(), what="the folder to open")
        cache = pathlib.Path(home) / ".cache"
        # The candidates are children of the scan's roots: the cache folder, and pip's within it.
        allowed = {f"file://{cache}", f"file://{cache / 'pip'}"}
        for line in lines:
            if line.rstrip("/") not in allowed:
                raise Failure(f"revealing opened {line}, which is not a folder that holds a candidate")
        quit_cleanly(korvane)
    finally:
        desktop.close()


if __name__ == "__main__":
    run_test(main)

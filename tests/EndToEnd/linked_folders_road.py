"""A home whose Videos folder is a link to a folder on another disk, through the real program: the old film kept
there is listed under Large Files, and the home card's used share is the one `df` gives for the home. Its ignore
list is damaged, which the window says as it opens.

Run inside `dbus-run-session`: linked_folders_road.py KORVANE_EXECUTABLE [SCREENSHOT_FOLDER]"""

import os
import pathlib
import shutil
import subprocess
import sys
import tempfile
import time

from korvane_desktop import Desktop, Failure, Korvane, quit_cleanly, run_test, wait_until, write_settings

MIB = 1 << 20
FILM = "old-film.mkv"


def make_home():
    """The film is written out: a hole takes no room, so it would not count as a large file."""
    base = pathlib.Path(tempfile.mkdtemp(prefix="korvane-linked-"))
    home, films = base / "home", base / "disk" / "films"
    films.mkdir(parents=True)
    home.mkdir()
    block = os.urandom(MIB)
    with open(films / FILM, "wb") as stream:
        for _ in range(300):
            stream.write(block)
    old = time.time() - 400 * 86400
    os.utime(films / FILM, (old, old))
    (home / "Videos").symlink_to(films)
    return home


def df_share(path):
    output = subprocess.run(["df", "--output=pcent", str(path)], check=True, capture_output=True, text=True).stdout
    return int(output.split()[-1].rstrip("%"))


def main(executable, screenshots=None):
    home = make_home()
    write_settings(home, {"korvane.macOnboardingCompleted.v1": "true", "korvane.cleanupIgnoreItems.v1": "["})
    desktop = Desktop(window_manager=True)
    try:
        # The card reads the disk once; other writers on the machine may move it by a point before it shows, and
        # back. Counting the blocks reserved for root as used or free would be further off than that.
        launched = df_share(home)
        korvane = Korvane(desktop, executable, home)
        korvane.find("Could not load ignored cleanup items. The saved ignore list was backed up and reset: "
                     "Expected JSON")
        if screenshots:
            desktop.screenshot(pathlib.Path(screenshots) / "damaged-ignore-list.png")
        korvane.press("OK")

        # The home card's share counts the blocks reserved for root as `df` does: neither used nor free.
        shown = wait_until(lambda: [n.name for n in korvane.all() if (n.name or "").endswith("%")
                                    and (n.name or "")[:-1].isdigit()], what="the used share")
        readings = (launched, df_share(home))
        if not any(min(readings) - 1 <= int(share[:-1]) <= max(readings) + 1 for share in shown):
            raise Failure(f"the home card says {shown}, df says {readings[0]}% at launch and {readings[1]}% now")
        if screenshots:
            desktop.screenshot(pathlib.Path(screenshots) / "linked-home.png")

        korvane.press("Large Files")
        korvane.press("Start Insight Scan")
        wait_until(lambda: [n for n in korvane.all() if FILM in (n.name or "")], timeout=90, what="the film")
        if korvane.has("Path is outside the active scan scope"):
            raise Failure("the linked Videos folder was refused")
        if screenshots:
            time.sleep(1)
            desktop.screenshot(pathlib.Path(screenshots) / "linked-large-files.png")
        quit_cleanly(korvane)
    finally:
        desktop.close()
        shutil.rmtree(home.parent, ignore_errors=True)


if __name__ == "__main__":
    if len(sys.argv) > 2:
        try:
            main(sys.argv[1], sys.argv[2])
        except Failure as failure:
            print(f"FAILED: {failure}", file=sys.stderr)
            sys.exit(1)
    else:
        run_test(main)

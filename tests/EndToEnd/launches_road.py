"""The review in the real program, launched afresh three times for each window, language and text size: each
launch opens at the window's first size and is then given its own, as a desktop restores it. Every control
of the candidates' panel must stand where it stood in the first launch; the panel's header once took a
different layout in some launches.

Run inside `dbus-run-session`: launches_road.py KORVANE_EXECUTABLE"""

import time

import pyatspi

from copy_lookup import Lookup
from korvane_desktop import (Desktop, Failure, Korvane, make_cache_home, quit_cleanly, run_test, scratch_folder,
                             wait_until, write_settings)

# Window, language and text size.
VARIANTS = [((1024, 700), "fr", "extraLarge"), ((1240, 820), "de", "large")]
LAUNCHES = 3

CACHE_FILES = {f"package-{index}/entry": 40_000 + index for index in range(12)}
CACHE_FILES["com.example.VeryLongVendorName.DesktopClient.RendererProcessCache/data"] = 4_280_000
CACHE_FILES["e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855/data"] = 1_200_000


def place(desktop, korvane, size):
    """The dashboard window at the screen's corner at `size`. There is no window manager, so the request applies
    as it stands."""
    def window():
        found = desktop.windows("--pid", str(korvane.process.pid), "--name", "^Korvane$")
        return found[-1] if found else None

    identifier = wait_until(window, what="the dashboard window")
    desktop.xdotool("windowmove", identifier, "0", "0", "windowsize", identifier, str(size[0]), str(size[1]),
                    check=True)


def arrangement(korvane, move):
    """Where each control of the candidates' panel stands, by its role and name: all that stands left of the
    preview, whose move button is `move`. The preview scrolls on its own, and a reader is told of its lower
    controls while the page settles."""
    edge = move.queryComponent().getExtents(pyatspi.DESKTOP_COORDS).x
    placed = []
    for role in ("push button", "check box"):
        for node in korvane.all(role=role):
            try:
                if not node.getState().contains(pyatspi.STATE_SHOWING):
                    continue
                box = node.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
            except Exception:
                continue
            if box.x + box.width <= edge:
                placed.append((role, node.name, box.x, box.y, box.width, box.height))
    return sorted(placed)


def launch(desktop, executable, size, language, scale, lookup):
    home = scratch_folder()
    make_cache_home(home, CACHE_FILES)
    write_settings(home, {"korvane.language": language, "korvane.textScale": scale,
                          "korvane.appearanceMode": "light"})
    korvane = Korvane(desktop, executable, home)
    place(desktop, korvane, size)
    korvane.press(lookup.translate("Start Scan", language), timeout=40)
    move = korvane.find(lookup.translate("Move Selected to Trash", language), timeout=60)
    korvane.find(lookup.translate("Select Visible", language))
    # What the scan brought is laid out, and then stands.
    previous = None
    for _ in range(20):
        time.sleep(0.5)
        now = arrangement(korvane, move)
        if now == previous:
            break
        previous = now
    quit_cleanly(korvane)
    # Two empty reads compare equal: a launch whose panel could not be read proves nothing.
    if not previous or not any(role == "check box" for role, *_ in previous):
        raise Failure(f"{size[0]}×{size[1]} {language} {scale}: no control of the candidates' panel could be read")
    return previous


def main(executable):
    lookup = Lookup()
    desktop = Desktop(1400, 900)
    try:
        for size, language, scale in VARIANTS:
            first = None
            for number in range(LAUNCHES):
                now = launch(desktop, executable, size, language, scale, lookup)
                if first is None:
                    first = now
                elif now != first:
                    raise Failure(f"{size[0]}×{size[1]} {language} {scale}: launch {number + 1} has "
                                  f"{sorted(set(now) - set(first))[:6]}, the first "
                                  f"{sorted(set(first) - set(now))[:6]}")
            print(f"{size[0]}×{size[1]} {language} {scale}: {len(first)} controls of the candidates' panel, alike in "
                  f"{LAUNCHES} launches")
    finally:
        desktop.close()


if __name__ == "__main__":
    run_test(main)

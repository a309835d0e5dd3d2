"""The CPU page follows a busy machine within two samples, its sparkline holds the history, the history
survives a restart, and a refresh leaves an open disclosure open.

Run inside `dbus-run-session`: system_road.py KORVANE_EXECUTABLE"""

import os
import re
import subprocess
import time

from korvane_desktop import (Desktop, Failure, Korvane, quit_cleanly, run_test, scratch_folder, wait_until,
                             write_settings)

# "1 sample, 12%" or "3 samples, 12% to 40%".
TREND = re.compile(r"^(\d+) samples?, (?:\d+% to )?(\d+)%$")


def history(korvane):
    """The sample count and the last sample of the CPU sparkline, as a screen reader hears it."""
    for chart in korvane.all("CPU Load trend", "chart"):
        found = TREND.match(chart.description or "")
        if found:
            return int(found.group(1)), int(found.group(2))
    return None


def open_cpu_page(korvane):
    korvane.open_section("CPU Analysis")
    korvane.press("Open details")
    korvane.find("CPU Resource Relief", "heading")


def main(executable):
    home = scratch_folder("korvane-home-")
    write_settings(home, {"korvane.macOnboardingCompleted.v1": "true"})
    desktop = Desktop(window_manager=True)
    loops = []
    try:
        korvane = Korvane(desktop, executable, home)
        open_cpu_page(korvane)
        # The first sample is recorded at once, but the chart is drawn from the second, which waits for a change
        # or for half a minute, which a quiet machine can take, and then for the page's next poll.
        count, _ = wait_until(lambda: history(korvane), timeout=50, what="the first samples in the sparkline")

        loops = [subprocess.Popen(["/usr/bin/python3", "-c", "while True: pass"])
                 for _ in range(os.cpu_count() or 1)]
        # A sample that changes nothing is not recorded, so the count can stand still on a machine that was
        # busy already; what matters is that the reading gets there within two recorded samples.
        after, last = wait_until(lambda: (lambda h: h if h and h[1] >= 70 else None)(history(korvane)),
                                 timeout=30, what="a busy reading in the sparkline")
        if after > count + 2:
            raise Failure(f"the CPU page took {after - count} samples to follow every core being busy")
        # Each sample refreshed the page; the disclosure the user opened stays open.
        if not korvane.has("CPU Resource Relief", "heading"):
            raise Failure("a refresh closed the open details")
        for loop in loops:
            loop.kill()
            loop.wait()
        loops = []
        quit_cleanly(korvane)

        korvane = Korvane(desktop, executable, home)
        open_cpu_page(korvane)
        restored, _ = wait_until(lambda: history(korvane), timeout=20, what="the sparkline after a restart")
        if restored < after:
            raise Failure(f"the restart kept {restored} of {after} samples")
        quit_cleanly(korvane)
    finally:
        for loop in loops:
            loop.kill()
            loop.wait()
        desktop.close()


if __name__ == "__main__":
    run_test(main)

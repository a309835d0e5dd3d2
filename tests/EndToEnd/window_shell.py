"""The window's way in and out under a window manager: a later launch brings the window back and exits,
Ctrl+Q quits, closing the window quits, and neither leaves a QML warning. The window follows the portal's
colour scheme as it changes. Once the package manager has replaced the installed executable, "Check for
Updates" offers the relaunch, which starts the new executable only after the running cleanup and its record.

Run inside `dbus-run-session`: window_shell.py KORVANE_EXECUTABLE"""

import os
import pathlib
import shutil
import signal
import subprocess
import sys
import time

import pyatspi

from korvane_desktop import (Desktop, Failure, Korvane, in_home, make_cache_home, move_every_candidate, run_test,
                             scratch_folder, tool, trash_names, wait_until, write_settings)


def window_of(desktop, pid):
    # A search that meets a window as it goes ends with an X error; the next one finds the window.
    deadline = time.monotonic() + 40
    while True:
        result = tool(desktop.env, "xdotool", "search", "--sync", "--onlyvisible", "--pid", str(pid), "--name",
                      "^Korvane$", timeout=max(1, deadline - time.monotonic()))
        found = result.stdout.split()
        if found:
            return found[-1]
        if time.monotonic() > deadline:
            raise Failure(f"no visible Korvane window: xdotool exited with {result.returncode}: "
                          f"{result.stderr.strip() or 'and said nothing'}")
        time.sleep(0.2)


def xdotool(desktop, *arguments):
    return desktop.xdotool(*arguments)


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


def showing(korvane, name):
    return [n for n in korvane.all(name) if n.getState().contains(pyatspi.STATE_SHOWING)]


def process_on_the_bus(pid):
    desktop = pyatspi.Registry.getDesktop(0)
    for index in range(desktop.childCount):
        app = desktop.getChildAtIndex(index)
        if app is not None and app.name == "Korvane" and app.get_process_id() == pid:
            return app
    return None


def relaunches_into_the_new_version(desktop, executable):
    folder = pathlib.Path(scratch_folder("korvane-installed-"))
    installed = folder / "korvane"
    shutil.copy2(executable, installed)
    home = scratch_folder("korvane-home-")
    # Each item holds many files, so that the cleanup is still checking them when the relaunch is asked for.
    make_cache_home(home, {f"app{i}/f{j}": 1 for i in range(8) for j in range(12000)})
    write_settings(home, {"korvane.macOnboardingCompleted.v1": "true"})
    audit = pathlib.Path(home) / ".local/share/Korvane/cleanup-audit-log.json"
    started = folder / "started.txt"
    try:
        korvane = Korvane(desktop, str(installed), home)
        # This one is the installed one; a second check after OK asks again.
        for _ in range(2):
            korvane.press("Check for Updates")
            wait_until(lambda: showing(korvane, "Korvane Is Up to Date"), what="the up-to-date dialog")
            if not [n for n in korvane.all() if "0.1.0" in (n.name or "") and "installed version" in n.name]:
                raise Failure("the up-to-date dialog does not say which version runs")
            korvane.press("OK")
            wait_until(lambda: not showing(korvane, "Korvane Is Up to Date"), what="the dialog to close")

        # The package manager writes the new version beside the old one and renames it over it. The new one
        # notes its process and whether the cleanup's record was on disk when it started.
        new = folder / ".korvane.new"
        new.write_text(f"#!/bin/sh\n[ -s '{audit}' ] && grep -q '\"clean\"' '{audit}' && r=recorded || r=unrecorded\n"
                       f"echo $$ $r > '{started}'\nexec '{folder / 'real-korvane'}' \"$@\"\n")
        new.chmod(0o755)
        shutil.copy2(executable, folder / "real-korvane")
        korvane.press("Cleanup Review")
        korvane.press("Start New Scan")
        korvane.find("Move Selected to Trash", timeout=60)
        os.rename(new, installed)
        # The folder's change brings the offer by itself; "Later" puts it off, and the check offers it again.
        wait_until(lambda: showing(korvane, "A New Version Is Installed"), what="the offer to relaunch")
        korvane.press("Later")
        wait_until(lambda: not showing(korvane, "A New Version Is Installed"), what="the offer to close")
        move_every_candidate(korvane)
        # "Start New Scan" reads as disabled during the cleanup; a press that comes all the same starts nothing.
        korvane.find("Start New Scan").queryAction().doAction(0)
        korvane.press("Check for Updates")
        wait_until(lambda: showing(korvane, "A New Version Is Installed"), what="the offer after the check")
        korvane.press("Relaunch")
        waited = bool(showing(korvane, "Korvane relaunches once the running cleanup and its audit entry are "
                                       "finished."))
        try:
            status = korvane.process.wait(120)
        except subprocess.TimeoutExpired:
            raise Failure("Korvane did not relaunch")
        if status != 0 or korvane.qml_warnings():
            raise Failure(f"the old version exited with {status}: {korvane.qml_warnings()}")
        wait_until(lambda: started.exists() and started.read_text().strip(), timeout=30, what="the new version")
        pid, record = started.read_text().split()
        if record != "recorded":
            raise Failure("the new version started before the cleanup's record was saved")
        if len(trash_names(home)) != 8:
            raise Failure(f"the cleanup did not finish: {trash_names(home)}")
        wait_until(lambda: process_on_the_bus(int(pid)), what="the new version's window")
        print("the relaunch " + ("waited for the cleanup" if waited else "came after the cleanup"))
        os.kill(int(pid), signal.SIGTERM)
        wait_until(lambda: not pathlib.Path(f"/proc/{pid}").exists() or
                   "zombie" in pathlib.Path(f"/proc/{pid}/status").read_text(), what="the new version to end")
    finally:
        shutil.rmtree(folder, ignore_errors=True)
        shutil.rmtree(home, ignore_errors=True)


def main(executable):
    home = scratch_folder("korvane-home-")
    desktop = Desktop(window_manager=True)
    try:
        korvane = Korvane(desktop, executable, home)
        window = window_of(desktop, korvane.process.pid)
        xdotool(desktop, "windowminimize", "--sync", window)
        later = subprocess.run([executable], env=in_home(desktop.env, home), capture_output=True, timeout=30)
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
        relaunches_into_the_new_version(desktop, executable)
    finally:
        desktop.close()
        shutil.rmtree(home, ignore_errors=True)


if __name__ == "__main__":
    run_test(main)

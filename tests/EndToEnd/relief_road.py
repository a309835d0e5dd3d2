"""Resource relief on a real X display, with small programs of its own: one that closes when asked leaves the
list; one that refuses is asked, gets no signal and lives on; one that has exited is reported so; one whose pid
now runs another program gets nothing. Korvane itself and a file manager cannot be ticked, and nothing is sent
before the confirmation.

Run inside `dbus-run-session`: relief_road.py KORVANE_EXECUTABLE"""

import os
import pathlib
import subprocess
import sys
import time

import pyatspi

from korvane_desktop import (Desktop, Failure, Korvane, in_home, quit_cleanly, run_test, scratch_folder, wait_until,
                             write_settings)

PROGRAM = pathlib.Path(__file__).with_name("little_window.py")

# Window class, mode, and the name that its desktop entry gives it (none: named by its class).
PROGRAMS = {
    "ClosesPolitely": ("accept", "Closes Politely"),
    "KeepsOpen": ("refuse", "Keeps Open"),
    "LeavesEarly": ("accept", "Leaves Early"),
    "Changeling": ("changeling", "Changeling"),
    "Thunar": ("refuse", None),
}
TICKED = ["Closes Politely", "Keeps Open", "Leaves Early", "Changeling"]


def desktop_entry(folder, window_class, name):
    (folder / f"org.example.{window_class}.desktop").write_text(
        f"[Desktop Entry]\nType=Application\nName={name}\nExec=true\nStartupWMClass={window_class}\n")


def main(executable):
    home = pathlib.Path(scratch_folder("korvane-home-"))
    write_settings(home, {"korvane.macOnboardingCompleted.v1": "true"})
    applications = home / ".local/share/applications"
    applications.mkdir(parents=True)
    logs = pathlib.Path(scratch_folder("korvane-programs-"))
    desktop = Desktop(window_manager=True)
    programs = {}
    try:
        for window_class, (mode, name) in PROGRAMS.items():
            if name:
                desktop_entry(applications, window_class, name)
            programs[window_class] = subprocess.Popen(
                ["/usr/bin/python3", str(PROGRAM), window_class, mode, str(logs / window_class)],
                env=in_home(desktop.env, home))
        time.sleep(1.5)
        for window_class, process in programs.items():
            if process.poll() is not None:
                raise Failure(f"the test program {window_class} did not start")

        korvane = Korvane(desktop, executable, home)
        korvane.open_section("CPU Analysis")
        korvane.press("Open details")

        def rows():
            return {node.name: node for node in korvane.all(role="check box")}

        try:
            wait_until(lambda: set(TICKED) | {"Thunar"} <= set(rows()), timeout=30)
        except Failure:
            raise Failure(f"the programs are not all listed: {sorted(rows())}")
        # A protected row reads as disabled, and a press that comes all the same must take no tick.
        descriptions = {name: node.description for name, node in rows().items()}
        if "Protected system app" not in descriptions["Thunar"]:
            raise Failure(f"the file manager is not protected: {descriptions}")
        own = [name for name, text in descriptions.items() if "Current app protected" in text]
        if not own:
            raise Failure(f"Korvane itself is not listed as protected: {descriptions}")
        for name in own + ["Thunar"]:
            if korvane.is_enabled(rows()[name]):
                raise Failure(f"the protected row {name!r} reads as enabled")
            rows()[name].queryAction().doAction(0)
        time.sleep(0.5)
        if any(korvane.is_checked(node) for node in rows().values()):
            raise Failure("a protected row took a tick")
        if korvane.has("Request Quit (1)"):
            raise Failure("a protected row counts as selected")

        for name in TICKED:
            korvane.activate(rows()[name])
        wait_until(lambda: all(korvane.is_checked(rows()[name]) for name in TICKED), what="the ticks")

        def untouched():
            sent = [path.name for path in logs.iterdir() if path.read_text().strip()]
            if sent:
                raise Failure(f"sent before the confirmation: {sent}")

        # Cancelling the confirmation sends nothing.
        korvane.press("Request Quit (4)")
        korvane.find("Request Quit for Selected Apps?", timeout=10)
        korvane.find("Korvane does not force quit. It sends normal quit requests to 4 selected app(s), so apps "
                     "may ask to save work.", timeout=10)
        time.sleep(1)
        untouched()
        korvane.press("Cancel")
        time.sleep(1)
        untouched()

        # Between the listing and the confirmation one program ends and another pid starts a new program.
        korvane.press("Request Quit (4)")
        korvane.find("Send Quit Request (4)", timeout=10)
        programs["LeavesEarly"].kill()
        programs["LeavesEarly"].wait()
        (logs / "Changeling.change").touch()
        wait_until(lambda: not (logs / "Changeling.change").exists(), what="the changeling's new program")
        time.sleep(1.5)
        untouched()
        korvane.press("Send Quit Request (4)")

        messages = ["Sent a normal quit request to Closes Politely.", "Sent a normal quit request to Keeps Open.",
                    "Leaves Early already exited.", "Changeling changed state, so the quit request was skipped."]
        for message in messages:
            korvane.find(message, timeout=20)
        programs["ClosesPolitely"].wait(10)
        wait_until(lambda: "Closes Politely" not in rows() and "Keeps Open" in rows(), timeout=20,
                   what="the program that closed to leave the list")

        time.sleep(1)
        if (logs / "KeepsOpen").read_text().split("\n")[:-1] != ["WM_DELETE_WINDOW"]:
            raise Failure(f"the refusing program got {(logs / 'KeepsOpen').read_text()!r}")
        if programs["KeepsOpen"].poll() is not None:
            raise Failure("the refusing program did not live on")
        if (logs / "ClosesPolitely").read_text().split() != ["WM_DELETE_WINDOW", "exited"]:
            raise Failure(f"the closing program got {(logs / 'ClosesPolitely').read_text()!r}")
        for window_class in ("Changeling", "Thunar"):
            if (logs / window_class).exists() and (logs / window_class).read_text().strip():
                raise Failure(f"{window_class} got {(logs / window_class).read_text()!r}")
        if programs["Changeling"].poll() is not None:
            raise Failure("the program that took the pid did not live on")
        quit_cleanly(korvane)
    finally:
        for process in programs.values():
            if process.poll() is None:
                process.kill()
                process.wait()
        desktop.close()


if __name__ == "__main__":
    run_test(main)

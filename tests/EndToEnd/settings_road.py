"""The settings page: language, appearance and text size change the open window at once and hold after a
restart; an added folder is scanned, shown in the file manager and removed, and the home and ~/.ssh are
refused with the reason; the candidate list's badge leads to a hidden candidate, which "Show Again" brings back.
Settings that cannot be written are said at the first launch.

Run inside `dbus-run-session`: settings_road.py KORVANE_EXECUTABLE"""

import os
import pathlib
import time

import pyatspi

from korvane_desktop import (Desktop, Failure, Korvane, make_cache_home, quit_cleanly, run_test, scratch_folder,
                             wait_until, write_settings)
from home_road import fake_opener

CACHE_FILES = {"thumbnails/large/one.png": 300_000, "pip/http/wheel.bin": 500_000}


def settings_file(home):
    lines = (pathlib.Path(home) / ".config/Korvane/Korvane.conf").read_text().splitlines()
    return dict(line.split("=", 1) for line in lines if "=" in line)


def choose_language(korvane, title, name):
    """Opens the language menu and picks a language by its own name."""
    korvane.press(title, "combo box")
    korvane.press(name, "list item")


def showing(node):
    return node.getState().contains(pyatspi.STATE_SHOWING)


def editable(node):
    try:
        return node.queryEditableText() is not None
    except NotImplementedError:
        return False


def choose_folder(korvane, desktop, folder):
    """"Add Folder", then the folder's path typed into the panel's name field and confirmed."""
    before = len(korvane.all(role="text"))
    button = next(n for n in korvane.all("Add Folder", "push button") if korvane.is_enabled(n))
    # The panel is modal, and the press is answered all the same before it opens: a reader waits for the answer.
    started = time.monotonic()
    try:
        korvane.activate(button)
    except Exception as error:
        raise Failure(f"the press of Add Folder was not answered: {error}") from None
    if time.monotonic() - started > 2:
        raise Failure(f"the press of Add Folder was answered after {time.monotonic() - started:.1f} s")
    fields = wait_until(lambda: [n for n in korvane.all(role="text") if editable(n)]
                        if len(korvane.all(role="text")) > before else None, what="the folder panel's name field")
    fields[-1].queryEditableText().setTextContents(str(folder))
    time.sleep(0.3)
    desktop.keys("Return")
    wait_until(lambda: len(korvane.all(role="text")) <= before, what="the folder panel to close")


def main(executable):
    home = scratch_folder("korvane-home-")
    make_cache_home(home, CACHE_FILES)
    project = pathlib.Path(home) / "Projects/build"
    project.mkdir(parents=True)
    (project / "cache.bin").write_bytes(os.urandom(8192))
    old = time.time() - 30 * 86400
    os.utime(project / "cache.bin", (old, old))
    os.utime(project, (old, old))
    (pathlib.Path(home) / ".ssh").mkdir(mode=0o700)
    tools = scratch_folder("korvane-tools-")
    opened = pathlib.Path(tools) / "opened.txt"
    fake_opener(tools, opened)
    env = {"PATH": f"{tools}:{os.environ.get('PATH', '/usr/bin:/bin')}"}
    write_settings(home, {"korvane.macOnboardingCompleted.v1": "true", "korvane.language": "en",
                          "korvane.appearanceMode": "light", "korvane.textScale": "large"})
    desktop = Desktop(window_manager=True)
    try:
        # Language, appearance and text size change the window at once.
        korvane = Korvane(desktop, executable, home, extra_env=env)
        korvane.press("Settings")
        korvane.find("Permissions and behavior")
        choose_language(korvane, "Language", "한국어")
        korvane.find("권한 및 동작 설정")
        korvane.find("대시보드", "push button")
        korvane.press("다크", "radio button")
        korvane.press("아주 크게", "radio button")
        wait_until(lambda: settings_file(home).get("korvane.textScale") == "extraLarge", what="the text size")
        stored = settings_file(home)
        if (stored.get("korvane.language"), stored.get("korvane.appearanceMode")) != ("ko", "dark"):
            raise Failure(f"the choices were not stored: {stored}")
        quit_cleanly(korvane)

        # They hold after a restart.
        korvane = Korvane(desktop, executable, home, extra_env=env)
        korvane.press("설정")
        korvane.find("권한 및 동작 설정")
        for name in ("다크", "아주 크게"):
            if not korvane.is_checked(korvane.find(name, "radio button")):
                raise Failure(f"{name!r} is not the choice after the restart")
        choose_language(korvane, "언어", "English")
        korvane.find("Permissions and behavior")
        korvane.press("Standard", "radio button")

        # An added folder is scanned with the rest.
        korvane.press("Open details")
        korvane.find("No custom folders added.")
        choose_folder(korvane, desktop, project)
        korvane.find("~/Projects/build", timeout=20)
        korvane.press("Cleanup Review")
        korvane.find("Move Selected to Trash", timeout=60)
        wait_until(lambda: [n for n in korvane.all(role="check box") if "cache.bin" in (n.name or "")],
                   what="the added folder's item among the candidates")

        # Shown in the file manager, which here is only a note of what it was asked to open.
        korvane.press("Settings")
        korvane.press("Open details")
        korvane.press("Show in File Manager")
        wait_until(lambda: opened.exists() and any(str(project.parent) in line or str(project) in line
                                                   for line in opened.read_text().split()),
                   what="the folder in the file manager")
        if korvane.has("OK", "push button"):
            korvane.press("OK")

        # The home and ~/.ssh are refused, each with its reason.
        for refused in (pathlib.Path(home), pathlib.Path(home) / ".ssh"):
            choose_folder(korvane, desktop, refused)
            wait_until(lambda: [n for n in korvane.all("Could Not Add Folder") if showing(n)], what="the refusal")
            reason = f"Selected folder is too broad or protected for cleanup scanning: {refused}"
            wait_until(lambda: [n for n in korvane.all() if reason in (n.name or "")], what=f"the reason for {refused}")
            korvane.press("OK")
            wait_until(lambda: not [n for n in korvane.all("Could Not Add Folder") if showing(n)],
                       what="the alert to close")
        if len(korvane.all("Remove Folder", "push button")) != 1:
            raise Failure("a refused folder was added")

        korvane.press("Remove Folder")
        korvane.find("No custom folders added.", timeout=20)

        # A snoozed candidate comes back with "Show Again".
        korvane.press("Cleanup Review")
        korvane.find("Move Selected to Trash", timeout=60)
        before = len([n for n in korvane.all(role="check box") if (n.name or "").startswith("Cleanup candidate ")])
        korvane.press("Snooze/Hide Candidate")
        korvane.press("Snooze for 1 day", None)
        wait_until(lambda: len([n for n in korvane.all(role="check box")
                                if (n.name or "").startswith("Cleanup candidate ")]) == before - 1,
                   what="the snoozed candidate to leave the list")
        # The list's badge counts it and leads to the ignore list, opened.
        korvane.press("1 hidden item")
        korvane.find("Permissions and behavior")
        korvane.press("Show Again")
        korvane.find("No ignored cleanup candidates.", timeout=20)
        korvane.press("Cleanup Review")
        wait_until(lambda: len([n for n in korvane.all(role="check box")
                                if (n.name or "").startswith("Cleanup candidate ")]) == before,
                   timeout=60, what="the candidate back in the list")
        quit_cleanly(korvane)

        # Settings that cannot be written: the first launch says so at once, where the user is.
        unwritable = scratch_folder("korvane-home-")
        make_cache_home(unwritable, CACHE_FILES)
        (pathlib.Path(unwritable) / ".config").mkdir(exist_ok=True)
        (pathlib.Path(unwritable) / ".config/Korvane").write_text("a file where the folder would be")
        korvane = Korvane(desktop, executable, unwritable, extra_env=env)
        korvane.find("Could Not Save Settings", timeout=20)
        korvane.press("OK")
        quit_cleanly(korvane)
    finally:
        desktop.close()


if __name__ == "__main__":
    run_test(main)

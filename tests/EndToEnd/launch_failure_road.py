"""Launches that meet a lock left behind. Killed, Korvane leaves its lock; with the data folder then mounted
read-only the next launch still starts, since nothing runs, and a later launch brings that window back. A lock
that is a folder keeps Korvane from starting: the launch says why in a window, in the user's language, that a
screen reader reads, and exits 1 once it is closed. So does a launch that cannot reach the program that runs.

Run inside `dbus-run-session`: launch_failure_road.py KORVANE_EXECUTABLE [FOLDER FOR PICTURES]"""

import os
import pathlib
import signal
import subprocess
import sys
import time

from korvane_desktop import Desktop, Failure, Korvane, in_home, quit_cleanly, run_test, scratch_folder, wait_until, \
    write_settings

# What each language says of a lock that is a folder, and of a first program that does not answer.
FOLDER_LOCK = {
    "ko": "폴더여서", "en": "is a folder, so no Korvane can hold it", "ja": "フォルダーのため",
    "zh-Hans": "是一个文件夹", "zh-Hant": "是一個資料夾", "es": "es una carpeta", "fr": "est un dossier",
    "de": "ist ein Ordner",
}
NO_ANSWER = {"en": "Korvane is already running, but did not answer.",
             "fr": "Korvane est déjà en cours d’exécution, mais n’a pas répondu."}


def picture(desktop, name):
    folder = sys.argv[2] if len(sys.argv) > 2 else None
    if folder:
        desktop.screenshot(pathlib.Path(folder) / f"{name}.png")


def read_only(folder):
    """A launcher that runs the program with `folder` mounted read-only for it alone."""
    script = 'mount --bind "$0" "$0" && mount -o remount,bind,ro "$0" && exec "$1"'
    return ("unshare", "--mount", "--propagation", "private", "sh", "-c", script, str(folder))


def starts_after_a_crash_on_a_read_only_folder(desktop, executable):
    if os.geteuid() != 0:
        print("skipped the read-only folder: mounting needs root")
        return
    # In a chroot whose root is no mount point, no mount namespace can be made private.
    probe = subprocess.run([*read_only("/")[:4], "true"], capture_output=True, text=True)
    if probe.returncode != 0:
        print(f"skipped the read-only folder: no private mount namespace here: {probe.stderr.strip()}")
        return
    home = scratch_folder()
    write_settings(home, {"korvane.macOnboardingCompleted.v1": "true"})
    data = pathlib.Path(home) / ".local/share/Korvane"
    korvane = Korvane(desktop, executable, home)
    korvane.find("Scan now", "push button")
    os.kill(korvane.process.pid, signal.SIGKILL)
    korvane.process.wait()
    if not (data / "instance.lock").is_file():
        raise Failure("the killed program left no lock")

    korvane = Korvane(desktop, executable, home, launcher=read_only(data))
    korvane.find("Scan now", "push button", timeout=40)
    time.sleep(1)
    picture(desktop, "read-only-after-crash")
    if "did not answer" in korvane.output():
        raise Failure("a launch on the read-only folder spoke of a program that does not run")
    # A later launch, where the folder can be written, finds that one and does not start a second.
    later = subprocess.run([executable], env=in_home(desktop.env, home), capture_output=True, timeout=30)
    if later.returncode != 0:
        raise Failure(f"a later launch exited with {later.returncode}: {later.stderr.decode(errors='replace')}")
    quit_cleanly(korvane)


def fails_in_a_window(desktop, executable, home, language, expected, name, extra_env=None):
    write_settings(home, {"korvane.macOnboardingCompleted.v1": "true", "korvane.language": language})
    korvane = Korvane(desktop, executable, home, extra_env=extra_env)
    told = wait_until(lambda: next((node.name for node in korvane.all(role="label") if expected in (node.name or "")),
                                   None), what=f"the reason in {language}")
    if korvane.process.poll() is not None:
        raise Failure("the launch ended before its window was closed")
    picture(desktop, name)
    # Its one button, in that language.
    button = wait_until(lambda: korvane.all(role="push button"), what="the window's button")[0]
    button.queryAction().doAction(0)
    status = korvane.process.wait(20)
    if status != 1:
        raise Failure(f"a launch that cannot start exited with {status}")
    if expected in korvane.output() and language != "en":
        raise Failure("the standard error is not in English")
    return told


def a_lock_that_is_a_folder_is_told_in_a_window(desktop, executable):
    home = scratch_folder()
    (pathlib.Path(home) / ".local/share/Korvane/instance.lock").mkdir(parents=True)
    for language, expected in FOLDER_LOCK.items():
        told = fails_in_a_window(desktop, executable, home, language, expected, f"lock-folder-{language}")
        if str(pathlib.Path(home) / ".local/share/Korvane/instance.lock") not in told:
            raise Failure(f"the window in {language} does not name the lock: {told}")


def a_first_program_that_does_not_answer_is_told_in_a_window(desktop, executable):
    home = scratch_folder()
    write_settings(home, {"korvane.macOnboardingCompleted.v1": "true"})
    first = Korvane(desktop, executable, home)
    first.find("Scan now", "push button")
    # A launch from another session's runtime folder does not reach the first program's socket; the first
    # holds the data folder's lock all the same.
    elsewhere = scratch_folder("korvane-runtime-")
    os.chmod(elsewhere, 0o700)
    fails_in_a_window(desktop, executable, home, "fr", NO_ANSWER["fr"], "no-answer-fr",
                      extra_env={"XDG_RUNTIME_DIR": elsewhere})
    write_settings(home, {"korvane.macOnboardingCompleted.v1": "true"})
    quit_cleanly(first)


def main(executable):
    desktop = Desktop(window_manager=True)
    try:
        starts_after_a_crash_on_a_read_only_folder(desktop, executable)
        a_lock_that_is_a_folder_is_told_in_a_window(desktop, executable)
        a_first_program_that_does_not_answer_is_told_in_a_window(desktop, executable)
    finally:
        desktop.close()


if __name__ == "__main__":
    run_test(main)

"""A request to quit while the window's thread is stuck: the program's main thread is held still, as a loop that
never comes back would hold it, and SIGTERM or SIGINT still ends the program within a few seconds. A cleanup
under way is then left as a killed one is: every item whole in one place, and the next launch shows the run in
the history, cancelled, with as many items as reached the Trash.

Run inside `dbus-run-session`: stuck_quit_road.py KORVANE_EXECUTABLE"""

import ctypes
import os
import pathlib
import shutil
import signal
import sys
import time

from korvane_desktop import Desktop, Failure, Korvane, run_test, wait_until
from killed_road import FILES, ITEMS, RUN_ZONE, check_every_item, make_home, quit_without_journals, recorded_count
from korvane_desktop import move_every_candidate

# What the program allows its loop to take a quit up in, and what this road allows for the rest.
ANSWER_WITHIN = 8.0
PTRACE_SEIZE, PTRACE_INTERRUPT = 0x4206, 0x4207
WALL = 0x40000000

libc = ctypes.CDLL(None, use_errno=True)
libc.ptrace.argtypes = [ctypes.c_long, ctypes.c_long, ctypes.c_void_p, ctypes.c_void_p]
libc.ptrace.restype = ctypes.c_long


def hold_main_thread(process):
    """Stops only the main thread, where the window's loop runs; the program's other threads go on."""
    if libc.ptrace(PTRACE_SEIZE, process.pid, None, None) != 0:
        print(f"SKIPPED: cannot trace the program here: {os.strerror(ctypes.get_errno())}")
        process.kill()
        sys.exit(77)
    if libc.ptrace(PTRACE_INTERRUPT, process.pid, None, None) != 0:
        raise Failure(f"cannot stop the main thread: {os.strerror(ctypes.get_errno())}")
    os.waitpid(process.pid, WALL)


def signal_and_wait(korvane, number):
    """Sends the signal to the held program and gives how long it took to end, and how it ended."""
    process = korvane.process
    start = time.monotonic()
    os.kill(process.pid, number)
    while time.monotonic() - start < ANSWER_WITHIN:
        pid, status = os.waitpid(process.pid, os.WNOHANG | WALL)
        if pid and (os.WIFEXITED(status) or os.WIFSIGNALED(status)):
            # Reaped here, past what the standard library knows of a traced child.
            process.returncode = os.waitstatus_to_exitcode(status)
            return time.monotonic() - start, process.returncode
        time.sleep(0.05)
    os.kill(process.pid, signal.SIGKILL)
    while True:
        pid, status = os.waitpid(process.pid, WALL)
        if os.WIFEXITED(status) or os.WIFSIGNALED(status):
            process.returncode = os.waitstatus_to_exitcode(status)
            break
    raise Failure(f"Korvane did not end within {ANSWER_WITHIN:.0f} s of {signal.Signals(number).name} "
                  f"with its window's thread stuck:\n{korvane.output()[-2000:]}")


def expect_ended_by(korvane, number):
    took, code = signal_and_wait(korvane, number)
    if code != -number:
        raise Failure(f"Korvane ended with {code} after {signal.Signals(number).name}, not as that signal ends it")
    if "did not take up the request to quit" not in korvane.output():
        raise Failure(f"Korvane ended without saying why:\n{korvane.output()[-2000:]}")
    print(f"{signal.Signals(number).name} ended the stuck program in {took:.1f} s")


def idle_window(desktop, executable):
    home = make_home(1)
    try:
        korvane = Korvane(desktop, executable, home, RUN_ZONE)
        korvane.press("Cleanup Review")
        hold_main_thread(korvane.process)
        expect_ended_by(korvane, signal.SIGINT)
    finally:
        shutil.rmtree(home, ignore_errors=True)


def cleanup_under_way(desktop, executable):
    home = make_home(FILES)
    try:
        korvane = Korvane(desktop, executable, home, RUN_ZONE)
        korvane.press("Cleanup Review")
        korvane.press("Start New Scan")
        korvane.find("Move Selected to Trash", timeout=60)
        if move_every_candidate(korvane) != ITEMS:
            raise Failure(f"expected {ITEMS} candidates")
        info = pathlib.Path(home) / ".local/share/Trash/info"
        wait_until(lambda: info.is_dir() and any(info.iterdir()), timeout=60, what="the first item in the Trash")
        hold_main_thread(korvane.process)
        expect_ended_by(korvane, signal.SIGTERM)
        trashed = check_every_item(home, FILES)
        if trashed == ITEMS:
            raise Failure("the cleanup ended before the quit")

        korvane = Korvane(desktop, executable, home, RUN_ZONE)
        recorded = recorded_count(korvane, "Clean")
        if recorded != trashed:
            raise Failure(f"the history says {recorded} items moved, the Trash holds {trashed}")
        quit_without_journals(korvane, home)
    finally:
        shutil.rmtree(home, ignore_errors=True)


def main(executable):
    desktop = Desktop(window_manager=True)
    try:
        idle_window(desktop, executable)
        cleanup_under_way(desktop, executable)
    finally:
        desktop.close()


if __name__ == "__main__":
    run_test(main)

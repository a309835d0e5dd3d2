"""A request to quit while the window's thread is stuck: the program's main thread is held still, as a loop that
never comes back would hold it, and SIGINT still ends the program within a few seconds. Then during a cleanup,
held with every thread but the one that watches for a quit, so that the cleanup is caught halfway: SIGTERM ends
it as a kill would, every item is whole in one place, and the next launch shows the run in the history,
cancelled, with as many items as reached the Trash. Last, a cleanup whose save waits for the data folder's lock,
which another process holds: SIGTERM, and then Ctrl+Q, end the program within the quit watch's time, and the
next launch records the run once, as it ended.

Run inside `dbus-run-session`: stuck_quit_road.py KORVANE_EXECUTABLE"""

import ctypes
import os
import pathlib
import shutil
import signal
import subprocess
import sys
import time

from korvane_desktop import Desktop, Failure, Korvane, move_a_fresh_scan, run_test, trash_names, wait_until
from killed_road import FILES, ITEMS, RUN_ZONE, check_every_item, expect_clean_recorded, journals, make_home, \
    quit_without_journals, row, start_cleanup

# What the program allows its loop to take a quit up in, and what this road allows for the rest.
ANSWER_WITHIN = 8.0
# The quit watch's time: the program gives its loop three seconds to take a quit up.
WATCH = 3.0
PTRACE_SEIZE, PTRACE_INTERRUPT = 0x4206, 0x4207
WALL = 0x40000000

libc = ctypes.CDLL(None, use_errno=True)
libc.ptrace.argtypes = [ctypes.c_long, ctypes.c_long, ctypes.c_void_p, ctypes.c_void_p]
libc.ptrace.restype = ctypes.c_long


def hold(process, tid):
    if libc.ptrace(PTRACE_SEIZE, tid, None, None) != 0:
        error = ctypes.get_errno()
        if tid == process.pid:
            print(f"SKIPPED: cannot trace the program here: {os.strerror(error)}")
            process.kill()
            sys.exit(77)
        return False
    if libc.ptrace(PTRACE_INTERRUPT, tid, None, None) != 0:
        raise Failure(f"cannot stop thread {tid}: {os.strerror(ctypes.get_errno())}")
    os.waitpid(tid, WALL)
    return True


def hold_main_thread(process):
    """Stops only the main thread, where the window's loop runs; the program's other threads go on."""
    hold(process, process.pid)
    return [process.pid]


def hold_all_but_the_watch(process):
    """Stops every thread but the one that watches for a quit, so that what runs is caught where it stands."""
    held = []
    for task in sorted(pathlib.Path(f"/proc/{process.pid}/task").iterdir(), key=lambda t: int(t.name) != process.pid):
        if (task / "comm").read_text().strip() != "quit watch" and hold(process, int(task.name)):
            held.append(int(task.name))
    return held


def ended(process, held):
    """Reaps the held threads as they end; gives the program's status once the last is gone."""
    for tid in list(held):
        try:
            pid, status = os.waitpid(tid, os.WNOHANG | WALL)
        except ChildProcessError:
            held.remove(tid)
            continue
        if pid and (os.WIFEXITED(status) or os.WIFSIGNALED(status)):
            held.remove(tid)
            if tid == process.pid:
                return os.waitstatus_to_exitcode(status)
    return None


def signal_and_wait(korvane, held, number):
    """Sends the signal to the held program and gives how long it took to end, and how it ended."""
    process = korvane.process
    start = time.monotonic()
    os.kill(process.pid, number)
    while time.monotonic() - start < ANSWER_WITHIN:
        code = ended(process, held)
        if code is not None:
            # Reaped here, past what the standard library knows of a traced child.
            process.returncode = code
            return time.monotonic() - start, code
        time.sleep(0.05)
    os.kill(process.pid, signal.SIGKILL)
    while (code := ended(process, held)) is None:
        time.sleep(0.05)
    process.returncode = code
    raise Failure(f"Korvane did not end within {ANSWER_WITHIN:.0f} s of {signal.Signals(number).name} "
                  f"with its window's thread stuck:\n{korvane.output()[-2000:]}")


def expect_ended_by(korvane, held, number):
    took, code = signal_and_wait(korvane, held, number)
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
        expect_ended_by(korvane, hold_main_thread(korvane.process), signal.SIGINT)
    finally:
        shutil.rmtree(home, ignore_errors=True)


def cleanup_under_way(desktop, executable):
    home = make_home(FILES)
    try:
        korvane = start_cleanup(desktop, executable, home)
        info = pathlib.Path(home) / ".local/share/Trash/info"
        deadline = time.monotonic() + 60
        while not (info.is_dir() and any(info.iterdir())):
            if time.monotonic() > deadline:
                raise Failure("nothing reached the Trash")
        held = hold_all_but_the_watch(korvane.process)
        print(f"held {len(held)} threads with {len(list(info.iterdir()))} of {ITEMS} items in the Trash")
        expect_ended_by(korvane, held, signal.SIGTERM)
        trashed = check_every_item(home, FILES)
        if trashed == ITEMS:
            raise Failure("the cleanup ended before the quit")

        expect_clean_recorded(desktop, executable, home, RUN_ZONE, trashed)
    finally:
        shutil.rmtree(home, ignore_errors=True)


def hold_the_lock(folder):
    """Another process that takes the folder's lock, as the history's writers take it, and keeps it."""
    holder = subprocess.Popen(["flock", str(folder), "sleep", "600"], start_new_session=True)
    wait_until(lambda: subprocess.run(["flock", "-n", str(folder), "true"]).returncode != 0,
               what="the other process to hold the lock")
    return holder


def let_go(holder):
    # The lock is held by the command that flock runs too.
    os.killpg(holder.pid, signal.SIGTERM)
    holder.wait()


def save_waits_for_another_process(desktop, executable, how):
    home = make_home(1)
    data = pathlib.Path(home) / ".local/share/Korvane"
    holders = []
    try:
        korvane = Korvane(desktop, executable, home, RUN_ZONE)
        move_a_fresh_scan(korvane, lambda: holders.append(hold_the_lock(data)))
        wait_until(lambda: len(trash_names(home)) == ITEMS, timeout=60, what="every item in the Trash")
        # The run has ended; its entry waits for the lock.
        time.sleep(1.5)
        if not journals(home) or korvane.process.poll() is not None:
            raise Failure(f"{how}: the run's journal is gone, or the program, before the quit")
        start = time.monotonic()
        if how == "SIGTERM":
            os.kill(korvane.process.pid, signal.SIGTERM)
        else:
            korvane.desktop.keys("ctrl+q")
        try:
            code = korvane.process.wait(ANSWER_WITHIN)
        except subprocess.TimeoutExpired:
            korvane.process.kill()
            raise Failure(f"{how} did not end Korvane within {ANSWER_WITHIN:.0f} s while another process held "
                          f"its data folder's lock:\n{korvane.output()[-2000:]}")
        took = time.monotonic() - start
        print(f"{how} ended the program in {took:.1f} s while another process held the lock")
        if took > WATCH:
            raise Failure(f"{how} took {took:.1f} s, longer than the quit watch's {WATCH:.0f} s")
        if code != 0:
            raise Failure(f"{how}: Korvane exited with {code}")
        if len(journals(home)) != 1:
            raise Failure(f"{how}: the run's journal did not stay for the next launch")
        let_go(holders.pop())

        # Recorded once, as it ended, at the next launch and no more at the one after.
        for _ in range(2):
            korvane = Korvane(desktop, executable, home, RUN_ZONE)
            korvane.press("Restore History")
            rows = wait_until(lambda: [m for n in korvane.all() if (m := row("Clean").match(n.name or ""))] or None,
                              what="the cleanup in the history")
            time.sleep(0.5)
            rows = [m for n in korvane.all() if (m := row("Clean").match(n.name or ""))]
            if len(rows) != 1 or int(rows[0].group(1)) != ITEMS or rows[0].group(2).endswith("cancelled"):
                raise Failure(f"{how}: the history shows {[m.group(0) for m in rows]}")
            quit_without_journals(korvane, home)
    finally:
        for holder in holders:
            let_go(holder)
        shutil.rmtree(home, ignore_errors=True)


def main(executable):
    desktop = Desktop(window_manager=True)
    try:
        idle_window(desktop, executable)
        cleanup_under_way(desktop, executable)
        for how in ("SIGTERM", "Ctrl+Q"):
            save_waits_for_another_process(desktop, executable, how)
    finally:
        desktop.close()


if __name__ == "__main__":
    run_test(main)

#!/usr/bin/env python3
"""Runs a command on a session bus of its own, whose socket lies in a temporary folder, and ends the bus by its
pid however the command ends, a signal to this script included: session_bus.py CONFIG COMMAND [ARGUMENTS...]

dbus-run-session leaves its daemon running, and the daemon's socket in /tmp, when a signal ends it."""

import ctypes
import os
import shutil
import signal
import subprocess
import sys
import tempfile


def _end_with_this_script():
    # A bus whose parent was killed outright, which can clean up nothing, still goes, and takes its socket.
    ctypes.CDLL(None, use_errno=True).prctl(1, signal.SIGTERM)  # PR_SET_PDEATHSIG


def _stop(process, grace):
    if process is None or process.poll() is not None:
        return
    process.terminate()
    try:
        process.wait(timeout=grace)
    except subprocess.TimeoutExpired:
        process.kill()
        process.wait()


def main():
    if len(sys.argv) < 3:
        sys.exit(__doc__)
    config, command = sys.argv[1], sys.argv[2:]

    def end(number, _):
        raise SystemExit(128 + number)

    for number in (signal.SIGTERM, signal.SIGHUP, signal.SIGINT):
        signal.signal(number, end)
    # In the runtime folder where there is one, which the test runner removes even after a kill; a socket's
    # path has room for some hundred bytes.
    runtime = os.environ.get("XDG_RUNTIME_DIR", "")
    folder = tempfile.mkdtemp(prefix="korvane-bus-", dir=runtime if os.path.isdir(runtime) and len(runtime) < 60
                              else None)
    daemon = command_process = None
    try:
        read, write = os.pipe()
        daemon = subprocess.Popen(["dbus-daemon", "--config-file=" + config, "--address=unix:dir=" + folder,
                                   "--nofork", f"--print-address={write}"],
                                  stdin=subprocess.DEVNULL, pass_fds=(write,), preexec_fn=_end_with_this_script)
        os.close(write)
        with os.fdopen(read) as addresses:
            address = addresses.readline().strip()
        if not address:
            sys.exit("session_bus.py: the bus did not start")
        command_process = subprocess.Popen(command, env=dict(os.environ, DBUS_SESSION_BUS_ADDRESS=address))
        status = command_process.wait()
        return 128 - status if status < 0 else status
    finally:
        for number in (signal.SIGTERM, signal.SIGHUP, signal.SIGINT):
            signal.signal(number, signal.SIG_IGN)
        # A road cleans up after a signal of its own; a bus needs a moment.
        _stop(command_process, 30)
        _stop(daemon, 5)
        shutil.rmtree(folder, ignore_errors=True)


if __name__ == "__main__":
    sys.exit(main())

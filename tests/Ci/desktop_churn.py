"""The desktop check holds while another program keeps changing the home, fails a command that changes the home
itself, and says why whenever it stops.

Another program makes and removes files in folders of its own in the home, and a lock file in the home itself,
as a browser does, throughout each run. A command that does nothing passes; one that writes into a folder of the
home fails, and only its own file is named; a check whose session bus cannot start says so.

desktop_churn.py CHECKOUT"""

import os
import subprocess
import sys
import tempfile
import threading
import time


def churn(home, stop):
    profile = os.path.join(home, ".config", "browser", "profile")
    os.makedirs(profile, exist_ok=True)
    made = []
    count = 0
    while not stop.is_set():
        count += 1
        cache = os.path.join(profile, f"cache-{count}")
        os.mkdir(cache)
        for path in (os.path.join(profile, f"entry-{count}"), os.path.join(cache, "data"),
                     os.path.join(home, f".lock-{count}")):
            with open(path, "w") as stream:
                stream.write("x" * (count % 100))
            made.append(path)
        made.append(cache)
        time.sleep(0.0005)
        # A few hundred at a time, the oldest removed first.
        while len(made) > 400:
            gone = made.pop(0)
            if os.path.isdir(gone):
                os.rmdir(gone)
            else:
                os.unlink(gone)


def check(checkout, home, command, path=None):
    environment = dict(os.environ, KORVANE_DESKTOP_HOME=home)
    if path:
        environment["PATH"] = path + os.pathsep + environment["PATH"]
    return subprocess.run([os.path.join(checkout, ".ci/test-in-desktop"), *command], capture_output=True,
                          text=True, timeout=150, env=environment)


def main(checkout):
    faults = []
    with tempfile.TemporaryDirectory() as folder:
        home = os.path.join(folder, "home")
        os.makedirs(os.path.join(home, ".cache", "fontconfig"))
        fake = os.path.join(folder, "bin")
        os.mkdir(fake)
        with open(os.path.join(fake, "dbus-daemon"), "w") as stream:
            stream.write("#!/bin/sh\nexit 3\n")
        os.chmod(os.path.join(fake, "dbus-daemon"), 0o755)

        stop = threading.Event()
        churner = threading.Thread(target=churn, args=(home, stop))
        churner.start()
        try:
            quiet = check(checkout, home, ["true"])
            if quiet.returncode != 0:
                faults.append(f"a command that changes nothing failed with {quiet.returncode}:\n{quiet.stderr}")

            written = os.path.join(home, ".cache", "mesa_shader_cache", "index")
            writes = check(checkout, home, ["sh", "-c", f"mkdir -p '{os.path.dirname(written)}' && : >'{written}'"])
            named = [line for line in writes.stderr.splitlines() if line.startswith(("+", "-"))]
            if writes.returncode == 0 or not any(line.startswith("+" + written + "\t") for line in named):
                faults.append(f"a command that wrote {written} ended with {writes.returncode}, naming {named}:\n"
                              f"{writes.stderr}")
            others = [line for line in named if "/.config/browser/" in line or "/.lock-" in line]
            if others:
                faults.append(f"the other program's changes were held against the command: {others[:5]}")

            no_bus = check(checkout, home, ["true"], path=fake)
            if no_bus.returncode == 0 or "dbus-daemon" not in no_bus.stderr:
                faults.append(f"a check whose bus did not start ended with {no_bus.returncode}, saying:\n"
                              f"{no_bus.stderr}")
        finally:
            stop.set()
            churner.join()
    if faults:
        print("\n".join(faults))
        return 1
    print("the check held while the home changed, named the command's own file, and said why it stopped")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1]))

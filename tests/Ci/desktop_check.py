"""The desktop check fails a command that leaves a dead bus socket in /tmp, and names each socket.

The command starts two buses whose sockets lie in /tmp, as the tests' shared configuration puts them, and kills
each before it can remove its own: the check must fail, and name both. The sockets go after.

desktop_check.py CHECKOUT BUS_CONFIG"""

import os
import subprocess
import sys
import tempfile


def main(checkout, config):
    with tempfile.TemporaryDirectory() as folder:
        script = os.path.join(folder, "leave-sockets")
        addresses = os.path.join(folder, "addresses")
        with open(script, "w") as stream:
            stream.write("#!/bin/bash\nset -e\nfor n in 1 2; do\n"
                         f"    dbus-daemon --config-file='{config}' --fork --print-address=3 --print-pid=4 "
                         f"3>>'{addresses}' 4>'{folder}/pid'\n"
                         f"    kill -9 \"$(cat '{folder}/pid')\"\ndone\n")
        os.chmod(script, 0o755)
        run = subprocess.run([os.path.join(checkout, ".ci/test-in-desktop"), script], capture_output=True,
                             text=True, timeout=120)
        # Only this command's own sockets: other tests may have buses of their own in /tmp meanwhile.
        made = []
        if os.path.exists(addresses):
            with open(addresses) as stream:
                for line in stream:
                    for part in line.strip().split(","):
                        if part.startswith("unix:path="):
                            made.append(part.removeprefix("unix:path="))
        left = sorted(path for path in made if os.path.exists(path))
        for path in left:
            os.unlink(path)
    if len(left) != 2:
        print(f"the command was to leave two sockets in /tmp; it left {left}\n{run.stderr}")
        return 1
    unnamed = [path for path in left if path not in run.stderr.splitlines()]
    if run.returncode == 0 or unnamed:
        print(f"the check ended with {run.returncode} and did not name {unnamed}:\n{run.stderr}")
        return 1
    print("the check failed the command and named both sockets")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1], sys.argv[2]))

"""Runs the real Korvane on a private X display, D-Bus session and accessibility bus, and drives it through
AT-SPI by accessible names, as a screen reader would. Every run gets a temporary home."""

import atexit
import ctypes
import json
import os
import pathlib
import shutil
import signal
import subprocess
import sys
import tempfile
import time

import dbus
import pyatspi


class Failure(AssertionError):
    pass


# The exit status that the test runner reads as a skip.
SKIPPED = 77


# What the tools that a road ran said on their standard error: the last words of each short-lived tool, and the
# log of each server, so that a failed road says why and not only what it missed.
_last_words = {}
_server_logs = []


def tool(env, *command, timeout=20, check=False):
    """Runs a tool to its end, keeping what it says on its standard error for the failure. With `check`, an exit
    other than 0 fails the road with it."""
    result = subprocess.run(list(command), env=env, capture_output=True, text=True, timeout=timeout)
    said = result.stderr.strip()
    if said:
        _last_words[" ".join(command[:2])] = said[-2000:]
    if check and result.returncode != 0:
        raise Failure(f"{' '.join(command)} exited with {result.returncode}: {said or 'and said nothing'}")
    return result


def start_server(name, command, **options):
    """Starts a program that runs beside the road, its standard error (and output, unless `options` take it)
    kept for the failure."""
    log = tempfile.TemporaryFile()
    _server_logs.append((name, log))
    options.setdefault("stdout", log)
    return subprocess.Popen(command, stderr=log, **options)


def what_the_tools_said():
    """The failure's account of what every tool said: the servers' logs and the others' last words."""
    lines = []
    for name, log in _server_logs:
        try:
            log.seek(0)
            said = log.read().decode(errors="replace").strip()
        except (OSError, ValueError):
            continue
        if said:
            lines.append(f"{name} said:\n" + said[-3000:])
    lines += [f"{name} last said:\n{said}" for name, said in _last_words.items()]
    return lines


def skip(reason):
    """Ends the road as skipped, saying why: what it needs is not to be had here."""
    print(f"SKIPPED: {reason}")
    print("0 passed, 0 failed, 1 skipped")
    sys.exit(SKIPPED)


def _end_with_the_road():
    """Makes everything the road starts end with it, however it ends: by an exception, a signal, or killed at
    the test runner's time limit. The road leads a process group of its own, and a watcher in that group, which
    holds one end of a pipe, ends the whole group once the road's end closes. A road run again in the same
    group (through exec, or a namespace) is already watched."""
    if os.environ.get("KORVANE_ROAD_GROUP") == str(os.getpgrp()):
        _die_with_parent()
        return
    if os.getpid() != os.getsid(0):
        os.setpgid(0, 0)
    group = os.getpgrp()
    os.environ["KORVANE_ROAD_GROUP"] = str(group)
    read, write = os.pipe()
    os.set_inheritable(write, True)
    if os.fork() == 0:
        try:
            os.close(write)
            for number in (signal.SIGTERM, signal.SIGINT, signal.SIGHUP):
                signal.signal(number, signal.SIG_IGN)
            quiet = os.open(os.devnull, os.O_RDWR)
            for stream in (0, 1, 2):
                os.dup2(quiet, stream)
            while os.read(read, 1):
                pass
            os.killpg(group, signal.SIGTERM)
            deadline = time.monotonic() + 5
            while time.monotonic() < deadline and _others_in(group):
                time.sleep(0.1)
            os.killpg(group, signal.SIGKILL)
        finally:
            os._exit(0)
    os.close(read)
    _die_with_parent()


def _others_in(group):
    """Whether a process other than this one still runs in the process group; one that has ended and waits
    for a parent to collect it does not count."""
    for entry in os.listdir("/proc"):
        if not entry.isdigit() or int(entry) == os.getpid():
            continue
        try:
            # The state and the process group follow the command's name, which is in parentheses.
            fields = pathlib.Path(f"/proc/{entry}/stat").read_text().rsplit(")", 1)[1].split()
        except (OSError, IndexError):
            continue
        if fields[0] != "Z" and int(fields[2]) == group:
            return True
    return False


def _die_with_parent():
    """A road whose parent (the test runner's bus session) is killed ends too, through its own cleanup."""
    ctypes.CDLL(None, use_errno=True).prctl(1, signal.SIGTERM)  # PR_SET_PDEATHSIG

    def stop(number, _):
        raise SystemExit(128 + number)

    for number in (signal.SIGTERM, signal.SIGHUP):
        signal.signal(number, stop)


_end_with_the_road()


# The folders that follow a home. A program gets them named, not unset: Mesa's shader cache takes the home from
# the password database, not from HOME, where XDG_CACHE_HOME is unset.
HOME_FOLDERS = {"XDG_CACHE_HOME": ".cache", "XDG_CONFIG_HOME": ".config", "XDG_DATA_HOME": ".local/share",
                "XDG_STATE_HOME": ".local/state"}


def in_home(env, home):
    """`env` for a program that lives in `home`: HOME and the folders that follow it, inside it."""
    env = dict(env, HOME=str(home))
    env.update({key: os.path.join(str(home), folder) for key, folder in HOME_FOLDERS.items()})
    return env


def _home_of_the_road():
    """Gives the road, and so everything that it starts, a home and a runtime folder of its own, however it was
    started: the display, the window manager and the other tools keep their files there, never in the user's
    home or the desktop's runtime folder."""
    if os.environ.get("KORVANE_ROAD_HOME") == str(os.getpgrp()):
        return
    home = tempfile.mkdtemp(prefix="korvane-road-")
    atexit.register(shutil.rmtree, home, ignore_errors=True)
    runtime = os.path.join(home, ".runtime")
    os.mkdir(runtime, 0o700)
    # The graphics stack's shader cache stays here too, for the programs given a home of their own as well: in
    # that home's caches, Korvane would find its own.
    os.environ.update(in_home(os.environ, home), XDG_RUNTIME_DIR=runtime, KORVANE_ROAD_HOME=str(os.getpgrp()),
                      MESA_SHADER_CACHE_DIR=os.path.join(home, ".cache", "mesa_shader_cache"))


_home_of_the_road()


def private_mounts():
    """Runs this road again in a mount namespace of its own, so that what it mounts goes with it. Without root,
    the namespace keeps the user's own id, as the D-Bus and accessibility buses check it, and the capabilities
    it grants over its own mounts. Skips the road where the kernel gives this user no such namespace."""
    if os.environ.get("KORVANE_PRIVATE_MOUNTS") == "1":
        return
    command = ["unshare", "--mount", "--propagation", "private"]
    if os.geteuid() != 0:
        command += ["--map-current-user", "--keep-caps"]
    with tempfile.TemporaryDirectory() as folder:
        probe = subprocess.run([*command, "mount", "-t", "tmpfs", "-o", "size=1m", "tmpfs", folder],
                               capture_output=True, text=True)
    if probe.returncode != 0:
        skip(f"it mounts file systems, and this user can have no mount namespace here: {probe.stderr.strip()}")
    env = dict(os.environ, KORVANE_PRIVATE_MOUNTS="1")
    sys.exit(subprocess.run([*command, sys.executable, *sys.argv], env=env).returncode)


def scratch_folder(prefix="korvane-home-"):
    """A temporary folder that goes when the road ends, however it ends: a road's files can be large, and CI
    many runs share one disk. Folders that a road locked away are opened first."""
    path = tempfile.mkdtemp(prefix=prefix)

    def remove():
        for folder, folders, _ in os.walk(path):
            for name in folders:
                if not os.path.islink(os.path.join(folder, name)):
                    os.chmod(os.path.join(folder, name), 0o700)
        shutil.rmtree(path, ignore_errors=True)

    atexit.register(remove)
    return path


def wait_until(predicate, timeout=20.0, what="condition"):
    deadline = time.monotonic() + timeout
    while True:
        value = predicate()
        if value:
            return value
        if time.monotonic() > deadline:
            raise Failure(f"timed out waiting for {what}")
        time.sleep(0.1)


def write_settings(home, values):
    """Korvane's settings file: one `key=value` a line."""
    path = pathlib.Path(home) / ".config/Korvane/Korvane.conf"
    path.parent.mkdir(parents=True, exist_ok=True)
    lines = [f"{key}={str(value).replace(chr(92), chr(92) * 2).replace(chr(10), chr(92) + 'n')}"
             for key, value in values.items()]
    path.write_text("\n".join(lines) + "\n")


def make_cache_home(home, files, age_days=30):
    """Files under ~/.cache, old enough to be offered. `files` maps a relative path to its size."""
    old = time.time() - age_days * 86400
    for relative, size in files.items():
        path = pathlib.Path(home) / ".cache" / relative
        path.parent.mkdir(parents=True, exist_ok=True)
        with open(path, "wb") as stream:
            stream.write(os.urandom(min(size, 4096)) * (size // 4096) + os.urandom(size % 4096))
        os.utime(path, (old, old))
    for folder in sorted({p for relative in files for p in pathlib.Path(relative).parents}, reverse=True):
        target = pathlib.Path(home) / ".cache" / folder
        os.utime(target, (old, old))


class Desktop:
    """Xvfb, a window manager when asked, and the accessibility bus. Use inside `dbus-run-session`."""

    def __init__(self, width=1400, height=900, window_manager=False):
        self.processes = []
        self.programs = []
        # Servers started side by side can meet on one display number; one that cannot be reached is replaced.
        for _ in range(5):
            xvfb, self.display = self._start_server(width, height)
            if tool(dict(os.environ, DISPLAY=self.display), "xdotool", "getdisplaygeometry").returncode == 0:
                self.processes.append(xvfb)
                break
            xvfb.kill()
            xvfb.wait()
        else:
            raise Failure("no display could be reached")
        self.runtime = tempfile.mkdtemp(prefix="korvane-runtime-")
        os.chmod(self.runtime, 0o700)
        self.env = dict(os.environ, DISPLAY=self.display, XDG_RUNTIME_DIR=self.runtime)
        for key in ("WAYLAND_DISPLAY", "QT_QPA_PLATFORM"):
            self.env.pop(key, None)
        if window_manager and shutil.which("openbox"):
            for _ in range(3):
                openbox = start_server("openbox", ["openbox"], env=self.env)
                time.sleep(0.5)
                if openbox.poll() is None:
                    self.processes.append(openbox)
                    break
            else:
                raise Failure("the window manager did not start")
        launcher = "/usr/libexec/at-spi-bus-launcher"
        if os.path.exists(launcher):
            self.processes.append(start_server("the accessibility bus", [launcher, "--launch-immediately", "--a11y=1"],
                                               env=self.env))
            # The road's bus starts no service, so nothing may ask for the accessibility bus before it is there.
            session = dbus.SessionBus(private=True)
            try:
                wait_until(lambda: session.name_has_owner("org.a11y.Bus"), what="the accessibility bus")
            finally:
                session.close()

    @staticmethod
    def _start_server(width, height):
        read, write = os.pipe()
        xvfb = start_server("Xvfb", ["Xvfb", "-displayfd", str(write), "-screen", "0", f"{width}x{height}x24",
                                     "-nolisten", "tcp"], pass_fds=(write,))
        os.close(write)
        number = b""
        while not number.endswith(b"\n"):
            chunk = os.read(read, 16)
            if not chunk:
                raise Failure("Xvfb did not start")
            number += chunk
        os.close(read)
        return xvfb, ":" + number.decode().strip()

    def screenshot(self, path, geometry=None):
        command = ["import", "-display", self.display, "-window", "root"]
        if geometry:
            command += ["-crop", geometry]
        tool(self.env, *command, str(path), check=True)

    def keys(self, *keys):
        for key in keys:
            tool(self.env, "xdotool", "key", "--clearmodifiers", key, check=True)
            time.sleep(0.15)

    def xdotool(self, *arguments, timeout=20, check=False):
        """xdotool's output on this display; what it says on its standard error goes into the failure."""
        return tool(self.env, "xdotool", *arguments, timeout=timeout, check=check).stdout.strip()

    def windows(self, *search, timeout=20):
        """The windows that `xdotool search` finds; none where it finds none."""
        return tool(self.env, "xdotool", "search", *search, timeout=timeout).stdout.split()

    def close(self):
        # A run that a failed test left behind would go on using the machine after the test.
        for program in self.programs:
            if program.poll() is None:
                program.kill()
                program.wait()
        for process in reversed(self.processes):
            process.terminate()
            try:
                process.wait(5)
            except subprocess.TimeoutExpired:
                process.kill()
        shutil.rmtree(self.runtime, ignore_errors=True)


class Korvane:
    """One run of the program on `home`, with its stderr kept so that a QML warning fails the test."""

    def __init__(self, desktop, executable, home, extra_env=None, launcher=()):
        self.desktop = desktop
        self.home = pathlib.Path(home)
        env = dict(in_home(desktop.env, home), QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1", QT_ACCESSIBILITY="1")
        env.update(extra_env or {})
        self.log = tempfile.TemporaryFile()
        self.process = subprocess.Popen([*launcher, executable], env=env, stdout=self.log, stderr=subprocess.STDOUT)
        desktop.programs.append(self.process)
        self.app = wait_until(self._application, what="Korvane on the accessibility bus")

    def _application(self):
        if self.process.poll() is not None:
            raise Failure(f"Korvane exited with {self.process.returncode}:\n{self.output()}")
        desktop = pyatspi.Registry.getDesktop(0)
        for index in range(desktop.childCount):
            app = desktop.getChildAtIndex(index)
            if app is not None and app.name == "Korvane" and app.get_process_id() == self.process.pid:
                return app
        return None

    def output(self):
        self.log.seek(0)
        return self.log.read().decode(errors="replace")

    # Finding things by what a screen reader announces.
    def all(self, name=None, role=None, root=None):
        found = []

        def visit(node):
            if node is None:
                return
            try:
                matches = (name is None or node.name == name) and (role is None or node.getRoleName() == role)
                if matches:
                    found.append(node)
                for index in range(node.childCount):
                    visit(node.getChildAtIndex(index))
            except Exception:
                pass

        visit(root or self.app)
        return found

    def find(self, name, role=None, timeout=20.0):
        return wait_until(lambda: next(iter(self.all(name, role)), None), timeout, f"{role or 'item'} {name!r}")

    def has(self, name, role=None):
        return bool(self.all(name, role))

    def press(self, name, role="push button", timeout=20.0):
        """Presses the control, which must be enabled once it is there: a screen reader's user would hear a
        disabled one as such, and a road that pressed it would test nothing. Where a state is still coming,
        wait for it first (`enabled`)."""
        nodes = wait_until(lambda: self.all(name, role) or None, timeout, f"{role} {name!r}")
        node = next((n for n in nodes if self.is_enabled(n)), None)
        if node is None:
            raise Failure(f"{role} {name!r} is disabled")
        return self.activate(node)

    def enabled(self, name, role="push button", timeout=20.0):
        """The control once it reads as enabled."""
        return wait_until(lambda: next((n for n in self.all(name, role) if self.is_enabled(n)), None), timeout,
                          f"enabled {role} {name!r}")

    @classmethod
    def activate(cls, node):
        """The control's press, as a screen reader does it; refused, as by its user, when it is disabled."""
        if not cls.is_enabled(node):
            raise Failure(f"pressed the disabled {node.getRoleName()} {node.name!r}")
        action = node.queryAction()
        for index in range(action.nActions):
            if action.getName(index) in ("press", "click", "Press", "toggle", "Toggle"):
                action.doAction(index)
                return node
        action.doAction(0)
        return node

    def open_section(self, name, more="More", timeout=20.0):
        """A section of the rail, through its More menu when it has no button of its own. A title may end in a
        count, as "More · 3" does."""
        def titled(node, title):
            return node.name == title or node.name.startswith(title + " · ")

        if any(self.is_enabled(node) for node in self.all(name, "push button")):
            return self.press(name)
        button = wait_until(lambda: next((n for n in self.all(role="push button") if titled(n, more)), None),
                            timeout, f"the rail's {more!r}")
        self.activate(button)
        item = wait_until(lambda: next((n for n in self.all() if titled(n, name) and n.getRoleName() in
                                        ("menu item", "push button")), None), timeout, f"menu item {name!r}")
        self.activate(item)
        return item

    def _fresh_client(self, *options):
        script = pathlib.Path(__file__).with_name("fresh_client.py")
        result = subprocess.run(["/usr/bin/python3", str(script), str(self.process.pid), *options],
                                env=self.desktop.env, capture_output=True, text=True, timeout=60)
        if result.returncode != 0:
            raise Failure(f"the fresh client failed: {result.stderr}")
        return json.loads(result.stdout)

    def read_afresh(self):
        """Every object, as a screen reader that starts now reads it: a list in the order of the bus, each with
        its `parent`'s index, its `states`, and its `value`, `text`, `actions` and place where it has them."""
        return self._fresh_client("--tree")

    def focus_afresh(self):
        """Where the keyboard's focus is, as a screen reader that starts now finds it (see fresh_client.py)."""
        return self._fresh_client("focus")

    def heard_afresh(self):
        """Each control, as a screen reader that starts now hears it: (name, role) to a list of enabled states,
        one for each control of that name."""
        heard = {}
        for control in self._fresh_client():
            heard.setdefault((control["name"], control["role"]), []).append(
                control["enabled"] and control["sensitive"])
        return heard

    @staticmethod
    def is_enabled(node):
        state = node.getState()
        return state.contains(pyatspi.STATE_ENABLED) and state.contains(pyatspi.STATE_SENSITIVE)

    @staticmethod
    def is_checked(node):
        return node.getState().contains(pyatspi.STATE_CHECKED)

    @staticmethod
    def is_focused(node):
        return node.getState().contains(pyatspi.STATE_FOCUSED)

    def quit(self, timeout=20.0):
        if self.process.poll() is None:
            self.process.send_signal(signal.SIGTERM)
            try:
                self.process.wait(timeout)
            except subprocess.TimeoutExpired:
                self.process.kill()
                raise Failure("Korvane did not end after SIGTERM")
        return self.process.returncode

    def qml_warnings(self):
        return [line for line in self.output().splitlines()
                if "qrc:/" in line or "QML" in line or "Binding loop" in line
                or "in the process of being created" in line]


def candidate_boxes(korvane, timeout=20.0):
    """The review's candidate check boxes, once there are any, no row is read twice, and their number has held
    for a second: a list read while it still fills, as on a busy machine, would leave its later candidates
    unticked, and one that reuses its rows meanwhile can give a row twice and another not at all."""
    def boxes():
        found = [b for b in korvane.all(role="check box") if (b.name or "").startswith("Cleanup candidate ")]
        return found if len({b.name for b in found}) == len(found) else []

    found = wait_until(lambda: boxes() or None, timeout=timeout, what="the candidates, each read once")
    deadline = time.monotonic() + timeout
    while time.monotonic() < deadline:
        time.sleep(1)
        again = boxes()
        if len(again) == len(found):
            break
        found = again or found
    return found


def tick_every(korvane, boxes):
    """Ticks every box and waits until each reads ticked: the move button is there after the first tick, and a
    move asked for before the last would take fewer items."""
    for box in boxes:
        if not korvane.is_checked(box):
            korvane.activate(box)
    wait_until(lambda: all(korvane.is_checked(box) for box in boxes), what="every candidate ticked")


def move_every_candidate(korvane, before_confirming=lambda: None):
    """Ticks every candidate of the scan shown, moves them and confirms, just after `before_confirming` ran, as
    a fault that strikes at the confirmation; returns how many there were."""
    boxes = candidate_boxes(korvane)
    tick_every(korvane, boxes)
    button = confirmation_move_button(korvane)
    before_confirming()
    korvane.activate(button)
    return len(boxes)


def move_a_fresh_scan(korvane, before_confirming=lambda: None):
    """Scans afresh from the review and moves every candidate, as `move_every_candidate` does."""
    korvane.press("Cleanup Review")
    korvane.press("Start New Scan")
    korvane.find("Move Selected to Trash", timeout=60)
    return move_every_candidate(korvane, before_confirming)


def confirmation_move_button(korvane):
    """Asks to move what is ticked, and gives the confirmation's own move button once it is there to press:
    the dialog's title can be on the bus before its buttons are."""
    page_button = korvane.enabled("Move Selected to Trash")
    before = len(korvane.all("Move Selected to Trash", "push button"))
    korvane.activate(page_button)
    korvane.find("Move selected items to Trash?")

    def confirm():
        buttons = korvane.all("Move Selected to Trash", "push button")
        return buttons[-1] if len(buttons) > before and korvane.is_enabled(buttons[-1]) else None

    return wait_until(confirm, what="the confirmation's move button")


def clean_everything(korvane):
    """Scans, moves every candidate to the Trash and waits until the cleanup is done."""
    move_a_fresh_scan(korvane)
    korvane.find("Undo", timeout=60)


def trash_names(home):
    """What the home's Trash holds, by name."""
    files = pathlib.Path(home) / ".local/share/Trash/files"
    return sorted(p.name for p in files.iterdir()) if files.is_dir() else []


def quit_cleanly(korvane, failures=()):
    """Ends the run as the desktop would, and fails on a QML warning or an unclean exit. Where a road gathered
    `failures` to say them all at once, it fails on them first."""
    if failures:
        raise Failure("\n".join(failures))
    status = korvane.quit()
    warnings = korvane.qml_warnings()
    if warnings:
        raise Failure("QML warnings:\n" + "\n".join(warnings))
    if status != 0:
        raise Failure(f"Korvane exited with {status}")


def run_test(main):
    """Runs `main(executable)` and says how it went, as the other test programs do."""
    try:
        main(sys.argv[1])
    except Failure as failure:
        print(f"FAILED: {failure}")
        print("\n".join(what_the_tools_said()))
        print("0 passed, 1 failed")
        sys.exit(1)
    except Exception:
        print("\n".join(what_the_tools_said()))
        raise
    print("1 passed, 0 failed")

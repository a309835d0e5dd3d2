"""The launch probe of the real program, on a fresh profile, without a display server or D-Bus: the first
launch writes its report and keeps running, a later one probes alone and exits, a plain later launch hands
over to the first, and SIGTERM ends the first cleanly."""

import json
import os
import pathlib
import signal
import subprocess
import sys
import tempfile
import time


def wait_for(predicate, timeout, what):
    deadline = time.monotonic() + timeout
    while not predicate():
        if time.monotonic() > deadline:
            raise AssertionError(f"timed out waiting for {what}")
        time.sleep(0.05)


def old_file(path, size):
    path.parent.mkdir(parents=True, exist_ok=True)
    path.write_bytes(b"x" * size)
    old = time.time() - 40 * 86400
    for item in (path, path.parent):
        os.utime(item, (old, old))


def main(korvane):
    with tempfile.TemporaryDirectory() as scratch:
        scratch = pathlib.Path(scratch)
        home, runtime, root, reports = (scratch / name for name in ("home", "runtime", "root", "reports"))
        for folder in (home, runtime, reports):
            folder.mkdir()
        runtime.chmod(0o700)
        old_file(root / ".cache/tool/a.bin", 8192)
        old_file(root / ".cache/other/b.bin", 4096)

        base = {key: value for key, value in os.environ.items()
                if key not in ("DISPLAY", "WAYLAND_DISPLAY", "DBUS_SESSION_BUS_ADDRESS", "QT_QPA_PLATFORM")
                and not key.startswith("XDG_") and not key.startswith("KORVANE_")}
        # The folders named, not left to follow HOME: the graphics stack would take the real home instead.
        base.update(HOME=str(home), XDG_RUNTIME_DIR=str(runtime), XDG_CACHE_HOME=str(home / ".cache"),
                    XDG_CONFIG_HOME=str(home / ".config"), XDG_DATA_HOME=str(home / ".local/share"),
                    XDG_STATE_HOME=str(home / ".local/state"))
        offscreen = dict(base, QT_QPA_PLATFORM="offscreen")

        def probing(report):
            return dict(offscreen, KORVANE_LAUNCH_SCAN_PROBE_ROOT=str(root) + "/./",
                        KORVANE_LAUNCH_SCAN_PROBE_REPORT=str(report))

        # No display at all, an X display that is not there, and a Wayland socket that is not there.
        for env in (base, dict(base, DISPLAY=":65000"), dict(base, WAYLAND_DISPLAY="wayland-none"),
                    dict(base, WAYLAND_DISPLAY="wayland-none", QT_QPA_PLATFORM="wayland")):
            no_display = subprocess.run([korvane], env=env, capture_output=True, text=True, timeout=30)
            assert no_display.returncode == 1, no_display
            assert len(no_display.stderr.strip().splitlines()) == 1, no_display.stderr

        first_report = reports / "first.json"
        first = subprocess.Popen([korvane], env=probing(first_report), stderr=subprocess.PIPE, text=True)
        try:
            wait_for(first_report.exists, 30, "the first launch's report")
            text = first_report.read_text()
            report = json.loads(text)
            assert list(report) == ["candidateCount", "didCompleteScan", "scannedRootPath", "skippedItemCount"], text
            assert report == {"candidateCount": 2, "didCompleteScan": True, "scannedRootPath": str(root),
                              "skippedItemCount": 0}, report
            assert first.poll() is None, "the first launch keeps running"

            settings = home / ".config/Korvane/Korvane.conf"
            settings_before = settings.read_bytes() if settings.exists() else None
            second_report = reports / "second.json"
            second = subprocess.run([korvane], env=probing(second_report), capture_output=True, text=True,
                                    timeout=60)
            assert second.returncode == 0, second
            assert json.loads(second_report.read_text())["didCompleteScan"] is True
            after = settings.read_bytes() if settings.exists() else None
            assert after == settings_before, "a probing later launch leaves the settings alone"

            plain = subprocess.run([korvane], env=offscreen, capture_output=True, text=True, timeout=30)
            assert plain.returncode == 0, plain
            assert first.poll() is None
        finally:
            if first.poll() is None:
                first.send_signal(signal.SIGTERM)
            status = first.wait(timeout=30)
            errors = first.stderr.read()
        assert status == 0, (status, errors)
        assert "QML" not in errors and "qml:" not in errors, errors
    print("probe: 1 passed, 0 failed")


if __name__ == "__main__":
    main(sys.argv[1])

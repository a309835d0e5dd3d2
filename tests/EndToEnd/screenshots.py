"""Walks every page on a demonstration home, as a user would, in both schemes, both window sizes, standard and
extra large text, and in all eight languages, and saves a screenshot of each:
screenshots.py KORVANE_EXECUTABLE OUTPUT [VARIANT,...] [ROAD,...]

At each page it reads every text of the window, and keeps them in OUTPUT/texts-VARIANT.json. It fails on any QML
warning, when a page it expects never shows, on a text that a translated variant shows just as the English walk
does, and on a text that sends the user to something this host lacks."""

import json
import os
import pathlib
import re
import shutil
import subprocess
import sys
import tempfile
import time

from copy_check import Check, window_texts
from copy_lookup import CATALOG_LANGUAGES, Lookup
from korvane_desktop import Desktop, Failure, Korvane, in_home, wait_until, write_settings

MB = 1_000_000

# What a developer's ~/.cache looks like after a few months: a path, its size, and how many files share it.
# Few enough that the storage map measures the whole folder.
DEMO_CACHE = [
    ("mozilla/firefox/k3v9x2ab.default-release/cache2/entries/{:05X}", 410 * MB, 1200),
    ("chromium/Default/Cache/Cache_Data/f_{:06x}", 236 * MB, 900),
    ("thumbnails/large/{:032x}.png", 58 * MB, 450),
    ("thumbnails/normal/{:032x}.png", 21 * MB, 600),
    ("pip/http-v2/{:x}/body", 312 * MB, 210),
    ("npm/_cacache/content-v2/sha512/{:x}", 187 * MB, 1300),
    ("yarn/v6/npm-package-{}.tgz", 96 * MB, 170),
    ("go-build/{:02x}/build-output", 143 * MB, 128),
    ("ccache/{:x}/object.o", 74 * MB, 300),
    ("JetBrains/IntelliJIdea2024.1/caches/content-{}.dat", 268 * MB, 40),
    ("spotify/Data/{:x}.file", 522 * MB, 300),
    ("fontconfig/{:032x}-le64.cache-8", 2 * MB, 12),
    ("mesa_shader_cache/{:02x}/shader", 9 * MB, 64),
    ("gstreamer-1.0/registry.x86_64-{}.bin", 1 * MB, 1),
]

VARIANTS = [
    # name, size, appearance, text scale, language
    ("light-1240", (1240, 820), "light", "large", "en"),
    ("dark-1240", (1240, 820), "dark", "large", "en"),
    ("light-1024", (1024, 700), "light", "large", "en"),
    ("dark-1024", (1024, 700), "dark", "large", "en"),
    ("light-1024-xl", (1024, 700), "light", "extraLarge", "en"),
    ("dark-1024-ko", (1024, 700), "dark", "large", "ko"),
    ("light-1024-ko-xl", (1024, 700), "light", "extraLarge", "ko"),
    ("light-1024-fr", (1024, 700), "light", "large", "fr"),
    ("dark-1024-de", (1024, 700), "dark", "large", "de"),
    ("light-1024-ja", (1024, 700), "light", "large", "ja"),
    ("dark-1024-es", (1024, 700), "dark", "large", "es"),
    ("light-1024-zh-Hans", (1024, 700), "light", "large", "zh-Hans"),
    ("dark-1024-zh-Hant", (1024, 700), "dark", "large", "zh-Hant"),
]

# The names a screen reader hears in the two languages written in the code; the other six are looked up.
NAMES = {
    "en": {
        "later": "Set Up Later", "scan": "Scan now", "rescan": "Start New Scan", "cancel": "Cancel Operation", "candidate": "Cleanup candidate ",
        "why": "Why is this listed?", "filters": "Filters and grouping", "move": "Move Selected to Trash",
        "confirm": "Move selected items to Trash?", "undo": "Undo", "reveal": "Show in File Manager", "ok": "OK",
        "home": "Live Dashboard", "review": "Cleanup Review", "history": "Restore History", "export": "Export JSON",
        "settings": "Settings", "details": "Open details", "edit": "Edit protected paths", "evidence": "Review & Evidence",
        "system": "System Pulse", "cpu": "CPU Analysis", "memory": "Memory Analysis", "more": "More",
        "requestQuit": "Request Quit (1)", "cancelDialog": "Cancel",
        "map": "Storage Map", "large": "Large Files", "downloads": "Downloads", "duplicates": "Duplicates",
        "security": "Installer Review", "insightScan": "Start Insight Scan", "mapTitle": "Storage Heatmap by Size",
        "selectExtras": "Select extras", "moveExtras": "Move selected extras to Trash",
        "confirmExtras": "Move selected duplicate extras to Trash?", "popover": "Korvane Status",
    },
    "ko": {
        "later": "나중에 설정", "scan": "스캔 시작", "rescan": "새 스캔 시작", "cancel": "작업 취소", "candidate": "정리할 항목 ",
        "why": "왜 표시됐나요?", "filters": "필터와 그룹화", "move": "선택 항목을 휴지통으로 이동",
        "confirm": "선택 항목을 휴지통으로 이동할까요?", "undo": "되돌리기", "reveal": "파일 관리자에서 보기", "ok": "확인",
        "home": "대시보드", "review": "정리 항목 검토", "history": "복원 기록", "export": "JSON 내보내기",
        "settings": "설정", "details": "열기", "edit": "보호 경로 편집", "evidence": "검토 자료",
        "system": "시스템 상태", "cpu": "CPU 분석", "memory": "메모리 분석", "more": "더 보기",
        "requestQuit": "선택 앱 종료 요청 (1)", "cancelDialog": "취소",
        "map": "저장 공간 지도", "large": "대용량 파일", "downloads": "다운로드", "duplicates": "중복 파일",
        "security": "설치 파일 검토", "insightScan": "저장 공간 분석 시작", "mapTitle": "크기순 저장 공간 히트맵",
        "selectExtras": "추가 사본 선택", "moveExtras": "선택한 추가 사본 휴지통으로 이동",
        "confirmExtras": "선택한 추가 사본을 휴지통으로 이동할까요?", "popover": "Korvane 상태",
    },
}


def catalog_names(language, lookup=Lookup()):
    """The English names as the program shows them in a catalog language. A name that the host wording gives in
    English is looked up by the text in the code, as the program does."""
    in_code = {shown: written for written, shown in lookup.tables("host", "en").phrases.items()}
    names = {key: lookup.translate(in_code.get(name, name), language) for key, name in NAMES["en"].items()}
    names["candidate"] = lookup.prefix("Cleanup candidate {0}.", language)
    return names


NAMES.update({language: catalog_names(language) for language in CATALOG_LANGUAGES})


def demo_names():
    """The names of the cache folders that the demonstration home holds, which rows show as they are."""
    return {part for pattern, _, _ in DEMO_CACHE for part in pattern.split("/") if "{" not in part}


def make_demo_home(cache=DEMO_CACHE, age_days=40):
    """A home whose ~/.cache holds the folders above, old enough to be offered; the blocks are reserved, not
    written, so that the sizes are real and quick to make."""
    home = pathlib.Path(tempfile.mkdtemp(prefix="korvane-demo-"))
    old = time.time() - age_days * 86400
    for pattern, total, count in cache:
        for index in range(count):
            path = home / ".cache" / pattern.format(index * 7919 + 4096)
            path.parent.mkdir(parents=True, exist_ok=True)
            descriptor = os.open(path, os.O_WRONLY | os.O_CREAT, 0o644)
            try:
                os.posix_fallocate(descriptor, 0, max(4096, total // count))
            finally:
                os.close(descriptor)
            os.utime(path, (old, old))
    for folder in sorted((p for p in (home / ".cache").rglob("*") if p.is_dir()), key=lambda p: -len(p.parts)):
        os.utime(folder, (old, old))
    return home


# The user's own folders, a few gigabytes in all so that each variant makes them quickly: old videos and disk
# images, a few downloads, the same photos and papers in two or three places, and installers and scripts to
# review. Sizes differ, so that only the copies are duplicates.
DEMO_LARGE = [
    ("Videos/Lisbon trip 2023/GX010042.MP4", 1240 * MB),
    ("Videos/Screen recordings/standup-demo-2024-02-12.mkv", 612 * MB),
    ("Downloads/debian-12.5.0-amd64-netinst.iso", 658 * MB),
    ("Documents/Archive/thesis-drafts-2019.tar", 214 * MB),
    ("Music/Live sets/festival-2022-full-set.flac", 131 * MB),
]
DEMO_DOWNLOADS = [
    ("Downloads/invoice-2024-03.pdf", 2 * MB),
    ("Downloads/wallpaper-pack.zip", 48 * MB),
    ("Downloads/slides-quarterly-review.odp", 9 * MB),
    ("Downloads/Screenshot from 2024-01-18 10-42-13.png", 1 * MB),
]
DEMO_COPIES = [
    (("Pictures/Camera/IMG_2041.jpg", "Downloads/IMG_2041.jpg", "Desktop/IMG_2041 (copy).jpg"), 23, b"p"),
    (("Documents/Contracts/lease-2024-signed.pdf", "Downloads/lease-2024-signed.pdf"), 21, b"c"),
]
DEMO_REVIEW = [
    ("Downloads/install-dev-tools.sh", b"#!/bin/sh\necho installing\n"),
    ("Downloads/zoom_amd64.deb", b"!<arch>\n" + b"\0" * 4096),
    ("Downloads/Obsidian-1.5.3.AppImage", b"\x7fELF" + b"\0" * 4096),
]


def add_user_files(home, age_days=60):
    """Fills the demonstration home's own folders, old enough to be reviewed."""
    old = time.time() - age_days * 86400
    made = []
    for relative, size in DEMO_LARGE + DEMO_DOWNLOADS:
        path = home / relative
        path.parent.mkdir(parents=True, exist_ok=True)
        descriptor = os.open(path, os.O_WRONLY | os.O_CREAT, 0o644)
        try:
            os.posix_fallocate(descriptor, 0, size)
        finally:
            os.close(descriptor)
        made.append(path)
    for paths, mebibytes, filler in DEMO_COPIES:
        block = filler * (1 << 20)
        for relative in paths:
            path = home / relative
            path.parent.mkdir(parents=True, exist_ok=True)
            with open(path, "wb") as stream:
                for _ in range(mebibytes):
                    stream.write(block)
            made.append(path)
    for relative, content in DEMO_REVIEW:
        path = home / relative
        path.parent.mkdir(parents=True, exist_ok=True)
        path.write_bytes(content)
        path.chmod(0o755)
        made.append(path)
    for path in made:
        os.utime(path, (old, old))
    return home


class Shooter:
    def __init__(self, desktop, executable, output):
        self.desktop = desktop
        self.executable = executable
        self.output = pathlib.Path(output)
        self.warnings = []
        self.shots = []
        self.check = Check(own_names=demo_names())

    def launch(self, home, variant, **settings):
        name, size, appearance, scale, language = variant
        write_settings(home, {"korvane.appearanceMode": appearance, "korvane.textScale": scale,
                              "korvane.language": language, **settings})
        korvane = Korvane(self.desktop, self.executable, home)
        korvane.window = self.place(korvane, size)
        korvane.names = NAMES[language]
        korvane.variant = name
        korvane.language = language
        return korvane

    def place(self, korvane, size):
        """Puts the dashboard window at the screen's corner at the variant's size. There is no window manager,
        so the request applies as it stands; it is read back to be sure."""
        def window():
            found = subprocess.run(["xdotool", "search", "--pid", str(korvane.process.pid), "--name", "^Korvane$"],
                                   env=self.desktop.env, capture_output=True, text=True).stdout.split()
            sized = [(self.geometry(w), w) for w in found]
            return max(sized, default=None, key=lambda entry: entry[0][2] * entry[0][3])

        _, identifier = wait_until(lambda: (lambda w: w if w and w[0][2] > 100 else None)(window()),
                                   what="the dashboard window")
        subprocess.run(["xdotool", "windowmove", identifier, "0", "0", "windowsize", identifier, str(size[0]),
                        str(size[1])], env=self.desktop.env, check=True)
        wait_until(lambda: self.geometry(identifier) == (0, 0, *size), what=f"the window at {size}")
        time.sleep(1.0)
        return identifier

    def geometry(self, identifier):
        shell = subprocess.run(["xdotool", "getwindowgeometry", "--shell", identifier], env=self.desktop.env,
                               capture_output=True, text=True).stdout
        values = dict(line.split("=", 1) for line in shell.split() if "=" in line)
        return tuple(int(values.get(key, 0)) for key in ("X", "Y", "WIDTH", "HEIGHT"))

    def shoot(self, korvane, page, settle=0.8):
        time.sleep(settle)
        x, y, width, height = self.geometry(korvane.window)
        path = self.output / f"{page}-{korvane.variant}.png"
        self.desktop.screenshot(path, f"{width}x{height}+{x}+{y}")
        self.shots.append(path)
        self.read(korvane, page)
        return path

    def read(self, korvane, page):
        """Keeps the window's texts; a run off the accessibility bus has none to give."""
        if getattr(korvane, "app", None) is not None:
            self.check.record(korvane.variant, korvane.language, page, window_texts(korvane.app))

    def scroll(self, korvane, clicks):
        """Turns the wheel over the middle of the content column."""
        x, y, width, height = self.geometry(korvane.window)
        subprocess.run(["xdotool", "mousemove", str(x + width // 2), str(y + height // 2), "click", "--repeat",
                        str(clicks), "--delay", "40", "5"], env=self.desktop.env, check=True)

    def finish(self, korvane):
        korvane.quit()
        self.warnings += [f"{korvane.variant}: {line}" for line in korvane.qml_warnings()]


def trash_files(home):
    folder = pathlib.Path(home) / ".local/share/Trash/files"
    return sorted(folder.iterdir()) if folder.is_dir() else []


def candidates(korvane):
    return wait_until(lambda: [b for b in korvane.all(role="check box")
                               if (b.name or "").startswith(korvane.names["candidate"])] or None,
                      what="the candidates' check boxes")


def difference(first, second):
    """How many pixels of two images differ noticeably."""
    result = subprocess.run(["compare", "-metric", "AE", "-fuzz", "8%", str(first), str(second), "null:"],
                            capture_output=True, text=True)
    return float(result.stderr.split()[0]) if result.stderr.split() else 0.0


def scanning(shooter, variant, home):
    """A scan takes well under a second, too short to wait for by name: the window is captured again and again
    from the press on, and the frame least like both the page before and the list after is the scan's."""
    korvane = shooter.launch(home, variant, **{"korvane.macOnboardingCompleted.v1": "true"})
    names = korvane.names
    frames = pathlib.Path(tempfile.mkdtemp(prefix="korvane-frames-"))
    try:
        x, y, width, height = shooter.geometry(korvane.window)
        crop = f"{width}x{height}+{x}+{y}"
        # From the cleanup page, by the toolbar's scan: the home's own would keep the home.
        korvane.press(names["review"])
        korvane.find(names["rescan"], "push button")
        time.sleep(0.5)
        before = frames / "before.ppm"
        shooter.desktop.screenshot(before, crop)
        korvane.press(names["rescan"])
        captured = []
        deadline = time.monotonic() + 2.5
        while time.monotonic() < deadline:
            captured.append(frames / f"{len(captured):03}.ppm")
            shooter.desktop.screenshot(captured[-1], crop)
        korvane.find(names["move"], "push button", timeout=120)
        time.sleep(1.0)
        after = frames / "after.ppm"
        shooter.desktop.screenshot(after, crop)
        score, best = max((min(difference(frame, before), difference(frame, after)), frame) for frame in captured)
        if score < width * height * 0.05:
            raise Failure(f"{korvane.variant}: no frame caught the scan")
        path = shooter.output / f"scanning-{korvane.variant}.png"
        subprocess.run(["convert", str(best), str(path)], check=True)
        shooter.shots.append(path)
    finally:
        shutil.rmtree(frames, ignore_errors=True)
    shooter.finish(korvane)


def make_large_home():
    """Unpacked packages: many small files, so that a scan takes a few seconds."""
    home = make_demo_home()
    for package in range(2500):
        folder = home / f".cache/yarn/v6/npm-package-{package}-1.0.{package % 17}-integrity/node_modules/lib"
        folder.mkdir(parents=True)
        for index in range(100):
            (folder / f"module-{index}.js").touch()
    return home


def main_road(shooter, variant):
    """Onboarding, the ready state, the scan, the review, the confirmation, the cleanup and a failed undo."""
    home = make_demo_home()
    try:
        korvane = shooter.launch(home, variant)
        names = korvane.names
        shooter.shoot(korvane, "onboarding")
        korvane.press(names["later"])
        korvane.find(names["scan"], "push button")
        shooter.shoot(korvane, "home-unscanned")
        korvane.press(names["review"])
        korvane.find(names["scan"], "push button")
        shooter.shoot(korvane, "ready")

        korvane.press(names["scan"])
        korvane.find(names["move"], "push button", timeout=120)
        shooter.shoot(korvane, "review")

        # Ticks a few and opens one row's details.
        for box in candidates(korvane)[:4]:
            if not korvane.is_checked(box):
                korvane.activate(box)
        korvane.press(names["why"])
        shooter.shoot(korvane, "review-details")
        korvane.press(names["filters"])
        shooter.shoot(korvane, "review-filters")
        korvane.press(names["filters"])

        # Revealing an item where no file manager answers.
        korvane.press(names["reveal"])
        try:
            korvane.find(names["ok"], "push button", timeout=8)
            shooter.shoot(korvane, "reveal-alert")
            korvane.press(names["ok"])
        except Failure:
            print(f"{korvane.variant}: revealing raised no alert")

        korvane.press(names["move"])
        korvane.find(names["confirm"])
        shooter.shoot(korvane, "confirm")
        korvane.activate(korvane.all(names["move"], "push button")[-1])
        korvane.find(names["undo"], "push button", timeout=60)
        shooter.shoot(korvane, "success")

        # What can go back, and the history with its chain.
        korvane.press(names["history"])
        korvane.find(names["export"], "push button")
        shooter.shoot(korvane, "restore-history")

        # The home after the cleanup: the figures of the scan, the Trash tile and the recent activity.
        korvane.press(names["home"])
        korvane.find(names["scan"], "push button")
        shooter.shoot(korvane, "home")
        korvane.press(names["review"])
        korvane.find(names["undo"], "push button", timeout=10)

        # Someone empties part of the Trash before the undo.
        moved = trash_files(home)
        if not moved:
            raise Failure("nothing went to the Trash")
        shutil.rmtree(moved[0])
        korvane.press(names["undo"])
        time.sleep(3)
        shooter.shoot(korvane, "undo-failed")
        korvane.press(names["history"])
        korvane.find(names["export"], "push button")
        shooter.shoot(korvane, "restore-history-restored")
        shooter.finish(korvane)
    finally:
        shutil.rmtree(home, ignore_errors=True)


def scroll(shooter, korvane, clicks):
    """Turns the mouse wheel over the content column: down for a positive count."""
    x, y, width, height = shooter.geometry(korvane.window)
    subprocess.run(["xdotool", "mousemove", str(x + width * 2 // 3), str(y + height // 2), "click", "--repeat",
                    str(abs(clicks)), "--delay", "30", "5" if clicks > 0 else "4"], env=shooter.desktop.env,
                   check=True)


def evidence(shooter, variant):
    """The evidence page before a scan, and after one from its top to its opened details."""
    home = make_demo_home()
    try:
        korvane = shooter.launch(home, variant, **{"korvane.macOnboardingCompleted.v1": "true"})
        names = korvane.names
        korvane.press(names["evidence"])
        korvane.find(names["details"], "push button")
        shooter.shoot(korvane, "evidence-unscanned")
        # The toolbar's scan opens the cleanup page.
        korvane.press(names["rescan"])
        korvane.find(names["move"], "push button", timeout=120)
        korvane.press(names["evidence"])
        korvane.find(names["details"], "push button")
        shooter.shoot(korvane, "evidence")
        for index in range(1, 5):
            scroll(shooter, korvane, 1)
            shooter.shoot(korvane, f"evidence-{index}")
        korvane.press(names["details"])
        for index in range(5, 9):
            scroll(shooter, korvane, 2)
            shooter.shoot(korvane, f"evidence-{index}")
        shooter.finish(korvane)
    finally:
        shutil.rmtree(home, ignore_errors=True)


def insights_road(shooter, variant):
    """The insight sections: the storage map before its scan and after it, over the cleanup scan's figures, then
    each file section, a duplicate group ticked and its confirmation."""
    home = add_user_files(make_demo_home())
    try:
        korvane = shooter.launch(home, variant, **{"korvane.macOnboardingCompleted.v1": "true"})
        names = korvane.names
        korvane.press(names["review"])
        korvane.press(names["scan"])
        korvane.find(names["move"], "push button", timeout=120)

        korvane.press(names["map"])
        korvane.find(names["insightScan"], "push button")
        shooter.shoot(korvane, "insights-prescan")
        korvane.press(names["insightScan"])
        korvane.find(names["mapTitle"], timeout=120)
        shooter.shoot(korvane, "storage-map")
        shooter.scroll(korvane, 12)
        shooter.shoot(korvane, "storage-map-rows")

        for section in ("large", "downloads", "security"):
            korvane.open_section(names[section], names["more"])
            shooter.shoot(korvane, f"insights-{section}")

        korvane.press(names["duplicates"])
        korvane.press(names["selectExtras"])
        shooter.shoot(korvane, "insights-duplicates")
        korvane.press(names["moveExtras"])
        korvane.find(names["confirmExtras"])
        shooter.shoot(korvane, "insights-confirm")
        korvane.press(names["cancelDialog"])
        shooter.finish(korvane)
    finally:
        shutil.rmtree(home, ignore_errors=True)


def empty_cache(shooter, variant):
    """A tidy home: nothing old enough to offer."""
    home = make_demo_home(cache=[("fontconfig/{:032x}-le64.cache-8", 2 * MB, 3)], age_days=0)
    try:
        korvane = shooter.launch(home, variant, **{"korvane.macOnboardingCompleted.v1": "true"})
        korvane.press(korvane.names["scan"])
        time.sleep(3)
        shooter.shoot(korvane, "home-stable")
        korvane.press(korvane.names["review"])
        time.sleep(1)
        shooter.shoot(korvane, "no-candidates")
        shooter.finish(korvane)
    finally:
        shutil.rmtree(home, ignore_errors=True)


def settings_page(shooter, variant):
    """The settings from the top, with the scan settings and the ignore list opened, and the protected paths."""
    home = make_demo_home(cache=DEMO_CACHE[:6])
    try:
        korvane = shooter.launch(home, variant, **{"korvane.macOnboardingCompleted.v1": "true"})
        names = korvane.names
        korvane.press(names["settings"])
        korvane.find(names["details"], "push button")
        shooter.shoot(korvane, "settings")
        # Down the page by the wheel: the language, appearance and text size, then the opened disclosure.
        x, y, width, height = shooter.geometry(korvane.window)
        subprocess.run(["xdotool", "mousemove", str(width // 2), str(height // 2)], env=shooter.desktop.env,
                       check=True)

        def scroll(clicks):
            for _ in range(clicks):
                subprocess.run(["xdotool", "click", "5"], env=shooter.desktop.env, check=True)
        scroll(6)
        shooter.shoot(korvane, "settings-look")
        korvane.press(names["details"])
        scroll(30)
        shooter.shoot(korvane, "settings-scan")
        korvane.press(names["edit"])
        shooter.shoot(korvane, "settings-protected-paths")
        shooter.finish(korvane)
    finally:
        shutil.rmtree(home, ignore_errors=True)


def system_pages(shooter, variant):
    """The System Pulse, then the CPU and memory tools with their details open, a few samples in."""
    home = make_demo_home(cache=DEMO_CACHE[:1])
    applications = pathlib.Path(home) / ".local/share/applications"
    applications.mkdir(parents=True, exist_ok=True)
    (applications / "org.example.KeepsOpen.desktop").write_text(
        "[Desktop Entry]\nType=Application\nName=Keeps Open\nExec=true\nStartupWMClass=KeepsOpen\n")
    program = subprocess.Popen(["/usr/bin/python3", str(pathlib.Path(__file__).with_name("little_window.py")),
                                "KeepsOpen", "refuse", os.devnull], env=in_home(shooter.desktop.env, home))
    try:
        korvane = shooter.launch(home, variant, **{"korvane.macOnboardingCompleted.v1": "true"})
        names = korvane.names
        korvane.press(names["system"])
        time.sleep(11)
        shooter.shoot(korvane, "system")
        for section in ("cpu", "memory"):
            korvane.open_section(names[section], names["more"])
            korvane.find(names["details"], "push button")
            shooter.shoot(korvane, section)
            korvane.press(names["details"])
            time.sleep(1.5)
            shooter.shoot(korvane, f"{section}-details")
        # The relief panel lies below the fold: tick the small program, scroll to it, and raise the confirmation.
        row = wait_until(lambda: next(iter(korvane.all("Keeps Open", "check box")), None), what="the relief row")
        korvane.activate(row)
        subprocess.run(["xdotool", "mousemove", "700", "500"], check=True, env=shooter.desktop.env)
        for _ in range(30):
            subprocess.run(["xdotool", "click", "5"], check=True, env=shooter.desktop.env)
        time.sleep(1)
        shooter.shoot(korvane, "memory-relief")
        korvane.press(names["requestQuit"])
        time.sleep(1)
        shooter.shoot(korvane, "relief-confirmation")
        korvane.press(names["cancelDialog"])
        shooter.finish(korvane)
    finally:
        program.kill()
        program.wait()
        shutil.rmtree(home, ignore_errors=True)


class UnprivilegedKorvane:
    """Korvane as `nobody`, for whom a folder of root's is unreadable. It cannot reach root's buses, so it is
    driven by the pointer; its output is kept for the QML warnings."""

    def __init__(self, desktop, executable, home):
        runtime = pathlib.Path(tempfile.mkdtemp(prefix="korvane-nobody-runtime-"))
        os.chown(runtime, NOBODY, NOBODY)
        env = dict(in_home(desktop.env, home), XDG_RUNTIME_DIR=str(runtime))
        env.pop("DBUS_SESSION_BUS_ADDRESS", None)
        self.runtime = runtime
        self.log = tempfile.TemporaryFile()
        self.process = subprocess.Popen(["setpriv", f"--reuid={NOBODY}", f"--regid={NOBODY}", "--clear-groups",
                                         os.path.abspath(executable)], env=env, cwd="/", stdout=self.log,
                                        stderr=subprocess.STDOUT)

    def quit(self):
        self.process.terminate()
        self.process.wait(20)
        shutil.rmtree(self.runtime, ignore_errors=True)

    def qml_warnings(self):
        self.log.seek(0)
        return [line for line in self.log.read().decode(errors="replace").splitlines()
                if "qrc:/" in line or "QML" in line or "Binding loop" in line]


NOBODY = 65534
# The middle of the rail's second button, the cleanup page's, in the window.
RAIL_X, RAIL_SECOND_Y = 33, 131
# The middle of the settings button, at the rail's foot, above the window's lower edge.
RAIL_SETTINGS_FROM_BOTTOM = 38


def all_skipped(shooter, variant):
    """Every cache folder is another user's and unreadable. Root reads everything, so Korvane runs as nobody;
    where that cannot be done, the page is left out."""
    if os.geteuid() != 0 or not shutil.which("setpriv"):
        print("all-skipped: needs root, to run Korvane as another user; not shot")
        return
    name, size, appearance, scale, language = variant
    home = make_demo_home(cache=DEMO_CACHE[:4])
    try:
        write_settings(home, {"korvane.appearanceMode": appearance, "korvane.textScale": scale,
                              "korvane.language": language, "korvane.macOnboardingCompleted.v1": "true"})
        subprocess.run(["chown", "-R", f"{NOBODY}:{NOBODY}", str(home)], check=True)
        for folder in (home / ".cache").iterdir():
            os.chown(folder, 0, 0)
            os.chmod(folder, 0o700)
        korvane = UnprivilegedKorvane(shooter.desktop, shooter.executable, home)
        korvane.variant = name
        korvane.window = shooter.place(korvane, size)
        # The home has no toolbar scan: first the rail's second button, the cleanup page, then its toolbar's
        # scan button at the window's top right. Neither moves with the language or the text size.
        subprocess.run(["xdotool", "mousemove", str(RAIL_X), str(RAIL_SECOND_Y), "click", "1"],
                       env=shooter.desktop.env, check=True)
        time.sleep(1.5)
        subprocess.run(["xdotool", "mousemove", str(size[0] - 60), "31", "click", "1"], env=shooter.desktop.env,
                       check=True)
        time.sleep(1.5)
        shooter.shoot(korvane, "tooltip")
        subprocess.run(["xdotool", "mousemove", str(size[0] // 2), str(size[1] - 4)], env=shooter.desktop.env,
                       check=True)
        time.sleep(2)
        shooter.shoot(korvane, "all-skipped")
        # The settings page ends with the access card and its steps: the rail's last button, then the wheel.
        subprocess.run(["xdotool", "mousemove", str(RAIL_X), str(size[1] - RAIL_SETTINGS_FROM_BOTTOM), "click",
                        "1"], env=shooter.desktop.env, check=True)
        time.sleep(1.5)
        subprocess.run(["xdotool", "mousemove", str(size[0] // 2), str(size[1] // 2)], env=shooter.desktop.env,
                       check=True)
        for _ in range(60):
            subprocess.run(["xdotool", "click", "5"], env=shooter.desktop.env, check=True)
        shooter.shoot(korvane, "settings-access")
        shooter.finish(korvane)
    finally:
        shutil.rmtree(home, ignore_errors=True)


def tray_popover(shooter, variant):
    """The tray's popover, opened from the icon in `trayer`'s tray, on a home with reminders on."""
    home = make_demo_home(cache=[("fontconfig/{:032x}-le64.cache-8", 2 * MB, 3)])
    tray = subprocess.Popen(["trayer", "--edge", "top", "--align", "right", "--SetDockType", "true"],
                            env=shooter.desktop.env, stderr=subprocess.DEVNULL)
    try:
        time.sleep(1)
        korvane = shooter.launch(home, variant, **{"korvane.macOnboardingCompleted.v1": "true"})
        env = shooter.desktop.env

        def icon():
            found = subprocess.run(["xdotool", "search", "--pid", str(korvane.process.pid), "--name", "^Korvane$"],
                                   env=env, capture_output=True, text=True).stdout.split()
            return next((w for w in found if 16 <= shooter.geometry(w)[2] <= 48), None)

        x, y, width, height = shooter.geometry(wait_until(icon, what="the tray icon"))
        time.sleep(1.5)
        subprocess.run(["xdotool", "mousemove", str(x + width // 2), str(y + height // 2), "click", "1"], env=env,
                       check=True)
        # Its title is translated; xdotool takes an extended regular expression.
        title = re.sub(r"([.^$*+?()\[\]{}|\\])", r"\\\1", korvane.names["popover"])

        def popover():
            found = subprocess.run(["xdotool", "search", "--onlyvisible", "--pid", str(korvane.process.pid),
                                    "--name", f"^({title}|Korvane Status)$"], env=env, capture_output=True,
                                   text=True).stdout
            sized = [(shooter.geometry(w)[2], w) for w in found.split()]
            return min((entry for entry in sized if 300 <= entry[0] <= 400), default=(0, None))[1]

        popover = wait_until(popover, what="the popover")
        time.sleep(0.8)
        px, py, pwidth, pheight = shooter.geometry(popover)
        path = shooter.output / f"tray-popover-{korvane.variant}.png"
        shooter.desktop.screenshot(path, f"{pwidth}x{pheight}+{px}+{py}")
        shooter.shots.append(path)
        shooter.read(korvane, "tray-popover")
        # Its foot, with the buttons, where the content is taller than the popover.
        subprocess.run(["xdotool", "mousemove", str(px + pwidth // 2), str(py + pheight // 2)], env=env, check=True)
        for _ in range(15):
            subprocess.run(["xdotool", "click", "5"], env=env, check=True)
        time.sleep(0.8)
        path = shooter.output / f"tray-popover-end-{korvane.variant}.png"
        shooter.desktop.screenshot(path, f"{pwidth}x{pheight}+{px}+{py}")
        shooter.shots.append(path)
        shooter.finish(korvane)
    finally:
        tray.terminate()
        tray.wait(10)
        shutil.rmtree(home, ignore_errors=True)


ROADS = {"main": main_road, "evidence": evidence, "insights": insights_road,
         "scanning": lambda shooter, variant: scanning(shooter, variant, shooter.large_home()),
         "skipped": all_skipped, "empty": empty_cache, "settings": settings_page, "tray": tray_popover,
         "system": system_pages}


def report(check, output, variants):
    """Keeps each walk's texts, and says what the translated walks left in English and what names a thing this
    host lacks. The English texts may come from an earlier run into the same folder."""
    output = pathlib.Path(output)
    for variant, pages in check.pages.items():
        path = output / f"texts-{variant}.json"
        path.write_text(json.dumps({"language": check.languages[variant],
                                    "pages": {page: sorted(texts) for page, texts in sorted(pages.items())}},
                                   ensure_ascii=False, indent=1) + "\n")
    if not any(language == "en" for language in check.languages.values()):
        for path in sorted(output.glob("texts-*.json")):
            saved = json.loads(path.read_text())
            if saved.get("language") == "en":
                for page, texts in saved["pages"].items():
                    check.record(path.stem.removeprefix("texts-"), "en", page, texts)
    faults = []
    for variant in variants:
        if variant not in check.pages:
            continue
        language = check.languages[variant]
        if language != "en":
            if not check.english():
                faults.append(f"{variant}: no English walk to compare with; run an English variant first")
            for page, text, kind in check.untranslated(variant):
                faults.append(f"{variant} {page}: untranslated ({kind}): {text!r}")
            for page, text, words in check.partly_english(variant):
                faults.append(f"{variant} {page}: partly English ({words!r}): {text!r}")
        for page, text, terms in check.host_false(variant):
            faults.append(f"{variant} {page}: names {', '.join(terms)}: {text!r}")
    for language in sorted({check.languages[v] for v in variants if v in check.pages} & set(CATALOG_LANGUAGES)):
        for text in check.blanks(language):
            faults.append(f"{language}: the tables leave blank: {text!r}")
    return faults


def main(executable, output, only="", roads=""):
    pathlib.Path(output).mkdir(parents=True, exist_ok=True)
    # One display and one accessibility bus for all: the bus's client connection lasts the process.
    desktop = Desktop(width=1400, height=900)
    shooter = Shooter(desktop, executable, output)
    large_homes = []

    def large_home():
        if not large_homes:
            large_homes.append(make_large_home())
        return large_homes[0]

    shooter.large_home = large_home
    chosen = [variant for variant in VARIANTS if not only or variant[0] in only.split(",")]
    try:
        for variant in chosen:
            for road, walk in ROADS.items():
                if not roads or road in roads.split(","):
                    walk(shooter, variant)
    finally:
        desktop.close()
        for home in large_homes:
            shutil.rmtree(home, ignore_errors=True)
    faults = report(shooter.check, output, [variant[0] for variant in chosen])
    if faults:
        print("Texts:\n" + "\n".join(faults))
    if shooter.warnings:
        print("QML warnings:\n" + "\n".join(sorted(set(shooter.warnings))))
    if faults or shooter.warnings:
        sys.exit(1)
    print(f"{len(shooter.shots)} screenshots are in {output}")


if __name__ == "__main__":
    main(*sys.argv[1:5])

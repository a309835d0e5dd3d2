"""Walks every page on a demonstration home, in both schemes, both window sizes, standard and extra large
text, English and Korean, and saves a screenshot of each: screenshots.py KORVANE_EXECUTABLE OUTPUT_FOLDER"""

import subprocess
import sys
import tempfile
import time

from korvane_desktop import Desktop, Korvane, make_cache_home, write_settings

DEMO_CACHE = {
    "thumbnails/large/holiday-2024.png": 2_400_000,
    "thumbnails/normal/receipts.png": 800_000,
    "mozilla/firefox/profile.default/cache2/entries/A1B2": 3_100_000,
    "pip/http/0/1/wheel-cache.bin": 5_600_000,
    "npm/_cacache/content-v2/sha512/ab/cd": 4_200_000,
    "yarn/v6/npm-lodash-4.17.21.tgz": 1_300_000,
    "go-build/00/0a1b2c3d4e": 900_000,
    "ccache/4/a/b/compiled.o": 1_700_000,
    "fontconfig/old.cache-8": 120_000,
    "Korvane/previews/last.png": 60_000,
}

VARIANTS = [
    # name, size, appearance, text scale, language
    ("light-1240", (1240, 820), "light", "large", "en"),
    ("dark-1240", (1240, 820), "dark", "large", "en"),
    ("light-1024", (1024, 700), "light", "large", "en"),
    ("dark-1024-xl", (1024, 700), "dark", "extraLarge", "en"),
    ("light-1240-ko", (1240, 820), "light", "large", "ko"),
    ("dark-1024-ko-xl", (1024, 700), "dark", "extraLarge", "ko"),
]


def resize(desktop, size):
    subprocess.run(["xdotool", "search", "--sync", "--name", "^Korvane$", "windowmove", "0", "0",
                    "windowsize", str(size[0]), str(size[1])], env=desktop.env, check=False)
    time.sleep(0.8)


def shoot(desktop, output, variant, page, size):
    desktop.screenshot(f"{output}/{page}-{variant}.png", f"{size[0]}x{size[1]}+0+0")


def run_variant(desktop, executable, output, variant):
    name, size, appearance, scale, language = variant
    warnings = []
    if True:  # noqa
        # A newcomer's first screen.
        home = tempfile.mkdtemp(prefix="korvane-demo-")
        make_cache_home(home, DEMO_CACHE)
        write_settings(home, {"korvane.appearanceMode": appearance, "korvane.textScale": scale,
                              "korvane.language": language})
        korvane = Korvane(desktop, executable, home)
        resize(desktop, size)
        shoot(desktop, output, name, "onboarding", size)
        korvane.quit()
        warnings += korvane.qml_warnings()

        # The review of a finished scan.
        write_settings(home, {"korvane.appearanceMode": appearance, "korvane.textScale": scale,
                              "korvane.language": language, "korvane.macOnboardingCompleted.v1": "true"})
        korvane = Korvane(desktop, executable, home)
        resize(desktop, size)
        shoot(desktop, output, name, "ready", size)
        start = "Scan now" if language == "en" else "스캔 시작"
        korvane.press(start)
        time.sleep(3)
        shoot(desktop, output, name, "review", size)
        korvane.quit()
        warnings += korvane.qml_warnings()
    return warnings


def main(executable, output):
    warnings = []
    # One display and one accessibility bus for all: the bus's client connection lasts the process.
    desktop = Desktop(width=1400, height=900)
    try:
        for variant in VARIANTS:
            warnings += run_variant(desktop, executable, output, variant)
    finally:
        desktop.close()
    if warnings:
        print("QML warnings:\n" + "\n".join(sorted(set(warnings))))
        sys.exit(1)
    print(f"Screenshots are in {output}")


if __name__ == "__main__":
    main(sys.argv[1], sys.argv[2])

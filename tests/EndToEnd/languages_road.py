"""The main pages in English, then in German and in Korean: every text that the translated walks show just as the
English one does must be one that stays English on purpose, and no walk may send the user to something this host
lacks. A text whose catalog translation is still missing is only listed. The full walk in every language is
scripts/screenshots.

Run inside `dbus-run-session`: languages_road.py KORVANE_EXECUTABLE"""

import shutil
import time

from copy_check import Check, window_texts
from korvane_desktop import Desktop, Failure, Korvane, quit_cleanly, run_test, write_settings
from screenshots import DEMO_CACHE, NAMES, candidates, demo_names, make_demo_home

LANGUAGES = ("en", "de", "ko")


def walk(desktop, executable, language, check):
    """Onboarding, the home, the review with a row's reasons, the confirmation and the cleanup, the history and
    the settings."""
    home = make_demo_home(cache=DEMO_CACHE[:6])
    try:
        write_settings(home, {"korvane.language": language})
        korvane = Korvane(desktop, executable, home)
        korvane.names = names = NAMES[language]

        def read(page):
            time.sleep(0.5)
            check.record(language, language, page, window_texts(korvane.app))

        korvane.find(names["later"], "push button")
        read("onboarding")
        korvane.press(names["later"])
        korvane.find(names["scan"], "push button")
        read("home")
        korvane.press(names["review"])
        korvane.press(names["scan"])
        korvane.find(names["move"], "push button", timeout=120)
        korvane.activate(candidates(korvane)[0])
        korvane.press(names["why"])
        read("review")
        korvane.press(names["move"])
        korvane.find(names["confirm"])
        read("confirm")
        korvane.activate(korvane.all(names["move"], "push button")[-1])
        korvane.find(names["undo"], "push button", timeout=60)
        read("success")
        korvane.press(names["history"])
        korvane.find(names["export"], "push button")
        read("history")
        korvane.press(names["settings"])
        korvane.press(names["details"])
        read("settings")
        quit_cleanly(korvane)
    finally:
        shutil.rmtree(home, ignore_errors=True)


def main(executable):
    desktop = Desktop()
    check = Check(own_names=demo_names())
    try:
        for language in LANGUAGES:
            walk(desktop, executable, language, check)
    finally:
        desktop.close()
    faults = []
    for language in LANGUAGES:
        if language != "en":
            for page, text, kind in check.untranslated(language):
                if kind == "catalog gap":
                    print(f"{language} {page}: the catalog has no translation yet: {text!r}")
                else:
                    faults.append(f"{language} {page}: untranslated ({kind}): {text!r}")
        for page, text, terms in check.host_false(language):
            faults.append(f"{language} {page}: names {', '.join(terms)}: {text!r}")
    if faults:
        raise Failure("\n".join(faults))


if __name__ == "__main__":
    run_test(main)

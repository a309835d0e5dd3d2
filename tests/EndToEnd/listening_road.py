"""What a screen reader that listens from before the launch learns from events, as it does from the login on:
`listening_client.py` keeps what it has read of each object and changes it only as events tell. In the review,
the disclosures tell that they open and close, and the Category filter's list, closed by Escape and by Return,
gives the focus back to its box. Then Settings goes through all eight languages by its picker: each language
chosen with Return is announced on the box in the new language and keeps every object of the window (it renames
them in place, where a reader's focus on one stays), a Tab walk of the page is heard in the new
language only, the picker's list closed by Escape gives its focus back, the details' disclosure tells that it
opens and closes, and Space on an unchecked appearance segment tells one check, once.

Run inside `dbus-run-session`: listening_road.py KORVANE_EXECUTABLE"""

import json
import pathlib
import subprocess
import time

import pyatspi

from korvane_desktop import (Desktop, Failure, Korvane, candidate_boxes, make_cache_home, quit_cleanly, run_test,
                             scratch_folder, wait_until)

NAMES = ("thumbnails", "pip", "com.example.VeryLongVendorName.DesktopClient.RendererProcessCache")
# From English, Up reaches Korean, the first, and each Down the next of the others.
SWITCHES = ("Up",) + ("Down",) * 7
LANGUAGES = 8
WALK_LIMIT = 60


class Reader:
    """The listening client, started before the program; its events as it heard them, in order."""

    def __init__(self, desktop):
        self.log = pathlib.Path(scratch_folder("korvane-reader-")) / "events.jsonl"
        script = pathlib.Path(__file__).with_name("listening_client.py")
        self.process = subprocess.Popen(["/usr/bin/python3", str(script), str(self.log)], env=desktop.env,
                                        stdout=subprocess.PIPE, text=True)
        desktop.programs.append(self.process)
        if self.process.stdout.readline().strip() != "listening":
            raise Failure("the listening client did not start")

    def events(self):
        if self.process.poll() is not None:
            raise Failure(f"the listening client ended with {self.process.returncode}")
        lines = self.log.read_text().splitlines() if self.log.exists() else []
        return [json.loads(line) for line in lines if line.endswith("}")]

    def mark(self):
        return len(self.events())

    def since(self, mark):
        return self.events()[mark:]

    def wait(self, mark, what, predicate, timeout=10.0):
        return wait_until(lambda: next((e for e in self.since(mark) if predicate(e)), None), timeout, what)

    def settle(self, quiet=0.4, timeout=10.0):
        """Waits until no event has come for a moment."""
        count, still = -1, time.monotonic()
        deadline = time.monotonic() + timeout
        while time.monotonic() < deadline:
            now = self.mark()
            if now != count:
                count, still = now, time.monotonic()
            elif time.monotonic() - still >= quiet:
                return
            time.sleep(0.1)


def focus_events(events):
    return [e for e in events if e["type"].startswith("focus") or
            (e["type"] == "object:state-changed:focused" and e["detail"] == 1)]


def last_focus(reader, mark):
    found = focus_events(reader.since(mark))
    return found[-1] if found else None


def grab(korvane, node):
    node.queryComponent().grabFocus()
    wait_until(lambda: korvane.is_focused(node), timeout=5, what=f"the focus on {node.name!r}")


def expect_focus_back(reader, desktop, box, key, what, arrow="Down"):
    """The box's list opened, an entry reached, and closed by the key: the reader is told that the focus is on
    the box again, by its name as it reads now."""
    desktop.keys("space")
    time.sleep(0.5)
    desktop.keys(arrow)
    reader.settle()
    mark = reader.mark()
    desktop.keys(key)

    def told():
        focus = last_focus(reader, mark)
        return focus if focus and focus.get("role") == "combo box" and focus.get("path") == box.path else None

    try:
        wait_until(told, timeout=5, what="the focus")
    except Failure:
        heard = [(e.get("name"), e.get("role")) for e in focus_events(reader.since(mark))]
        raise Failure(f"{what}: after {key} closes the list, the reader is told of the focus on {heard}, not on "
                      f"the box {box.name!r}")
    reader.settle()
    heard = last_focus(reader, mark)
    if heard.get("path") != box.path:
        raise Failure(f"{what}: the focus told last after {key} is on {heard.get('name')!r}, not the box")
    return heard


def expect_disclosure(reader, desktop, korvane, node, what):
    """Space opens it and Space closes it, and each tells its new state once."""
    grab(korvane, node)
    opened = int(node.getState().contains(pyatspi.STATE_EXPANDED))
    for expanded in (1 - opened, opened):
        reader.settle()
        mark = reader.mark()
        desktop.keys("space")
        try:
            reader.wait(mark, "the state", lambda e: e["type"] == "object:state-changed:expanded" and
                        e.get("path") == node.path and e["detail"] == expanded, timeout=5)
        except Failure:
            raise Failure(f"{what}: Space tells no {'expanded' if expanded else 'collapsed'} state: "
                          f"{[(e['type'], e.get('name'), e['detail']) for e in reader.since(mark)][:12]}")
        reader.settle()
        told = [e["detail"] for e in reader.since(mark)
                if e["type"] == "object:state-changed:expanded" and e.get("path") == node.path]
        if told != [expanded]:
            raise Failure(f"{what}: Space tells the expanded state {told}")


def expect_one_check(reader, desktop, korvane, segments, what):
    """Space on an unchecked segment tells it checked once, and tells no other change of it."""
    segment = next((node for node in segments if not korvane.is_checked(node)), None)
    grab(korvane, segment)
    reader.settle()
    mark = reader.mark()
    desktop.keys("space")
    reader.settle(quiet=0.6)
    told = [e["detail"] for e in reader.since(mark)
            if e["type"] == "object:state-changed:checked" and e.get("path") == segment.path]
    if told != [1]:
        raise Failure(f"{what}: Space on the unchecked {segment.name!r} tells checked {told}")


def walk(reader, desktop, korvane, what):
    """Tab round the page: each stop is heard by the name that the control has now."""
    reader.settle()
    mark = reader.mark()
    seen = []
    for _ in range(WALK_LIMIT):
        desktop.keys("Tab")
        time.sleep(0.05)
        focus = last_focus(reader, mark)
        if focus and seen and focus.get("path") == seen[0]:
            break
        if focus and (not seen or seen[-1] != focus.get("path")):
            seen.append(focus.get("path"))
    reader.settle()
    # Read by a client that starts now, which keeps nothing from before.
    now = {node["path"]: node["name"] for node in korvane.read_afresh()}
    stops = [e for e in focus_events(reader.since(mark)) if not e.get("gone")]
    stale = sorted({(e["name"], now[e["path"]]) for e in stops if e["path"] in now and e["name"] != now[e["path"]]})
    if stale:
        raise Failure(f"{what}: a Tab walk is heard by earlier names (heard, now): {stale}")
    if len(set(seen)) < 15:
        raise Failure(f"{what}: the Tab walk met only {len(set(seen))} controls")


def review(reader, desktop, korvane, failures):
    candidate_boxes(korvane)
    for name in ("Filters and grouping", "Why is this listed?"):
        try:
            expect_disclosure(reader, desktop, korvane, korvane.find(name, "push button"), name)
        except Failure as failure:
            failures.append(str(failure))
    if not korvane.has("Category", "combo box"):
        korvane.press("Filters and grouping")
    box = korvane.find("Category", "combo box")
    for key in ("Escape", "Return"):
        try:
            grab(korvane, box)
            expect_focus_back(reader, desktop, box, key, f"the Category filter, {key}")
        except Failure as failure:
            failures.append(str(failure))
            desktop.keys("Escape")


def objects_of(korvane):
    """Every object of the window that a reader finds, by its path: the page and the rail beside it."""
    return {node["path"]: (node["name"], node["role"]) for node in korvane.read_afresh()}


def settings(reader, desktop, korvane, failures):
    korvane.open_section("Settings")
    box = korvane.find("Language", "combo box")
    if not korvane.has("Aggressive", "radio button"):
        korvane.press("Open details")
    details = korvane.find("Open details", "push button")
    # The appearance picker's segments, found again in each language where they are drawn among the choices.
    radios = korvane.all(role="radio button")
    first = next(i for i, node in enumerate(radios) if node.name in ("System", "Light", "Dark"))

    def segments():
        return korvane.all(role="radio button")[first:first + 3]

    heard_languages = []
    for number, arrow in enumerate(SWITCHES):
        grab(korvane, box)
        before = box.name
        objects = objects_of(korvane) if number == 0 else None
        # The language chosen with Return is announced on the box, by its new name.
        try:
            heard = expect_focus_back(reader, desktop, box, "Return", f"switch {number + 1}", arrow)
        except Failure as failure:
            failures.append(str(failure))
            heard = None
        wait_until(lambda: box.name != before, what="the language to change")
        language = box.queryText().getText(0, -1)
        heard_languages.append(language)
        if not heard or heard.get("name") != box.name:
            failures.append(f"{language}: the choice is announced as {heard and heard.get('name')!r}, not as the "
                            f"box's {box.name!r}")
        if objects:
            made_anew = sorted(value for path, value in objects.items() if path not in objects_of(korvane))
            if made_anew:
                failures.append(f"{language}: the switch made {len(made_anew)} of {len(objects)} objects anew, "
                                f"which a reader on one of them loses: {made_anew}")

        def picker():
            grab(korvane, box)
            expect_focus_back(reader, desktop, box, "Escape", f"{language}: the language picker")

        for check in (lambda: walk(reader, desktop, korvane, language), picker,
                      lambda: expect_disclosure(reader, desktop, korvane, details, f"{language}: the details"),
                      lambda: expect_one_check(reader, desktop, korvane, segments(), f"{language}: appearance")):
            try:
                check()
            except Failure as failure:
                failures.append(str(failure))
                desktop.keys("Escape")
    if len(set(heard_languages)) != LANGUAGES:
        failures.append(f"the picker went through {heard_languages}, not all {LANGUAGES} languages")


def main(executable):
    home = scratch_folder("korvane-home-")
    make_cache_home(home, {f"{name}/blob.bin": 200_000 for name in NAMES})
    desktop = Desktop(width=1240, height=820, window_manager=True)
    failures = []
    try:
        reader = Reader(desktop)
        korvane = Korvane(desktop, executable, home)
        subprocess.run(["xdotool", "search", "--sync", "--name", "^Korvane$", "windowactivate", "--sync"],
                       env=desktop.env, check=False)
        korvane.press("Start Scan")
        korvane.find("Move Selected to Trash", timeout=60)
        review(reader, desktop, korvane, failures)
        settings(reader, desktop, korvane, failures)
        quit_cleanly(korvane, failures)
    finally:
        desktop.close()


if __name__ == "__main__":
    run_test(main)

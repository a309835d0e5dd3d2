"""What a screen reader that listens from before the launch learns from events, as it does from the login on:
`listening_client.py` keeps what it has read of each object and changes it only as events tell. In the review,
the disclosures tell that they open and close, and the Category filter's list, closed by Escape and by Return,
gives the focus back to its box. Then Settings goes through all eight languages by its picker: each language
chosen with Return is announced on the box in the new language and keeps every object of the window (it renames
them in place, where a reader's focus on one stays), a Tab walk of the page is heard in the new
language only, the picker's list closed by Escape gives its focus back, the details' disclosure tells that it
opens and closes, and Space on an unchecked appearance segment tells one check, once. The picker's list and the
rail's More menu are heard by their names in the language shown, and no switch tells of an object that is in
the tree neither before nor after it.

Then, in French, Traditional Chinese and Japanese, a candidate whose name holds a line feed is worded as the
others. Back in English, the picker's list opened by Space under a pointer at rest keeps to the keys; an undo
that cannot put the line feed's candidate back lists it by its name, as it is; Home's recent activity reads each
row with the name it shows; the copies of a duplicate read each with its folder; a Storage Map tile's tool tip
reads the name as it is; and System Pulse and CPU Analysis hold nothing undrawn and tell of nothing outside the
tree while they follow the machine. The move confirmation, first opened in English, is heard in German after
the switches; and the controls that each row of the review, Storage Map and Review & Evidence has say which
item they are for. On Review & Evidence, End, Home, PageDown, PageUp and the arrows move the focus with the page,
each heard where it went.

Run inside `dbus-run-session`: listening_road.py KORVANE_EXECUTABLE"""

import json
import os
import pathlib
import subprocess
import time

import pyatspi

from focus_road import in_view
from korvane_desktop import (Desktop, Failure, Korvane, candidate_boxes, confirmation_move_button, make_cache_home,
                             quit_cleanly, run_test, scratch_folder, tick_every, wait_until)

NEWLINE = "line1\nline2"
NAMES = ("thumbnails", "pip", "com.example.VeryLongVendorName.DesktopClient.RendererProcessCache", NEWLINE,
         "ملف 2024 (نسخة 3)")
# Three copies of one file, alike in all but their folder.
COPY = "report.bin"
COPY_FOLDERS = ("Documents", "Desktop", "Downloads")
# What is drawn around or in a name, and never read: the isolates, and the mark of a line feed.
MARKS = ("\u2068", "\u2069", "\\n")
# From English, Up reaches Korean, the first, and each Down the next of the others.
SWITCHES = ("Up",) + ("Down",) * 7
MIB = 1 << 20
LANGUAGES = 8
WALK_LIMIT = 60
# From German, the last of the switches, each Up reaches the language before it in the list.
NEWLINE_LANGUAGES = (("Français", 1), ("繁體中文", 2), ("日本語", 2))
BACK_TO_ENGLISH = 1
NATIVE_NAMES = ("한국어", "English", "日本語", "简体中文", "繁體中文", "Español", "Français", "Deutsch")
PROPERTY = "object:property-change"
SNOOZE = "Snooze/Hide Candidate"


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


def expect_focus_back(reader, desktop, box, key, what, arrow="Down", list_name=None, on_open=None):
    """The box's list opened, an entry reached, and closed by the key: the reader is told that the focus is on
    the box again, by its name as it reads now. With `list_name`, the entry is heard in a list of that name.
    `on_open` is given the reader's mark as the key is about to be pressed."""
    opened = reader.mark()
    desktop.keys("space")
    time.sleep(0.5)
    desktop.keys(arrow)
    reader.settle()
    if list_name is not None:
        expect_within(focus_events(reader.since(opened)), "list", list_name, f"{what}: the list")
    mark = reader.mark()
    if on_open is not None:
        on_open(mark)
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


def expect_within(focuses, role, name, what):
    """The focus was heard inside an object of the role, which the reader calls by the name."""
    around = [place for focus in focuses for place in focus.get("context", []) if place[2] == role]
    if not around:
        raise Failure(f"{what}: no focus is heard inside a {role}: {[(e.get('name'), e.get('role')) for e in focuses]}")
    heard = sorted({place[1] for place in around})
    if heard != [name]:
        raise Failure(f"{what}: the {role} is heard as {heard}, not as {name!r}")


def expect_menu(reader, desktop, korvane, more, what):
    """The rail's More menu, opened, is heard by the name that its button reads now, and gives the focus back."""
    grab(korvane, more)
    reader.settle()
    mark = reader.mark()
    korvane.activate(more)
    try:
        reader.wait(mark, "the menu's focus", lambda e: e in focus_events([e]) and e.get("role") == "menu item",
                    timeout=5)
        reader.settle()
        expect_within(focus_events(reader.since(mark)), "popup menu", more.name, what)
    finally:
        desktop.keys("Escape")
        reader.settle()


def tree_paths(korvane):
    """The paths of every object in the tree."""
    return {node["path"] for node in korvane.read_afresh()}


def expect_all_drawn(korvane, what, failures):
    """Every object in the tree is drawn. Qt calls one "visible" only while it is also within the window, so
    one that starts within the window and is not "visible" is not drawn. The window's announcer is heard, never
    seen."""
    window = korvane.find("Korvane", "frame").queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    undrawn = sorted({(node["name"], node["role"]) for node in korvane.read_afresh()[1:]
                      if "visible" not in node["states"] and node["role"] != "alert" and ("x" not in node or (
                          window.x <= node["x"] < window.x + window.width and
                          window.y <= node["y"] < window.y + window.height))})
    if undrawn:
        failures.append(f"{what}: the tree holds {len(undrawn)} objects that are not drawn: {undrawn[:12]}")


def expect_none_outside(korvane, events, trees, what, failures):
    """No property event comes from an object in none of the trees: a reader hears of what it cannot meet."""
    known = set().union(*trees)
    outside = [e for e in events if e["type"].startswith(PROPERTY) and not e.get("gone")
               and e.get("app") == korvane.process.pid and e.get("path") not in known]
    if outside:
        told = sorted({(e["type"][len(PROPERTY) + 1:], e.get("name"), e.get("role"), e.get("value")) for e in outside})
        failures.append(f"{what}: {len(outside)} of {sum(e['type'].startswith(PROPERTY) for e in events)} property "
                        f"events come from objects outside the tree: {told[:12]}")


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


def confirmation(reader, desktop, korvane, rail, cancel, move, what):
    """The move confirmation, asked for from the review with a candidate ticked: its buttons are heard as they
    are drawn, in the language shown, however often it was opened before."""
    korvane.activate(rail["Cleanup Review"])
    # Ticked in English, it keeps its tick in another language.
    box = next((b for b in korvane.all(role="check box") if korvane.is_checked(b)), None)
    if box is None:
        box = candidate_boxes(korvane)[0]
        korvane.activate(box)
        wait_until(lambda: korvane.is_checked(box), what="the candidate ticked")
    page_button = korvane.enabled(move)
    grab(korvane, page_button)
    reader.settle()
    mark = reader.mark()
    desktop.keys("space")
    reader.wait(mark, f"{what}: the focus in the confirmation",
                lambda e: e in focus_events([e]) and e.get("role") == "push button" and e.get("path") !=
                page_button.path)
    reader.settle()
    desktop.keys("Tab")
    time.sleep(0.3)
    reader.settle()
    heard = []
    for event in focus_events(reader.since(mark)):
        if not heard or heard[-1][0] != event.get("path"):
            heard.append((event.get("path"), (event.get("name"), event.get("role"))))
    heard = [name for _, name in heard]
    desktop.keys("Escape")
    wait_until(lambda: korvane.is_focused(page_button) or korvane.is_focused(box), what=f"{what}: the dialog closed")
    if heard[-2:] != [(cancel, "push button"), (move, "push button")]:
        raise Failure(f"{what}: the confirmation's buttons are heard {heard[-2:]}, while {cancel!r} and {move!r} "
                      "are drawn")


def told_apart(korvane, page, name, failures, role="push button", least=2):
    """The controls of that name, one on each row or card, each described by an item of its own."""
    def descriptions():
        found = [node["description"] for node in korvane.read_afresh() if node["name"] == name and
                 node["role"] == role]
        return found if len(found) >= least else None

    told = wait_until(descriptions, what=f"{page}: {least} controls {name!r}")
    if any(not text for text in told) or len(set(told)) != len(told):
        failures.append(f"{page}: the controls {name!r} are told apart by {told}")


def repeated_in_review(desktop, korvane, failures):
    """A control that each row has says which item it is for, by its description, as a file's button on Large
    Files does; so does the snooze menu that a row's button opens."""
    candidate_boxes(korvane)
    told_apart(korvane, "the review", "Why is this listed?", failures)
    told_apart(korvane, "the review", SNOOZE, failures)
    snooze = korvane.find(SNOOZE, "push button")
    grab(korvane, snooze)
    desktop.keys("space")
    try:
        menu = wait_until(lambda: next((n for n in korvane.read_afresh() if n["role"] in ("menu", "popup menu")
                                        and n["name"] == SNOOZE), None), what="the snooze menu")
        if menu["description"] != snooze.description or not menu["description"]:
            failures.append(f"the snooze menu of {snooze.description!r} is told as {menu['description']!r}")
    finally:
        desktop.keys("Escape")


def repeated_in_pages(korvane, failures):
    """The folders of Storage Map and the cards of Review & Evidence, likewise."""
    korvane.open_section("Storage Map")
    told_apart(korvane, "Storage Map", "Show in File Manager", failures)
    korvane.open_section("Review & Evidence")
    for name in ("Select in cleanup list", "Hide this item", "Show in File Manager"):
        told_apart(korvane, "Review & Evidence", name, failures)


def evidence_keys(reader, desktop, korvane, failures):
    """On Review & Evidence, from the first table's first button: each key that moves the page moves the focus
    with it, to a control in view, and the reader hears where it went."""
    korvane.open_section("Review & Evidence")
    buttons = wait_until(lambda: [n for n in korvane.all("Select in cleanup list", "push button")
                                  if korvane.is_enabled(n)] or None, what="a table's Select in cleanup list")
    grab(korvane, min(buttons, key=lambda n: n.queryComponent().getExtents(0).y))
    for key in ("End", "Home", "Next", "Prior", "Down", "Up", "End", "Prior"):
        reader.settle(quiet=0.3, timeout=3)
        mark = reader.mark()
        desktop.keys(key)
        try:
            heard = reader.wait(mark, f"a focus heard after {key}",
                                lambda e: e in focus_events([e]) and not e.get("gone"), timeout=5)
        except Failure as failure:
            failures.append(f"Review & Evidence: {failure}")
            continue
        reader.settle(quiet=0.3, timeout=3)
        reading = korvane.focus_afresh()
        focus = reading["focused"]
        last = last_focus(reader, mark) or heard
        fault = focus and in_view(focus, reading)
        if not focus or fault:
            failures.append(f"Review & Evidence: after {key} the focus on {focus and focus['name']!r} is {fault}")
        elif (last["name"], last["role"]) != (focus["name"], focus["role"]):
            failures.append(f"Review & Evidence: after {key} the reader heard {last['name']!r}, where the focus is "
                            f"on {focus['name']!r}")


def objects_of(korvane):
    """Every object of the window that a reader finds, by its path: the page and the rail beside it."""
    return {node["path"]: (node["name"], node["role"]) for node in korvane.read_afresh()}


def settings(reader, desktop, korvane, failures):
    more = next(n for n in korvane.all(role="push button") if n.name == "More" or n.name.startswith("More · "))
    # A reader meets the menu first in English.
    try:
        expect_menu(reader, desktop, korvane, more, "English: the rail's More menu")
    except Failure as failure:
        failures.append(str(failure))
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
        # The tree as the key is pressed, with the list open.
        marks, trees = [], []

        def opened(mark):
            marks.append(mark)
            trees.append(tree_paths(korvane))

        # The language chosen with Return is announced on the box, by its new name.
        try:
            heard = expect_focus_back(reader, desktop, box, "Return", f"switch {number + 1}", arrow, before, opened)
        except Failure as failure:
            failures.append(str(failure))
            heard = None
        try:
            wait_until(lambda: box.name != before, what="the language to change")
        except Failure as failure:
            failures.append(f"switch {number + 1}: {failure}")
            desktop.keys("Escape")
            continue
        language = box.queryText().getText(0, -1)
        reader.settle()
        if marks:
            expect_none_outside(korvane, reader.since(marks[0]), (trees[0], tree_paths(korvane)),
                                f"{language}: the switch", failures)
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
            expect_focus_back(reader, desktop, box, "Escape", f"{language}: the language picker",
                              list_name=box.name)

        for check in (lambda: walk(reader, desktop, korvane, language), picker,
                      lambda: expect_disclosure(reader, desktop, korvane, details, f"{language}: the details"),
                      lambda: expect_one_check(reader, desktop, korvane, segments(), f"{language}: appearance"),
                      lambda: expect_menu(reader, desktop, korvane, more, f"{language}: the rail's More menu")):
            try:
                check()
            except Failure as failure:
                failures.append(str(failure))
                desktop.keys("Escape")
    if len(set(heard_languages)) != LANGUAGES:
        failures.append(f"the picker went through {heard_languages}, not all {LANGUAGES} languages")


def language_box(korvane):
    """The language picker, by the language that it shows."""
    def shown(node):
        try:
            return node.queryText().getText(0, -1) in NATIVE_NAMES
        except Exception:
            return False

    return wait_until(lambda: next((n for n in korvane.all(role="combo box") if shown(n)), None),
                      what="the language picker")


def choose_language(desktop, korvane, ups, language):
    """Picks the language that many entries up the picker's list."""
    box = language_box(korvane)
    grab(korvane, box)
    before = box.name
    desktop.keys("space")
    time.sleep(0.5)
    desktop.keys(*["Up"] * ups, "Return")
    wait_until(lambda: box.name != before, what=f"the language to change to {language}")
    shown = box.queryText().getText(0, -1)
    if shown != language:
        raise Failure(f"the picker went to {shown!r}, not {language!r}")


def newline_rows(desktop, korvane, rail, failures):
    """In each language, the candidate whose name holds a line feed is worded as the others are."""
    for language, ups in NEWLINE_LANGUAGES:
        choose_language(desktop, korvane, ups, language)
        korvane.activate(rail["Cleanup Review"])

        def rows():
            found = {name: [b.name for b in korvane.all(role="check box") if name in (b.name or "")]
                     for name in (NAMES[0], NEWLINE)}
            return found if all(len(names) == 1 for names in found.values()) else None

        found = wait_until(rows, what=f"{language}: the candidates with {NAMES[0]!r} and {NEWLINE!r}")
        other, newline = found[NAMES[0]][0], found[NEWLINE][0]
        worded = other[:other.index(NAMES[0])]
        if not newline.startswith(worded) or newline.startswith("Cleanup candidate"):
            failures.append(f"{language}: the candidate with a line feed is read {newline!r}, where another is "
                            f"read {other!r}")
        korvane.activate(rail["Settings"])
    choose_language(desktop, korvane, BACK_TO_ENGLISH, "English")


def resting_pointer(reader, desktop, korvane, failures):
    """With the pointer at rest where the picker's list opens, Space and Return keep the language shown: the
    list stays on the entry that the keys are on."""
    box = language_box(korvane)
    shown = box.queryText().getText(0, -1)
    # Where the list opens, above or below the box, over an entry of another language.
    grab(korvane, box)
    desktop.keys("space")
    other = wait_until(lambda: next((n for n in korvane.all(role="list item")
                                     if n.name in NATIVE_NAMES and n.name != shown), None), what="the list's entries")
    place = other.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    desktop.keys("Escape")
    time.sleep(0.5)
    desktop.xdotool("mousemove", str(place.x + place.width // 2), str(place.y + place.height // 2), check=True)
    time.sleep(0.3)
    grab(korvane, box)
    reader.settle()
    mark = reader.mark()
    desktop.keys("space")
    time.sleep(0.5)
    reader.settle()
    heard = last_focus(reader, mark)
    desktop.keys("Return")
    time.sleep(1)
    now = box.queryText().getText(0, -1)
    if (heard or {}).get("name") != shown or now != shown:
        failures.append(f"with the pointer at rest over the list, Space is heard on {(heard or {}).get('name')!r} "
                        f"and Return picks {now!r}, not {shown!r}")
    desktop.xdotool("mousemove", "0", "0")


def marked(text):
    return [mark for mark in MARKS if mark in text]


def undo_failure(korvane, home, rail, failures):
    """The undo of a cleanup that cannot put the line feed's candidate back lists it by its name, as it is."""
    korvane.activate(rail["Cleanup Review"])
    boxes = candidate_boxes(korvane)
    tick_every(korvane, boxes)
    korvane.activate(confirmation_move_button(korvane))
    korvane.find("Undo", timeout=60)
    # Something new where it was: it stays in the Trash.
    make_cache_home(home, {f"{NEWLINE}/new.bin": 1000})
    korvane.press("Undo")
    row = wait_until(lambda: next((n for n in korvane.all(role="list item")
                                   if (n.name or "").startswith(NEWLINE + ", ")), None),
                     timeout=60, what="the item that stayed in the Trash")
    if marked(row.name) or f"~/.cache/{NEWLINE}" not in row.name.split(", ", 2)[-1]:
        failures.append(f"the undo's failed item is read {row.name!r}: the path in its reason is not as it is")


def recent_activity(korvane, rail, failures):
    """Each row of Home's recent activity is read with the name it shows, as it is."""
    korvane.activate(rail["Live Dashboard"])
    rows = wait_until(lambda: [n.name for n in korvane.all() if " succeeded, " in (n.name or "")] or None,
                      what="the recent activity")
    # A row names its first item, else the part of the program that it comes from, which the figures name too.
    for name in rows:
        parts = name.split(", ")
        if marked(name) or not (any(name.startswith(candidate + " · ") for candidate in NAMES) or
                                (len(parts) > 2 and parts[0] == parts[2])):
            failures.append(f"a recent activity row is read {name!r}, not by the name it shows")
    if not any(name.startswith(candidate) for name in rows for candidate in NAMES):
        failures.append(f"no recent activity row is read by the name of what was cleaned: {rows}")


def duplicates(korvane, failures):
    """Each copy of a duplicate is read with its folder, which is all that tells the copies apart."""
    korvane.open_section("Duplicates")
    korvane.press("Start Insight Scan")
    names = wait_until(lambda: [b.name for b in korvane.all(role="check box") if b.name.startswith(COPY + ", ")]
                       if len([b for b in korvane.all(role="check box") if b.name.startswith(COPY + ", ")]) == 3
                       else None, timeout=60, what="the three copies' rows")
    if len(set(names)) != len(names) or \
            sorted(folder for folder in COPY_FOLDERS if any(f"~/{folder}" in name for name in names)) != \
            sorted(COPY_FOLDERS):
        failures.append(f"the copies of {COPY} are read alike or without their folder: {names}")


def map_tool_tip(desktop, korvane, failures):
    """A Storage Map tile's tool tip is read with the name as it is."""
    korvane.open_section("Storage Map")
    # The tiles take no Tab stop and are not read, for the rows under them read the same folders; the first
    # row's button is a little under the map.
    reveal = korvane.find("Show in File Manager", "push button", timeout=60)
    box = reveal.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    desktop.xdotool("mousemove", str(box.x - 150), str(box.y - 200), check=True)
    time.sleep(0.2)
    desktop.xdotool("mousemove_relative", "--", "3", "3", check=True)
    tip = korvane.find(None, "tool tip", timeout=10)
    heard = [tip.name] + [node.name for node in korvane.all(root=tip)[1:] if node.name]
    if any(marked(name) or " · " not in name for name in heard):
        failures.append(f"the Storage Map's tool tip is read {heard}")
    desktop.xdotool("mousemove", "0", "0")


def following(reader, korvane, failures):
    """The pages that follow the machine hold nothing undrawn, and tell of nothing outside the tree."""
    for page in ("System Pulse", "CPU Analysis"):
        korvane.open_section(page)
        expect_all_drawn(korvane, page, failures)
        time.sleep(2)
        reader.settle(quiet=0.3, timeout=3)
        expect_all_drawn(korvane, page, failures)
        before = tree_paths(korvane)
        mark = reader.mark()
        time.sleep(8)
        after = tree_paths(korvane)
        expect_none_outside(korvane, reader.since(mark), (before, after), f"{page}, over 8 seconds", failures)
        # Its cards take each sample in place, where a reader's focus on one stays.
        if page == "System Pulse" and before - after:
            failures.append(f"{page}: 8 seconds of samples made {len(before - after)} of {len(before)} objects anew")


def make_copies(home):
    old = time.time() - 40 * 86400
    content = os.urandom(MIB) * 20
    for folder in COPY_FOLDERS:
        path = pathlib.Path(home) / folder / COPY
        path.parent.mkdir(parents=True, exist_ok=True)
        path.write_bytes(content)
        os.utime(path, (old, old))


def main(executable):
    home = scratch_folder("korvane-home-")
    make_cache_home(home, {f"{name}/blob.bin": 200_000 for name in NAMES})
    make_copies(home)
    desktop = Desktop(width=1240, height=820, window_manager=True)
    failures = []
    try:
        reader = Reader(desktop)
        korvane = Korvane(desktop, executable, home)
        subprocess.run(["xdotool", "search", "--sync", "--name", "^Korvane$", "windowactivate", "--sync"],
                       env=desktop.env, check=False)
        korvane.press("Start Scan")
        korvane.find("Move Selected to Trash", timeout=60)
        # Found by what they are, which stays as their names change.
        rail = {name: korvane.find(name, "push button") for name in ("Cleanup Review", "Live Dashboard", "Settings")}
        # Each part says what it heard, also where one before it could not go on.
        for part in (lambda: review(reader, desktop, korvane, failures),
                     lambda: repeated_in_review(desktop, korvane, failures),
                     lambda: confirmation(reader, desktop, korvane, rail, "Cancel", "Move Selected to Trash",
                                          "English, first"),
                     lambda: settings(reader, desktop, korvane, failures),
                     # Eight switches later, in German.
                     lambda: confirmation(reader, desktop, korvane, rail, "Abbrechen",
                                          "Auswahl in den Papierkorb verschieben", "German, after the switches"),
                     lambda: korvane.activate(rail["Settings"]),
                     lambda: newline_rows(desktop, korvane, rail, failures),
                     lambda: resting_pointer(reader, desktop, korvane, failures),
                     lambda: undo_failure(korvane, home, rail, failures),
                     lambda: recent_activity(korvane, rail, failures),
                     lambda: duplicates(korvane, failures),
                     lambda: map_tool_tip(desktop, korvane, failures),
                     lambda: repeated_in_pages(korvane, failures),
                     lambda: evidence_keys(reader, desktop, korvane, failures),
                     lambda: following(reader, korvane, failures)):
            try:
                part()
            except Failure as failure:
                failures.append(str(failure))
                desktop.keys("Escape")
        quit_cleanly(korvane, failures)
    finally:
        desktop.close()


if __name__ == "__main__":
    run_test(main)

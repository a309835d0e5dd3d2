"""What each control is, as a screen reader that has just started reads it: a single choice is a row of radio
buttons with the chosen one checked; a menu is a named menu of menu items; a disclosure is expandable and says
whether it is open; a picker (of the language, of a filter) says its value, and in its open list the arrows reach
an entry that reads as focused, in the order drawn; the rows' buttons are told apart by their item; a popup that asks a question is a named modal dialog; a progress bar is named, gives
its value and refuses to be moved, and a sample updates the bars that are there. A reader finds no bar that is
not drawn (System Pulse, CPU, Memory), reads a status tag once, not also in its drawn upper case, and keeps the
CPU page's objects as its first samples change its status; the duplicates' buttons are told apart by their copy.

Run inside `dbus-run-session`: roles_road.py KORVANE_EXECUTABLE"""

import pathlib
import time

from korvane_desktop import (Desktop, Failure, Korvane, candidate_boxes, make_cache_home, quit_cleanly, run_test,
                             scratch_folder, wait_until, write_settings)
from keyboard_road import COPIES, make_copies
from states_road import Listener

NAMES = ("com.example.VeryLongVendorName.DesktopClient.RendererProcessCache",
         "Steam Shader Cache for The Elder Scrolls V Skyrim Special Edition Anniversary Upgrade", "thumbnails")
LANGUAGES = 8
# Each filter picker, the choice that it shows at first, and how many it offers: the review lists caches of one
# category and one safety level; the grouping offers each of its modes.
FILTERS = (("Category", "All categories", 2), ("Safety", "All safety levels", 2), ("Group", None, None))
# Each page's single choices: what they are, the choices that each offers, and how many offer them (the
# appearance is a picker and a row of tiles).
CHOICES = {
    "Settings": [("scan mode", ("Standard", "Aggressive", "Broader Access"), 1),
                 ("appearance", ("System", "Light", "Dark"), 2),
                 ("text size", ("Standard", "Large", "Extra Large"), 1)],
    "Review & Evidence": [("review cadence", ("Off", "Weekly", "Every 30 days"), 1),
                          ("review profiles", None, 1)],
}


def read(korvane):
    return korvane.read_afresh()


def children(nodes, index):
    return [node for node in nodes if node["parent"] == index]


def named(nodes, name, role):
    return [index for index, node in enumerate(nodes) if node["name"] == name and node["role"] == role]


def choices(nodes):
    """Each group of radio buttons, shown or scrolled away: (its parent's name, [(name, checked)])."""
    groups = {}
    for node in nodes:
        if node["role"] == "radio button":
            groups.setdefault(node["parent"], []).append((node["name"], "checked" in node["states"]))
    return [(nodes[parent]["name"], group) for parent, group in groups.items()]


def expect_choices(korvane, section, wanted):
    """Every group of radio buttons has exactly one checked, and each wanted choice is among them as often as
    it is drawn: a choice whose segments or tiles read as anything else is missing."""
    nodes = read(korvane)
    groups = choices(nodes)
    for parent, group in groups:
        if sum(checked for _, checked in group) != 1:
            raise Failure(f"{section}: the choice {parent!r} reads as {group}")
    for what, titles, count in wanted:
        if titles is None:
            continue
        if sum(tuple(name for name, _ in group) == titles for _, group in groups) != count:
            found = [(node["name"], node["role"]) for node in nodes if node["name"] in titles]
            raise Failure(f"{section}: the {what} is not {count} row(s) of radio buttons {titles}: {found}")
    return groups


def expect_disclosure(korvane, name):
    """Collapsed, then, once pressed, expanded; each time read afresh."""
    def states():
        nodes = read(korvane)
        found = named(nodes, name, "push button")
        if not found:
            raise Failure(f"no disclosure {name!r}")
        return nodes[found[0]]["states"]

    if "expandable" not in states() or "expanded" in states():
        raise Failure(f"{name!r} reads as {states()} while closed")
    korvane.activate(korvane.all(name, "push button")[0])
    wait_until(lambda: "expanded" in states(), what=f"{name!r} to read as expanded")
    korvane.activate(korvane.all(name, "push button")[0])
    wait_until(lambda: "expanded" not in states(), what=f"{name!r} to read as collapsed again")


def expect_menu(korvane, desktop, opener, name):
    """The opener's press shows a menu of that name, holding menu items and no push buttons."""
    korvane.activate(opener)
    nodes = wait_until(lambda: (lambda n: n if named(n, name, "popup menu") else None)(read(korvane)),
                       what=f"the menu {name!r}")
    entries = [node["role"] for node in children(nodes, named(nodes, name, "popup menu")[0])]
    if not entries or set(entries) != {"menu item"}:
        raise Failure(f"the menu {name!r} holds {entries}")
    if any(node["role"] == "dialog" and "visible" in node["states"] for node in nodes):
        raise Failure(f"the menu {name!r} sits in a dialog")
    desktop.keys("Escape")
    wait_until(lambda: not named(read(korvane), name, "popup menu"), what=f"the menu {name!r} to close")


def expect_picker(korvane, desktop, told, name, value, count):
    """The box says the choice it shows (`value`, or any); its open list of `count` entries (or of some) is named
    as the box, in the order drawn, and the arrows reach an entry that reads as focused and selected, which the
    focus listener `told` hears."""
    nodes = read(korvane)
    found = named(nodes, name, "combo box")
    if not found or nodes[found[0]].get("text") != value and (value is not None or not nodes[found[0]].get("text")):
        raise Failure(f"the picker {name!r} reads as {[nodes[i] for i in found]}, not saying {value!r}")
    box = korvane.find(name, "combo box")
    box.queryAction().doAction([box.queryAction().getName(i) for i in range(box.queryAction().nActions)]
                               .index("SetFocus"))
    wait_until(lambda: korvane.is_focused(box), what=f"the focus on {name!r}")
    desktop.keys("space")

    def entries():
        nodes = read(korvane)
        lists = named(nodes, name, "list")
        # A list that scrolls also holds its scroll bar.
        return [node for node in children(nodes, lists[0]) if node["role"] == "list item"] if lists else None

    listed = wait_until(lambda: (lambda e: e if e and len(e) == (count or max(len(e), 2)) else None)(entries()),
                        what=f"the open list of {count}")
    if [entry["name"] for entry in listed] != [entry["name"] for entry in sorted(listed, key=lambda e: e["y"])]:
        raise Failure(f"the list's order on the bus is not the order drawn: {[e['name'] for e in listed]}")
    before = [entry["name"] for entry in listed if "focused" in entry["states"]]
    told.mark()
    desktop.keys("Down")

    def reached():
        now = [entry for entry in entries() or [] if "focused" in entry["states"]]
        return now if now and [e["name"] for e in now] != before and "selected" in now[0]["states"] else None

    now = wait_until(reached, what=f"an entry of the list reached by the arrow to read as focused (was {before})")
    # A reader that listens all along is told of it.
    told.wait_for(f"the focus on {now[0]['name']!r} to be told",
                  lambda kind, entry, role, detail: entry == now[0]["name"] and role == "list item")
    desktop.keys("Escape")
    wait_until(lambda: not entries(), what="the list to close")


def expect_progress_bars(korvane):
    """Every bar named and read-only; a sample later, the same bars are there."""
    bars = wait_until(lambda: korvane.all(role="progress bar") or None, what="the memory page's bars")
    for bar in bars:
        value = bar.queryValue()
        before = value.currentValue
        try:
            value.currentValue = 0.5 if before != 0.5 else 0.25
        except Exception:
            pass  # Refused by the bus: as good as refused by the bar.
        if not bar.name:
            raise Failure(f"a bar that reads {before} is nameless")
        if bar.queryValue().currentValue != before:
            raise Failure(f"the bar {bar.name!r} took a value from a reader")
    nodes = read(korvane)
    read_bars = [node for node in nodes if node["role"] == "progress bar"]
    if any(node["actions"] for node in read_bars):
        raise Failure(f"a progress bar offers {[(n['name'], n['actions']) for n in read_bars]}")
    # Two samples later, each bar is still the object that it was.
    time.sleep(11)
    later = [node for node in read(korvane) if node["role"] == "progress bar"]
    if [(n["path"], n["name"]) for n in later] != [(n["path"], n["name"]) for n in read_bars]:
        raise Failure(f"a sample made the bars anew: {[n['path'] for n in read_bars]} then "
                      f"{[n['path'] for n in later]}")


def open_details(korvane):
    """The settings' details, which hold the scan mode."""
    if not named(read(korvane), "Aggressive", "radio button"):
        korvane.press("Open details")
        wait_until(lambda: named(read(korvane), "Aggressive", "radio button"), what="the scan modes")


def expect_row_buttons(korvane):
    """The rows' buttons keep their names and are told apart by the item's name."""
    nodes = read(korvane)
    for title in ("Show in File Manager", "Snooze/Hide Candidate"):
        told = sorted(nodes[index]["description"] for index in named(nodes, title, "push button"))
        if told != sorted(NAMES):
            raise Failure(f"the rows' {title!r} buttons are told apart by {told}")


def expect_bars_drawn(korvane, section):
    """Each progress bar that a reader finds is drawn: showing, with a place on the screen."""
    korvane.open_section(section)
    time.sleep(2)
    bars = [node for node in read(korvane) if node["role"] == "progress bar"]
    hidden = [(node["name"], node.get("value"), node["states"]) for node in bars if "showing" not in node["states"]
              or "visible" not in node["states"] or "y" not in node]
    if hidden:
        raise Failure(f"{section}: a reader finds bars that are not drawn: {hidden}")


def expect_objects_kept(korvane, section):
    """Once the first samples have changed its status, everything that a reader found on the page is still the
    object that it was: a status that changes rewords its pill in place."""
    korvane.open_section(section)
    korvane.find("CPU Load", timeout=20)
    before = {node["path"]: (node["name"], node["role"]) for node in read(korvane)}
    # The second sample waits for a change or for half a minute, and then for the page's next poll.
    wait_until(lambda: korvane.has("Trend"), timeout=50, what="the status to read Trend")
    time.sleep(1)
    after = {node["path"]: (node["name"], node["role"]) for node in read(korvane)}
    # A bar that gives way to its chart goes; an object that comes back under another path was made anew.
    made_anew = {value for path, value in after.items() if path not in before}
    gone = sorted(value for path, value in before.items() if path not in after and value in made_anew)
    if gone:
        raise Failure(f"{section}: samples made {len(gone)} of {len(before)} objects anew: {gone}")


def expect_copies_told_apart(korvane):
    """The duplicates' rows each have a button to show the copy, told apart by the copy itself."""
    korvane.open_section("Duplicates")
    korvane.press("Start Insight Scan")
    korvane.find(f"Duplicate group 1 · {len(COPIES)} copies", "heading", timeout=60)
    nodes = read(korvane)
    told = sorted(nodes[index]["description"] for index in named(nodes, "Show in File Manager", "push button")
                  if "showing" in nodes[index]["states"])
    if len(told) != len(COPIES) or len(set(told)) != len(told) or not all(
            pathlib.PurePath(copy).name in text for copy, text in zip(sorted(COPIES), told)):
        raise Failure(f"the copies' 'Show in File Manager' buttons are told apart by {told}")


def expect_pills_once(korvane):
    """A status tag is one object, read by its own text: its drawn upper case is no second label."""
    showing = [node["name"] for node in read(korvane) if "showing" in node["states"] and node["name"]]
    twice = sorted({name for name in showing if name != name.upper() and name.upper() in showing})
    if twice:
        raise Failure(f"tags read twice, also in upper case: {twice}")


def expect_modal_question(korvane):
    """A confirmation is a named modal dialog."""
    korvane.activate(candidate_boxes(korvane)[0])
    korvane.press("Move Selected to Trash")
    question = "Move selected items to Trash?"
    try:
        nodes = wait_until(lambda: (lambda n: n if named(n, question, "dialog") else None)(read(korvane)),
                           what="the confirmation as a dialog of its title")
        if "modal" not in nodes[named(nodes, question, "dialog")[0]]["states"]:
            raise Failure(f"the confirmation reads as {nodes[named(nodes, question, 'dialog')[0]]}")
    finally:
        korvane.press("Cancel")
        wait_until(lambda: not korvane.has(question), what="the confirmation to close")


def expect_every_choice(korvane):
    """Every single choice, on both pages; and a choice made moves the check, on both of appearance's."""
    for section, wanted in CHOICES.items():
        korvane.open_section(section)
        korvane.find(wanted[0][1][0], timeout=20)
        if section == "Settings":
            open_details(korvane)
        time.sleep(1)
        groups = expect_choices(korvane, section, wanted)
        if len(groups) != sum(count for _, _, count in wanted):
            raise Failure(f"{section}: not every single choice reads as radio buttons: {groups}")
    korvane.open_section("Settings")
    korvane.press("Dark", "radio button")
    wait_until(lambda: all(dict(group)["Dark"] for _, group in choices(read(korvane)) if "Dark" in dict(group)),
               what="both appearance choices to read Dark as checked")
    open_details(korvane)
    expect_choices(korvane, "Settings", CHOICES["Settings"])


def main(executable):
    home = scratch_folder("korvane-home-")
    make_cache_home(home, {f"{name}/blob.bin": 200_000 for name in NAMES})
    make_copies(home)
    desktop = Desktop(width=1240, height=820, window_manager=True)
    failures = []

    def check(what, *args):
        """Runs one table's row, and goes on to the next whatever it finds, so that one run tells all."""
        try:
            what(*args)
        except Failure as failure:
            named_after = next((arg for arg in args if isinstance(arg, str)), "")
            failures.append(f"{what.__name__} {named_after}: {failure}")
            desktop.keys("Escape")

    try:
        # A reader that listens all along, from before the launch.
        told = Listener("focus:")
        korvane = Korvane(desktop, executable, home)

        # The onboarding's language picker, then the scan that it starts.
        check(expect_picker, korvane, desktop, told, "Interface language", "English", LANGUAGES)
        korvane.press("Start Scan")
        korvane.find("Move Selected to Trash", timeout=60)

        # The review: its disclosures, the rows' buttons, the Snooze and More menus, the confirmation.
        candidate_boxes(korvane)
        check(expect_disclosure, korvane, "Filters and grouping")
        check(expect_disclosure, korvane, "Why is this listed?")
        check(expect_row_buttons, korvane)
        check(expect_pills_once, korvane)
        korvane.press("Filters and grouping")
        for picker, value, count in FILTERS:
            check(expect_picker, korvane, desktop, told, picker, value, count)
        korvane.press("Filters and grouping")
        check(expect_menu, korvane, desktop, korvane.all("Snooze/Hide Candidate", "push button")[0],
              "Snooze/Hide Candidate")
        more = next(node for node in korvane.all(role="push button") if node.name.startswith("More"))
        check(expect_menu, korvane, desktop, more, more.name)
        check(expect_modal_question, korvane)

        check(expect_every_choice, korvane)
        korvane.open_section("Settings")
        check(expect_picker, korvane, desktop, told, "Language", "English", LANGUAGES)
        check(expect_pills_once, korvane)

        check(expect_copies_told_apart, korvane)
        for section in ("System Pulse", "CPU Analysis"):
            check(expect_bars_drawn, korvane, section)
            check(expect_pills_once, korvane)
        check(expect_bars_drawn, korvane, "Memory Analysis")
        check(expect_progress_bars, korvane)
        check(expect_pills_once, korvane)
        quit_cleanly(korvane)

        # The CPU page from the launch on, while its first samples change its status from "Now" to "Trend".
        again = scratch_folder("korvane-home-")
        write_settings(again, {"korvane.macOnboardingCompleted.v1": "true"})
        korvane = Korvane(desktop, executable, again)
        check(expect_objects_kept, korvane, "CPU Analysis")
        quit_cleanly(korvane, failures)
    finally:
        desktop.close()


if __name__ == "__main__":
    run_test(main)

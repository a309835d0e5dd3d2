"""Every English text of the code and of the copy catalog that names a thing this host lacks either has a host
wording that a lookup finds for it, or is listed below as one that no Linux user reaches, with the reason. The
language walks see only the states that their roads make; this reads the texts themselves.

host_wording.py [--list]: with --list, prints every such text and how it is covered."""

import json
import pathlib
import re
import sys

ROOT = pathlib.Path(__file__).resolve().parents[3]
sys.path.insert(0, str(ROOT / "tests/EndToEnd"))
from copy_lookup import Lookup  # noqa: E402

# What a Linux desktop does not have, as the English texts name it.
FOREIGN = re.compile(
    r"\bFinder\b|\biCloud\b|\bKeychain\b|\bXcode\b|\bSimulators?\b|System Settings|Full Disk Access|"
    r"[Ss]ecurity-scoped|[Mm]enu[ -]bar|\bmacOS\b|\bMac\b|\bLibrary\b|User Logs|Privacy & Security|\bSpotlight\b|"
    r"App Store|\bDock\b|\bAPFS\b|\bPhotos\b|\bMail\b|\bMessages\b|DerivedData|DeviceSupport|Files & Folders|"
    r"Time Machine|cache/log|caches and logs|^Review Settings$|"
    # This build keeps no home folder bookmark, and a folder's record here does not expire.
    r"folder bookmark|[Hh]ome bookmark|access bookmark|bookmark expired|expired or invalid bookmark")

# Texts that stay as they are because no Linux user is shown them, and why.
LIBRARY_ROWS = "shown only for the Xcode and Simulator rows, which are scanned only where ~/Library is a folder"
SANDBOX = "shown only by the sandboxed build, which picks a home folder bookmark; this build is the direct one"
UNREACHABLE_SOURCES = {
    "src/KorvaneUI/State/Advice/DeveloperCleanupAdvisory.cpp": LIBRARY_ROWS,
    "src/KorvaneUI/State/Stores/IOSStorageChecklist.cpp": "the iPhone guide, whose Photos, Messages and App Store "
                                                          "are the phone's own",
}
UNREACHABLE = {
    "Flagged because Simulator can recreate this cache; quit running Simulators before review.": LIBRARY_ROWS,
    "Flagged because Xcode can rebuild these derived artifacts; confirm the current build state is disposable.":
        LIBRARY_ROWS,
    "Flagged because Xcode can usually re-download or regenerate device support files; keep versions you still "
    "debug.": LIBRARY_ROWS,
    "Quit running Simulators and tests first, then move reviewed Simulator caches to Trash.": LIBRARY_ROWS,
    "Stop Xcode builds and tests first; move to Trash only when current build artifacts are disposable.":
        LIBRARY_ROWS,
    "Guide users to system settings for Photos, Messages, Safari, and app offloading.": "the iPhone guide",
    "Folder access is saved as a local security-scoped bookmark and can be changed in Settings.": SANDBOX,
    "Korvane needs access to your home folder or Library folder to read user caches and logs. Grant access once in "
    "the folder picker; future scans reuse the saved permission.": SANDBOX,
    "Home bookmark or Settings review needed": SANDBOX,
    "User-approved folder bookmark": SANDBOX,
    "Could not resolve home folder access bookmark and cleared it. Grant access again: 1": SANDBOX,
    "Could not resolve home folder access bookmark: 1": SANDBOX,
    "Could not save home folder access bookmark: 1": SANDBOX,
    "Home folder access bookmark expired and was cleared. Grant access again.": SANDBOX,
    "In the App Store sandbox, Korvane cannot request other apps to quit directly. Use Activity Monitor or refresh "
    "metrics instead.": "shown only where other applications cannot be asked to quit, which is the sandboxed build",
    "Mac Smart Cleanup": "asked for by no page",
    "On Mac, default cleanup targets only user-owned, regenerable caches, logs, and developer artifacts.":
        "asked for by no page",
    "Full Disk Access needed · 1": "no reason recorded on this host names Full Disk Access",
    "Check Full Disk Access in System Settings > Privacy & Security.":
        "no reason recorded on this host names Full Disk Access",
    "Review the macOS authorization prompt or reset this app's folder permission.":
        "no reason recorded on this host says that an access was not authorized",
    "Security-scoped bookmark needs review · 1": "no reason recorded on this host is a security-scoped access; a "
                                                "custom folder made again is no permission problem",
    "Re-add the custom folder to refresh an expired or invalid bookmark.":
        "no reason recorded on this host is a security-scoped access",
}
CATALOG_ONLY = "the catalog's own, which no text of the code asks for"

CALL = re.compile(r"\b(?:text|filledText)\(")
LITERAL = re.compile(r'"((?:[^"\\\n]|\\.)*)"')


ESCAPES = {"n": "\n", "t": "\t", '"': '"', "\\": "\\", "'": "'"}


def unescaped(literal):
    return re.sub(r"\\(.)", lambda m: ESCAPES.get(m[1], m[0]), literal)


def arguments(source, start):
    """The top-level arguments of the call whose opening parenthesis ends at `start`, as source text."""
    depth, index, current, found = 0, start, [], []
    while index < len(source):
        char = source[index]
        if char == '"':
            end = LITERAL.match(source, index)
            if not end:
                return found
            current.append(end.group(0))
            index = end.end()
            continue
        if char in "([{":
            depth += 1
        elif char in ")]}":
            if depth == 0:
                found.append("".join(current))
                return found
            depth -= 1
        elif char == "," and depth == 0:
            found.append("".join(current))
            current = []
            index += 1
            continue
        current.append(char)
        index += 1
    return found


def english_of(argument):
    """The English text an argument makes: its literals in order, with "1" for every value put into it."""
    parts, position = [], 0
    for literal in LITERAL.finditer(argument):
        between = argument[position:literal.start()]
        if re.search(r"[A-Za-z0-9_]", between):
            parts.append("1")
        parts.append(unescaped(literal.group(1)))
        position = literal.end()
    if not parts:
        return None
    if re.search(r"[A-Za-z0-9_]", argument[position:]) and not argument[position:].strip().startswith(")"):
        parts.append("1")
    return re.sub(r"%\d|\{\d+\}", "1", "".join(parts))


def code_texts():
    texts = {}
    for path in sorted((ROOT / "src").rglob("*")):
        if path.suffix not in (".cpp", ".h", ".qml") or "/IOSGuide/" in str(path):
            continue
        source = path.read_text(errors="replace")
        for call in CALL.finditer(source):
            found = arguments(source, call.end())
            if len(found) >= 2 and LITERAL.search(found[1]):
                english = english_of(found[1])
                if english:
                    texts.setdefault(english, str(path.relative_to(ROOT)))
    return texts


def source_literals():
    """Every run of adjacent string literals in the sources, joined: texts that the code names without a
    `text` call, such as the engine's own."""
    literals = set()
    run = re.compile(r'"(?:[^"\\\n]|\\.)*"(?:\s*"(?:[^"\\\n]|\\.)*")*')
    for path in (ROOT / "src").rglob("*"):
        if path.suffix in (".cpp", ".h", ".qml"):
            for found in run.finditer(path.read_text(errors="replace")):
                literals.add("".join(unescaped(part) for part in LITERAL.findall(found.group(0))))
    return literals


def catalog_texts():
    keys = json.loads((ROOT / "resources/translations/catalog/keys.json").read_text())
    texts = {}
    for table, values in keys.items():
        if table in ("primary", "secondary") or table.endswith(".added"):
            for value in values:
                texts.setdefault(value, "catalog")
    return texts


def host_covers(lookup, english):
    """The host wording's English for it, when there is one."""
    return lookup.host(english, "en")


def main():
    lookup = Lookup()
    code = code_texts()
    named = set(code) | source_literals()
    texts = {text: origin for text, origin in catalog_texts().items() if text in named}
    unasked = sorted(text for text in catalog_texts() if text not in named and FOREIGN.search(text))
    texts.update(code)
    failures, listed = [], []
    seen_unreachable = set()
    for english, origin in sorted(texts.items()):
        if not FOREIGN.search(english):
            continue
        wording = host_covers(lookup, english)
        reason = UNREACHABLE.get(english, UNREACHABLE_SOURCES.get(origin))
        if reason:
            seen_unreachable.add(english)
            listed.append(("unreachable", english, reason))
            if wording is not None:
                failures.append(f"listed as unreachable, yet has a host wording: {english!r}")
            continue
        if wording is None:
            failures.append(f"no host wording ({origin}): {english!r}")
            continue
        listed.append(("host", english, wording))
        if FOREIGN.search(wording):
            failures.append(f"its host wording still names what Linux lacks: {english!r} -> {wording!r}")
    for english in sorted(set(UNREACHABLE) - seen_unreachable):
        failures.append(f"listed as unreachable, but no longer a text: {english!r}")
    listed.extend(("unreachable", english, CATALOG_ONLY) for english in unasked)
    if "--list" in sys.argv:
        for kind, english, detail in listed:
            print(f"{kind}: {english!r}\n    {detail}")
    for failure in failures:
        print(failure)
    print(f"{len(listed)} texts covered, {len(failures)} failures")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())

"""The program's text lookup, read from the same tables: the host wording first, then the copy catalog, each by
exact phrase and then by pattern in list order. The walks derive every language's accessible names from the
English ones through it, and tell an untranslated text from one that is the same word in both languages."""

import json
import pathlib
import re

TRANSLATIONS = pathlib.Path(__file__).resolve().parents[2] / "resources/translations"

CATALOG_LANGUAGES = ("fr", "de", "ja", "es", "zh-Hans", "zh-Hant")

# Made in the catalog's secondary phrases and its replacements, never in a primary phrase or the host wording.
TERMINOLOGY_FIXES = {
    "fr": [("Review ", "Examiner "), (" Télécharge les éléments par taille",
                                      " éléments du dossier Téléchargements par taille")],
    "de": [("Licht", "Hell")],
    "ja": [("候補項目はいません", "候補項目はありません"), ("管理者", "保持するファイル")],
}

PLACEHOLDER = re.compile(r"\{(\d+)\}")


def _read(path):
    try:
        value = json.loads(path.read_text())
    except (OSError, ValueError):
        return {}
    return value if isinstance(value, dict) else {}


def fill(replacement, values):
    """Puts each value in for its "{n}", in one pass; a number with no value stays as it is."""
    return PLACEHOLDER.sub(lambda m: values[int(m[1])] if int(m[1]) < len(values) else m[0], replacement)


class Tables:
    """One folder's tables for one language."""

    def __init__(self, folder, language, fixes=()):
        keys = _read(folder / "keys.json")
        patterns = _read(folder / "patterns.json")
        phrases = _read(folder / language / "phrases.json")
        replacements = _read(folder / language / "replacements.json")

        def fixed(text):
            for old, new in fixes:
                text = text.replace(old, new)
            return text

        self.keys = set(keys.get("primary", [])) | set(keys.get("secondary", []))
        self.phrases = {key: fixed(phrases[key]) for key in keys.get("secondary", []) if key in phrases}
        self.phrases.update({key: phrases[key] for key in keys.get("primary", []) if key in phrases})
        self.patterns = []
        for pattern in patterns.get("sentences", []) + patterns.get("fragments", []):
            try:
                expression = re.compile(pattern, re.ASCII)
            except re.error:
                continue
            self.patterns.append((expression, fixed(replacements[pattern]) if pattern in replacements else None))

    def look_up(self, english):
        """The language's text, or None when these tables have none."""
        if english in self.phrases:
            return self.phrases[english]
        for expression, replacement in self.patterns:
            if replacement is None:
                continue
            match = expression.search(english)
            if match:
                values = [value if value is not None else "{%d}" % index
                          for index, value in enumerate(match.groups())]
                return fill(replacement, values)
        return None

    def lacks(self, english):
        """Whether the text is a key, or matches a pattern, that this language has no text for yet."""
        return (english in self.keys and english not in self.phrases) or any(
            replacement is None and expression.search(english) for expression, replacement in self.patterns)


class Lookup:
    def __init__(self, root=TRANSLATIONS):
        self.root = pathlib.Path(root)
        self._tables = {}

    def tables(self, kind, language):
        if (kind, language) not in self._tables:
            fixes = TERMINOLOGY_FIXES.get(language, ()) if kind == "catalog" else ()
            self._tables[kind, language] = Tables(self.root / kind, language, fixes)
        return self._tables[kind, language]

    def host(self, english, language):
        return self.tables("host", language).look_up(english)

    def catalog(self, english, language):
        return self.tables("catalog", language).look_up(english) if language in CATALOG_LANGUAGES else None

    def translate(self, english, language):
        """What the program shows for an English text in a catalog language, or in English."""
        wording = self.host(english, language)
        if wording is not None:
            return wording
        found = self.catalog(english, language)
        return english if found is None else found

    def found(self, english, language):
        """The tables' own text for it, or None: a word that a language writes as English does has one."""
        wording = self.host(english, language)
        return wording if wording is not None else self.catalog(english, language)

    def prefix(self, english_format, language):
        """The translated text before its "{0}": an accessible name that starts with a value."""
        marker = "\u2063MARK\u2063"
        translated = self.translate(english_format.replace("{0}", marker), language)
        return translated.split(marker)[0] if marker in translated else english_format.split("{0}")[0]

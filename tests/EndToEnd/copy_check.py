"""What a walk reads off the window, and the two checks on it: a text that a translated walk shows just as the
English one does, and a text that sends the user to something this host lacks."""

import re

import pyatspi

from copy_lookup import CATALOG_LANGUAGES, Lookup

# What stays English on purpose: the category and safety names, the explanations of the categories that a scan
# here can list, the insight scan's findings, and the engine's reasons, which are shown as they were recorded,
# "reason: /path".
KEPT_IN_ENGLISH = {
    "User Caches", "User Logs", "Xcode DerivedData", "Simulator Caches", "This App's Caches", "App Container Caches",
    "Group Container Caches", "Xcode DeviceSupport", "Developer Tool Caches", "Package Manager Caches",
    "Build Archives", "Temporary Files", "Custom Folder",
    "Safe", "Caution", "Manual Review",
    "Regenerable files stored by macOS apps in the current user's Library/Caches folder.",
    "Diagnostic logs in the current user's Library/Logs folder. Useful for debugging, but often safe to archive or "
    "remove.",
    "Caches and intermediate files from developer tools. Review paths carefully because active projects and "
    "running tools may still rely on them.",
    "Package-manager caches that can often be downloaded again. Review offline or pinned dependency needs before "
    "cleaning.",
    "Temporary files that are not expected to persist between launches.",
    "A user-selected folder. Review contents carefully before cleaning.",
    # What the insight scan names a finding, and a feature's name.
    "Installer package", "Disk image", "Configuration profile", "Executable command script", "Shell script",
    "Application bundle", "Automation workflow", "Web shortcut", "Suspicious filename pattern", "Storage Insight",
}
# The insight scan's own words for a duplicate set, shown as it wrote them.
DUPLICATE_SET = re.compile(r"Duplicate set · \d+ copies")
ENGINE_REASON = re.compile(r"(Path is outside the active scan scope|Refusing to clean|Could not verify|"
                           r"Could not restore because)[^:]*: \u2068?[~/]")

NUMBERS = re.compile(r"^[\d\s.,:;%/+×()\-–—·~≈<>]*(?:[KMGT]i?B|B|bytes?|ms|s|%)?[\d\s.,:;%/+()\-–—·]*$")
PATH = re.compile(r"^(?:[~/]\S*|\S+/\S*)$")
FILE_NAME = re.compile(r"^[^/\n]*\.[A-Za-z][A-Za-z0-9]{1,8}$")
# The demonstration home's own names that hold a blank, and the application it runs.
OWN_NAMES = {"Korvane", "Lisbon trip 2023", "Screen recordings", "Live sets", "Keeps Open"}

# Each language's names of what this host lacks, besides the English ones, which a translation may keep.
MAC_TERMS = [r"\bFinder\b", r"System Settings", r"Full Disk Access", r"\bmacOS\b", r"\bMac\b", r"[Mm]enu bar",
             r"iCloud", r"Keychain", r"Photos library", r"Spotlight", r"App Store"]
HOST_FALSE_TERMS = {
    "en": [],
    "ko": ["시스템 설정", "전체 디스크 접근", "메뉴 막대", "메뉴바", "키체인", "사진 보관함"],
    "fr": ["Réglages Système", "Réglages du système", "Préférences Système", "Accès complet au disque",
           "barre des menus", "[Tt]rousseau", "[Pp]hotothèque"],
    "de": ["Systemeinstellungen", "Festplattenvollzugriff", "Voller Festplattenzugriff", "Menüleiste",
           "Schlüsselbund", "Fotomediathek"],
    "ja": ["システム設定", "フルディスク ?アクセス", "メニュー ?バー", "キーチェーン", "写真ライブラリ"],
    "es": ["Ajustes del Sistema", "Configuración del Sistema", "Acceso total al disco", "Acceso completo al disco",
           "barra de menús", "[Ll]lavero", "[Ff]ototeca"],
    "zh-Hans": ["系统设置", "完全磁盘访问", "菜单栏", "钥匙串", "照片图库"],
    "zh-Hant": ["系統設定", "完整磁碟取用", "選單列", "鑰匙圈", "照片圖庫"],
}


def window_texts(root):
    """Every accessible name, description and text below `root` that is shown."""
    texts = set()

    def visit(node):
        if node is None:
            return
        try:
            state = node.getState()
            if not state.contains(pyatspi.STATE_SHOWING) and node.getRoleName() not in ("application", "frame"):
                return
            for text in (node.name, node.description):
                if text and text.strip():
                    texts.add(text)
            try:
                content = node.queryText().getText(0, -1)
                if content and content.strip():
                    texts.add(content)
            except NotImplementedError:
                pass
            for index in range(node.childCount):
                visit(node.getChildAtIndex(index))
        except Exception:
            pass

    visit(root)
    return texts


def exempt(text, own_names=()):
    text = text.strip()
    return (text in KEPT_IN_ENGLISH or text in OWN_NAMES or text in own_names or bool(ENGINE_REASON.search(text))
            or bool(DUPLICATE_SET.fullmatch(text))
            or bool(NUMBERS.match(text)) or bool(PATH.match(text)) or bool(FILE_NAME.match(text))
            or not re.search(r"[A-Za-z]{2}", text))


def english_runs(text, own_names=(), length=2):
    """Each run of two English words in a row in what is left of a text without its paths, names and engine
    reasons. A letter of another script, or an accented one, ends a run."""
    reason = ENGINE_REASON.search(text)
    if reason:
        text = text[:reason.start()]
    for name in sorted(KEPT_IN_ENGLISH | OWN_NAMES | set(own_names), key=len, reverse=True):
        text = text.replace(name, " | ")
    text = DUPLICATE_SET.sub(" | ", text)
    words = []
    for token in text.split():
        bare = token.strip(",.;:!?()[]\"'")
        if PATH.match(bare) or FILE_NAME.match(bare):
            bare = "|"
        # A hyphenated word is one word, as in a German compound; a list's comma ends a run.
        words.extend(re.findall(r"[A-Za-z]+(?:-[A-Za-z]+)*|\|", re.sub(r"[^\x00-\x7F]", "|", bare)) or ["|"])
        if token[-1] in ",;.!?":
            words.append("|")
    return {" ".join(run) for index in range(len(words) - length + 1)
            if "|" not in (run := words[index:index + length]) and min(map(len, run)) > 1}


def host_false(text, language):
    """The names in `text` of things this host lacks."""
    terms = MAC_TERMS + HOST_FALSE_TERMS.get(language, [])
    return [term for term in terms if re.search(term, text)]


class Check:
    """Collects what each walk showed, page by page, and judges the translated ones against the English."""

    def __init__(self, own_names=(), lookup=None):
        """`own_names` are the names of the files and folders that the walk made."""
        self.own_names = set(own_names)
        self.lookup = lookup or Lookup()
        self.pages = {}  # variant -> page -> texts
        self.languages = {}

    def record(self, variant, language, page, texts):
        self.languages[variant] = language
        self.pages.setdefault(variant, {}).setdefault(page, set()).update(texts)

    def english(self):
        return set().union(*(texts for variant, pages in self.pages.items() if self.languages[variant] == "en"
                             for texts in pages.values()))

    def kind(self, text, language):
        """Why a text shows in English: the catalog lacks its translation yet, the program shows it without
        asking for one, or we wrote it and no table has it."""
        if language in CATALOG_LANGUAGES:
            # A label shown in capitals was looked up as it is written.
            spellings = [text, text.capitalize(), text.title()] if text.isupper() else [text]
            found = next((f for f in (self.lookup.found(s, language) for s in spellings) if f is not None), None)
            if found is not None:
                return None if found.upper() == text.upper() else "not asked for"
            if self.lookup.tables("catalog", language).lacks(text):
                return "catalog gap"
        elif self.lookup.host(text, language) is not None:
            return "not asked for"
        return "no translation"

    def untranslated(self, variant):
        """Page, text and kind of each text the variant shows just as English does."""
        language = self.languages[variant]
        english = self.english()
        found = []
        for page, texts in sorted(self.pages[variant].items()):
            for text in sorted(texts & english):
                if exempt(text, self.own_names):
                    continue
                kind = self.kind(text, language)
                if kind:
                    found.append((page, text, kind))
        return found

    def partly_english(self, variant):
        """Page, text and words of each translated text that keeps two English words in a row from the English
        walk, such as a count that a translated sentence took in as it came."""
        language = self.languages[variant]
        english = self.english()
        known = set().union(*(english_runs(text, self.own_names) for text in english if not exempt(text)))
        found = []
        for page, texts in sorted(self.pages[variant].items()):
            for text in sorted(texts - english):
                if exempt(text, self.own_names):
                    continue
                runs = sorted(english_runs(text, self.own_names) & known)
                if runs:
                    found.append((page, text, runs[0]))
        return found

    def blanks(self, language):
        """English texts that the language's tables turn into nothing."""
        return sorted(text for text in self.english()
                      if text.strip() and self.lookup.translate(text, language).strip() == "")

    def host_false(self, variant):
        language = self.languages[variant]
        return [(page, text, terms) for page, texts in sorted(self.pages[variant].items()) for text in sorted(texts)
                if not PATH.match(text.strip()) and (terms := host_false(text, language))]

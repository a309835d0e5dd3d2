#include "KorvaneUI/Design/ShownName.h"

namespace korvane {
namespace {

// C1 controls, the line and paragraph separators, and the embeddings, overrides and isolates.
bool hidden(char16_t scalar) {
    return (scalar >= 0x80 && scalar <= 0x9F) || scalar == 0x2028 || scalar == 0x2029 ||
           (scalar >= 0x202A && scalar <= 0x202E) || (scalar >= 0x2066 && scalar <= 0x2069);
}

QString hex(char16_t scalar, int digits) {
    return QString::number(scalar, 16).rightJustified(digits, u'0').toUpper();
}

} // namespace

QString shownName(QStringView name) {
    QString shown;
    shown.reserve(name.size());
    // Every mark that is replaced stands in one unit; a surrogate pair stays as it is.
    for (const QChar character : name) {
        const char16_t scalar = character.unicode();
        if (scalar == u'\n')
            shown += QStringLiteral("\\n");
        else if (scalar == u'\t')
            shown += QStringLiteral("\\t");
        else if (scalar == u'\r')
            shown += QStringLiteral("\\r");
        else if (scalar < 0x20 || scalar == 0x7F)
            // Below 0x80: never alike with a byte that is no character.
            shown += QStringLiteral("\\x") + hex(scalar, 2);
        else if (hidden(scalar))
            shown += QStringLiteral("\\u") + hex(scalar, 4);
        else
            shown += character;
    }
    return shown;
}

QString isolatedName(QStringView name) {
    return QChar(u'\u2068') + shownName(name) + QChar(u'\u2069');
}

QString withIsolatedPath(QStringView message) {
    qsizetype start = message.indexOf(u": /");
    if (start < 0)
        start = message.indexOf(u": ~/");
    if (start < 0)
        return shownName(message);
    return shownName(message.left(start + 2)) + isolatedName(message.mid(start + 2));
}

QString spokenText(QStringView drawn) {
    QString spoken = drawn.toString();
    // A name's own isolates are written out by `shownName`, so the only ones left are those put around it.
    spoken.remove(QChar(u'\u2068'));
    spoken.remove(QChar(u'\u2069'));
    return spoken;
}

} // namespace korvane

#include "KorvaneUI/Design/ShownName.h"

#include "Host/Text.h"

namespace korvane {
namespace {

QString hex(char32_t scalar, int digits) {
    return QString::number(scalar, 16).rightJustified(digits, u'0').toUpper();
}

} // namespace

QString shownName(QStringView name) {
    QString shown;
    shown.reserve(name.size());
    // A backslash that could start a mark was already doubled where the name's bytes became text.
    for (qsizetype position = 0; position < name.size();) {
        const qsizetype start = position;
        char32_t scalar = name[position++].unicode();
        if (QChar::isHighSurrogate(scalar) && position < name.size() && name[position].isLowSurrogate())
            scalar = QChar::surrogateToUcs4(static_cast<char16_t>(scalar), name[position++].unicode());
        if (!isMarkedInNames(scalar))
            shown += name.mid(start, position - start);
        else if (scalar == U'\n')
            shown += QStringLiteral("\\n");
        else if (scalar == U'\t')
            shown += QStringLiteral("\\t");
        else if (scalar == U'\r')
            shown += QStringLiteral("\\r");
        else if (scalar < 0x20 || scalar == 0x7F)
            // Below 0x80: never alike with a byte that is no character.
            shown += QStringLiteral("\\x") + hex(scalar, 2);
        else if (scalar <= 0xFFFF)
            shown += QStringLiteral("\\u") + hex(scalar, 4);
        else
            shown += QStringLiteral("\\u{") + hex(scalar, 5) + u'}';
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

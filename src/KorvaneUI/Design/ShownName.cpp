#include "KorvaneUI/Design/ShownName.h"

#include "Host/Text.h"

#include <QFontMetricsF>
#include <QTextBoundaryFinder>

#include <vector>

namespace korvane {
namespace {

QString hex(char32_t scalar, int digits) {
    return QString::number(scalar, 16).rightJustified(digits, u'0').toUpper();
}

bool isHexDigit(QChar character) {
    return character.isDigit() || (character >= u'A' && character <= u'F') ||
           (character >= u'a' && character <= u'f');
}

/// Where the mark that starts at `start` ends: every backslash in a shown name starts one.
qsizetype markEnd(QStringView drawn, qsizetype start) {
    const qsizetype size = drawn.size();
    if (start + 1 >= size)
        return size;
    const QChar kind = drawn[start + 1];
    const auto digits = [&](qsizetype from, qsizetype count) {
        qsizetype end = from;
        while (end < size && end - from < count && isHexDigit(drawn[end]))
            ++end;
        return end;
    };
    if (kind == u'x')
        return digits(start + 2, 2);
    if (kind == u'u') {
        if (start + 2 < size && drawn[start + 2] == u'{') {
            const qsizetype close = drawn.indexOf(u'}', start + 3);
            return close < 0 ? size : close + 1;
        }
        return digits(start + 2, 4);
    }
    return start + 2;
}

/// The pieces a name may be cut between: its marks and its characters as people see them.
std::vector<qsizetype> cutPoints(QStringView drawn) {
    std::vector<qsizetype> points{0};
    QTextBoundaryFinder graphemes(QTextBoundaryFinder::Grapheme, drawn.toString());
    qsizetype position = 0;
    while (position < drawn.size()) {
        qsizetype next;
        if (drawn[position] == u'\\') {
            next = markEnd(drawn, position);
        } else {
            graphemes.setPosition(position);
            next = graphemes.toNextBoundary();
            if (next < 0)
                next = drawn.size();
        }
        position = next;
        points.push_back(position);
    }
    return points;
}

} // namespace

QString drawnName(QStringView shown) {
    QString drawn;
    drawn.reserve(shown.size());
    for (qsizetype position = 0; position < shown.size(); ++position) {
        if (shown[position] == u'x' && position > 0 && shown[position - 1].isDigit() &&
            position + 1 < shown.size() && shown[position + 1].isDigit())
            drawn += QChar(u'\u2060');
        drawn += shown[position];
    }
    return drawn;
}

QString elidedName(QStringView drawn, const QFont& font, qreal width) {
    const QFontMetricsF metrics(font);
    if (metrics.horizontalAdvance(drawn.toString()) <= width)
        return drawn.toString();
    const QString ellipsis(QChar(u'\u2026'));
    const std::vector<qsizetype> points = cutPoints(drawn);
    const auto cut = [&](std::size_t left, std::size_t right) {
        return drawn.first(points[left]).toString() + ellipsis + drawn.sliced(points[right]).toString();
    };
    // As many whole pieces from each end as fit, taken from both ends in turn, the start first.
    std::size_t left = 0;
    std::size_t right = points.size() - 1;
    bool fromStart = true;
    while (left + 1 < right) {
        const std::size_t nextLeft = fromStart ? left + 1 : left;
        const std::size_t nextRight = fromStart ? right : right - 1;
        if (metrics.horizontalAdvance(cut(nextLeft, nextRight)) > width) {
            // The other end may still have a narrower piece to give.
            const std::size_t otherLeft = fromStart ? left : left + 1;
            const std::size_t otherRight = fromStart ? right - 1 : right;
            if (otherLeft + 1 > otherRight || metrics.horizontalAdvance(cut(otherLeft, otherRight)) > width)
                break;
            left = otherLeft;
            right = otherRight;
            continue;
        }
        left = nextLeft;
        right = nextRight;
        fromStart = !fromStart;
    }
    return cut(left, right);
}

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
    // A name's own word joiners are written out too.
    spoken.remove(QChar(u'\u2060'));
    return spoken;
}

} // namespace korvane

#include "KorvaneUI/Copy/Catalog/KorvaneCopyTranslationTemplate.h"

#include "KorvaneUI/Copy/Catalog/Placeholders.h"

namespace korvane {
namespace {

// Understands only literal text and plain groups between "^" and "$".
QStringList literalsAroundGroups(QStringView pattern) {
    if (!pattern.startsWith(u'^') || !pattern.endsWith(u'$')) {
        return {};
    }
    constexpr QStringView operators = u"^$.|?*+()[]{}";
    const QStringView body = pattern.sliced(1).chopped(1);
    QStringList literals{QString()};
    for (qsizetype index = 0; index < body.size(); ++index) {
        const QChar character = body[index];
        const QChar next = index + 1 < body.size() ? body[index + 1] : QChar();
        if (character == u'(' && next != u'?' && next != u'*') {
            // Should this not be the group's end, the real one is met as an operator.
            index = body.indexOf(u')', index);
            if (index < 0) {
                return {};
            }
            literals.emplaceBack();
        } else if (character == u'\\' && !next.isNull() && (next == u'n' || !next.isLetterOrNumber())) {
            literals.back() += next == u'n' ? QChar(u'\n') : next;
            ++index;
        } else if (character == u'\\' || operators.contains(character)) {
            return {};
        } else {
            literals.back() += character;
        }
    }
    return literals;
}

bool holdsLiterals(QStringView text, const QStringList& literals) {
    if (!text.startsWith(literals.front()) || !text.endsWith(literals.back())) {
        return false;
    }
    qsizetype position = 0;
    for (const QString& literal : literals) {
        position = text.indexOf(literal, position);
        if (position < 0) {
            return false;
        }
        position += literal.size();
    }
    return true;
}

} // namespace

KorvaneCopyTranslationTemplate::KorvaneCopyTranslationTemplate(const QString& pattern, QString replacement)
    : regex_(pattern), replacement_(std::move(replacement)), literals_(literalsAroundGroups(pattern)) {
    // A pattern that no literal sorts out is tried on the first text of all: it is compiled here, where the
    // catalogs are read ahead of the window, rather than while the window is made.
    if (literals_.isEmpty())
        regex_.optimize();
}

bool KorvaneCopyTranslationTemplate::mayMatch(QStringView english) const {
    // "$" also matches before a line feed that ends the text.
    return literals_.isEmpty() || holdsLiterals(english, literals_) ||
           (english.endsWith(u'\n') && holdsLiterals(english.chopped(1), literals_));
}

std::optional<QString> KorvaneCopyTranslationTemplate::translate(const QString& english) const {
    if (!mayMatch(english) || !regex_.isValid()) {
        return std::nullopt;
    }
    const QRegularExpressionMatch match = regex_.match(english);
    if (!match.hasMatch()) {
        return std::nullopt;
    }
    QStringList values;
    for (int group = 1; group <= match.lastCapturedIndex(); ++group) {
        // A group that took no part leaves its placeholder.
        values.append(match.hasCaptured(group) ? match.captured(group)
                                               : '{' + QString::number(group - 1) + '}');
    }
    return fillPlaceholders(replacement_, values);
}

} // namespace korvane

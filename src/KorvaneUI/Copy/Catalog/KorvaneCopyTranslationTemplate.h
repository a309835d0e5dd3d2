#pragma once

#include <QRegularExpression>
#include <QString>
#include <QStringList>

#include <optional>

namespace korvane {

/// Translates the English texts that one regular expression matches.
class KorvaneCopyTranslationTemplate {
public:
    /// In the replacement "{0}" stands for the first group; it need not use every group. A pattern that does
    /// not compile never matches.
    KorvaneCopyTranslationTemplate(const QString& pattern, QString replacement);

    std::optional<QString> translate(const QString& english) const;

    /// False when the text lacks the pattern's literal text. A pattern with many lazy groups takes
    /// milliseconds to fail, and most texts fail most patterns.
    bool mayMatch(QStringView english) const;

private:
    QRegularExpression regex_;
    QString replacement_;
    /// What stands before, between and after the groups. Empty for a pattern of any other form.
    QStringList literals_;
};

} // namespace korvane

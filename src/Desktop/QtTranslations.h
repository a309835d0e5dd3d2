#pragma once

#include <QString>

namespace korvane {

/// Qt's own words, such as a file panel's labels and its standard buttons, in the language that the window
/// shows: Qt's catalog for that language in place of the one before.
class QtTranslations {
public:
    /// For a language as the program names it ("de", "zh-Hans"). English needs none. False where Qt's
    /// catalog for it is not installed.
    static bool follow(const QString& language);

    /// Qt's name for the catalog of a language: "zh-Hans" is "zh_CN".
    static QString catalogName(const QString& language);
};

} // namespace korvane

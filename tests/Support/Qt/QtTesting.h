#pragma once

#include <QString>
#include <QTest>
#include <gmock/gmock.h>

#include <ostream>

inline void PrintTo(const QString& text, std::ostream* stream) {
    *stream << '"' << text.toStdString() << '"';
}

namespace korvane::testing {

/// Runs the event loop until the condition holds. The limit is only there to end a test that hangs.
[[nodiscard]] bool eventually(auto condition) {
    return QTest::qWaitFor(condition, 60'000);
}

} // namespace korvane::testing

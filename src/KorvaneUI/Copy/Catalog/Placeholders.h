#pragma once

#include <QString>
#include <QStringList>

namespace korvane {

/// Puts the values in place of "{0}", "{1}"... in one pass, so that a "{1}" in a file name stays as it is.
/// So does a placeholder without a value.
QString fillPlaceholders(QStringView format, const QStringList& values);

} // namespace korvane

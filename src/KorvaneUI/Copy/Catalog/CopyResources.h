#pragma once

#include <QHash>
#include <QString>
#include <QStringList>

// The JSON files of resources/translations. One that is missing or has another form reads as empty, and the
// interface falls back to English.
namespace korvane {

using TextTable = QHash<QString, QString>;

/// An object of texts.
TextTable readTextTable(const QString& path);

/// An object of arrays of texts.
QHash<QString, QStringList> readTextLists(const QString& path);

} // namespace korvane

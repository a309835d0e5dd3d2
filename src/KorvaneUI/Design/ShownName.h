#pragma once

#include <QString>
#include <QStringView>

namespace korvane {

/// A name as it is drawn: on one line, and never alike with another. A control character, a line or
/// paragraph separator and a mark that would reorder the text around it are written out (a newline as "\n",
/// a tab as "\t", a bell as "\x07", a line separator as "\u2028"), as a byte that is no character already
/// shows as "\xFF". What is read out, copied or stored keeps the name as it is.
QString shownName(QStringView name);

/// A name put into a sentence: shown as above and kept in its own direction, so that a right-to-left name
/// leaves the sentence in its order.
QString isolatedName(QStringView name);

/// A message that ends with the path it concerns ("…: /path" or "…: ~/path"), the path put in as a name is.
QString withIsolatedPath(QStringView message);

/// A drawn text as it is read out: without the isolates around its names, which a screen reader would
/// otherwise meet as characters of their own.
QString spokenText(QStringView drawn);

} // namespace korvane

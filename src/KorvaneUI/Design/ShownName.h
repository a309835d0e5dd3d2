#pragma once

#include <QFont>
#include <QString>
#include <QStringView>

namespace korvane {

/// A name as it is drawn: on one line, and never alike with another. A control character, a line or
/// paragraph separator and a mark that would reorder the text around it are written out (a newline as "\n",
/// a tab as "\t", a bell as "\x07", a line separator as "\u2028"), as a byte that is no character already
/// shows as "\xFF". What is read out, copied or stored keeps the name as it is.
QString shownName(QStringView name);

/// A shown name as a text component draws it: the interface font writes a digit, an "x" and a digit as a
/// multiplication sign ("1024x700" as "1024×700"), which a word joiner before the "x" keeps from happening
/// without changing any other shaping. Never read out: `spokenText` drops the joiners.
QString drawnName(QStringView shown);

/// A drawn name cut in its middle to fit `width` in `font`, or the name itself where it fits. Each mark is
/// kept whole or left out, and so is each character.
QString elidedName(QStringView drawn, const QFont& font, qreal width);

/// A name put into a sentence: shown as above and kept in its own direction, so that a right-to-left name
/// leaves the sentence in its order.
QString isolatedName(QStringView name);

/// A message that ends with the path it concerns ("…: /path" or "…: ~/path"), the path put in as a name is.
QString withIsolatedPath(QStringView message);

/// A drawn text as it is read out: without the isolates around its names and the word joiners put into them,
/// which a screen reader would otherwise meet as characters of their own.
QString spokenText(QStringView drawn);

} // namespace korvane

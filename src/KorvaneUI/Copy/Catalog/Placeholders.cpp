#include "KorvaneUI/Copy/Catalog/Placeholders.h"

namespace korvane {

QString fillPlaceholders(QStringView format, const QStringList& values) {
    QString filled;
    qsizetype copied = 0;
    for (qsizetype open = format.indexOf(u'{'); open >= 0; open = format.indexOf(u'{', open + 1)) {
        qsizetype close = open + 1;
        while (close < format.size() && format[close].isDigit()) {
            ++close;
        }
        bool isNumber = false;
        const int index = format.sliced(open + 1, close - open - 1).toInt(&isNumber);
        if (isNumber && index < values.size() && format.sliced(close).startsWith(u'}')) {
            filled += format.sliced(copied, open - copied);
            filled += values[index];
            copied = close + 1;
        }
    }
    filled += format.sliced(copied);
    return filled;
}

} // namespace korvane

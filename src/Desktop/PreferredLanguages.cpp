#include "Desktop/PreferredLanguages.h"

#include <QLocale>

namespace korvane {

std::vector<std::string> systemPreferredLanguages() {
    std::vector<std::string> identifiers;
    for (const QString& identifier : QLocale::system().uiLanguages()) {
        identifiers.push_back(identifier.toStdString());
    }
    return identifiers;
}

} // namespace korvane

#include "KorvaneUI/Copy/AppLanguage.h"

#include "Desktop/UserDefaults.h"

namespace korvane {

AppLanguage currentLanguage(const UserDefaults& defaults) {
    return fromRawValue<AppLanguage>(defaults.string(languageStorageKey).value_or(""))
        .value_or(AppLanguage::english);
}

} // namespace korvane

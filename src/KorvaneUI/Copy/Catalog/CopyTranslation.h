#pragma once

#include "KorvaneUI/Copy/AppLanguage.h"
#include "KorvaneUI/Copy/Catalog/CopyCatalog.h"

#include <QString>

#include <optional>
#include <vector>

// The catalogs that are compiled in. A language's are loaded when it is first asked for, by any thread.
namespace korvane {

inline constexpr const char* hostWordingFolder = ":/translations/host";
inline constexpr const char* copyCatalogFolder = ":/translations/catalog";

/// The true sentence for a text that names something this host lacks, such as Finder. All eight languages
/// find it by the English text.
std::optional<QString> hostWording(const QString& english, AppLanguage language);

/// The host's wording, else the catalog's translation, else the text itself. The catalog has no Korean.
QString translateCopy(const QString& english, AppLanguage language);

std::vector<TerminologyFix> copyTerminologyFixes(AppLanguage language);

/// Loads the language's catalogs on a worker, for a first text that is asked for soon.
void readCatalogsAhead(AppLanguage language);

} // namespace korvane

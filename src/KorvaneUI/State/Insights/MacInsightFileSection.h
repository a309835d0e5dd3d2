#pragma once

#include "Host/RawValue.h"

namespace korvane {

/// The lists of the insights pages that files can be picked from.
enum class MacInsightFileSection { largeFiles, downloads, duplicates, security };

constexpr auto rawValues(MacInsightFileSection) {
    return rawValueList("largeFiles", "downloads", "duplicates", "security");
}

inline constexpr MacInsightFileSection allMacInsightFileSections[] = {
    MacInsightFileSection::largeFiles, MacInsightFileSection::downloads, MacInsightFileSection::duplicates,
    MacInsightFileSection::security};

} // namespace korvane

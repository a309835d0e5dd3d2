#pragma once

#include "KorvaneUI/Copy/AppLanguage.h"

#include <QString>

#include <string_view>

namespace korvane {

/// A page of the dashboard.
enum class MacDashboardSection {
    dashboard,
    cleanup,
    reviewEvidence,
    restoreHistory,
    heatmap,
    largeFiles,
    downloads,
    duplicates,
    security,
    system,
    cpuAnalysis,
    memoryAnalysis,
    iosGuide,
    settings,
};

constexpr auto rawValues(MacDashboardSection) {
    return rawValueList("dashboard", "cleanup", "reviewEvidence", "restoreHistory", "heatmap", "largeFiles",
                        "downloads", "duplicates", "security", "system", "cpuAnalysis", "memoryAnalysis",
                        "iosGuide", "settings");
}

/// The name of the section's symbol.
std::string_view systemImage(MacDashboardSection section);
QString sectionTitle(MacDashboardSection section, AppLanguage language);

} // namespace korvane

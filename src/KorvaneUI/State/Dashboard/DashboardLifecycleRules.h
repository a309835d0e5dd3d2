#pragma once

#include "KorvaneUI/Copy/AppLanguage.h"
#include "KorvaneUI/State/Access/MacDistributionRuntime.h"
#include "KorvaneUI/State/Cleaner/CleanerViewModel.h"
#include "KorvaneUI/State/Insights/MacInsightsViewModel.h"

#include <QString>

#include <optional>
#include <string_view>

namespace korvane {

class UserDefaults;

/// What the dashboard does around being shown: the first launch's default, and what it says aloud.
namespace DashboardLifecycleRules {

inline constexpr std::string_view scanModeKey = "korvane.macScanMode";
inline constexpr std::string_view didApplyDefaultScanModeKey =
    "korvane.didApplyDirectDistributionDefaultScanMode";

/// The direct build scans everything it can by default, once, and never over a mode that is stored.
/// True when it stored the mode. Throws FileError when the settings cannot be written.
bool applyDirectDistributionDefaultScanModeIfNeeded(UserDefaults& defaults,
                                                    const MacDistributionRuntime& distribution);

/// What to announce when the cleaner moves from `from` to `to`: only a whole success is spoken.
std::optional<QString> cleanerPhaseAnnouncement(CleanerViewModel::Phase from, CleanerViewModel::Phase to,
                                                const CleanerViewModel& viewModel, AppLanguage language);
/// The same for the insight scan and its move to the Trash.
std::optional<QString> insightsPhaseAnnouncement(MacInsightsViewModel::Phase from,
                                                 MacInsightsViewModel::Phase to,
                                                 const MacInsightsViewModel& viewModel, AppLanguage language);

} // namespace DashboardLifecycleRules
} // namespace korvane

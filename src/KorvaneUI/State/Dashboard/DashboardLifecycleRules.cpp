#include "KorvaneUI/State/Dashboard/DashboardLifecycleRules.h"

#include "Desktop/UserDefaults.h"
#include "KorvaneUI/Copy/KorvaneCopy.h"

namespace korvane::DashboardLifecycleRules {

bool applyDirectDistributionDefaultScanModeIfNeeded(UserDefaults& defaults,
                                                    const MacDistributionRuntime& distribution) {
    if (!distribution.isDirectDistribution())
        return false;
    if (defaults.string(scanModeKey))
        return false;
    if (defaults.string(didApplyDefaultScanModeKey) == "true")
        return false;
    defaults.apply({{std::string(scanModeKey), std::string(rawValue(CleanupScanMode::direct))},
                    {std::string(didApplyDefaultScanModeKey), "true"}});
    return true;
}

std::optional<QString> cleanerPhaseAnnouncement(CleanerViewModel::Phase from, CleanerViewModel::Phase to,
                                                const CleanerViewModel& viewModel, AppLanguage language) {
    using Phase = CleanerViewModel::Phase;
    const KorvaneCopy copy(language);
    const auto whole = [](const auto& result) {
        return result && result->failedItems.empty() && !result->wasCancelled;
    };
    if (from == Phase::scanning && to == Phase::ready && !viewModel.lastScanWasCancelled())
        return copy.text(QStringLiteral("스캔 완료"), QStringLiteral("Scan complete"));
    if (from == Phase::cleaning && to == Phase::finished && whole(viewModel.lastCleanResult()))
        return copy.text(QStringLiteral("휴지통으로 이동 완료"), QStringLiteral("Moved to Trash"));
    if (from == Phase::restoring && to == Phase::finished && whole(viewModel.lastRestoreResult()))
        return copy.text(QStringLiteral("복원 완료"), QStringLiteral("Restore complete"));
    return std::nullopt;
}

std::optional<QString> insightsPhaseAnnouncement(MacInsightsViewModel::Phase from,
                                                 MacInsightsViewModel::Phase to,
                                                 const MacInsightsViewModel& viewModel,
                                                 AppLanguage language) {
    using Phase = MacInsightsViewModel::Phase;
    const KorvaneCopy copy(language);
    const auto& result = viewModel.lastCleanResult();
    if (from == Phase::scanning && to == Phase::ready && !viewModel.lastScanWasCancelled())
        return copy.text(QStringLiteral("분석 완료"), QStringLiteral("Analysis complete"));
    if (from == Phase::cleaning && to == Phase::finished && result && result->failedItems.empty() &&
        !result->wasCancelled)
        return copy.text(QStringLiteral("휴지통으로 이동 완료"), QStringLiteral("Moved to Trash"));
    return std::nullopt;
}

} // namespace korvane::DashboardLifecycleRules

#include "KorvaneUI/Views/Outcome/BeforeAfterReport.h"

#include "CleanerCore/Support/Totals.h"

#include <algorithm>
#include <cmath>

namespace korvane {
namespace {

double outcomeRatio(const CleanupStorageImpactReport& report) {
    if (report.expectedBytes <= 0) {
        return 0;
    }
    return std::clamp(static_cast<double>(report.affectedBytes) / static_cast<double>(report.expectedBytes),
                      0.0, 1.0);
}

bool isCompletedDeletion(const CleanupStorageImpactReport& report) {
    return report.mode == CleaningMode::deletePermanently && !report.wasCancelled;
}

} // namespace

std::optional<CleanupStorageImpactReport>
latestCleanupImpactReport(std::span<const CleanupAuditEntry> entries, CleanupAuditSource source) {
    // Newest first: the log's order says which run came last, where the clock may not.
    const auto latest = std::ranges::find_if(entries, [source](const CleanupAuditEntry& entry) {
        return entry.operation == CleanupAuditOperation::clean && entry.source == source;
    });
    return latest != entries.end() ? CleanupStorageImpactReport::of(*latest) : std::nullopt;
}

std::int64_t pendingBytes(const CleanupStorageImpactReport& report) {
    if (report.mode == CleaningMode::moveToTrash) {
        return 0;
    }
    return atLeastZero(saturatingAdd(report.expectedBytes, -report.affectedBytes));
}

QString outcomePercentText(const CleanupStorageImpactReport& report, const KorvaneCopy& copy) {
    if (report.expectedBytes <= 0) {
        return copy.unavailableValueText();
    }
    const auto percent = static_cast<qint64>(std::lround(outcomeRatio(report) * 100));
    // French, German and Spanish put a space before the sign.
    switch (copy.language()) {
    case AppLanguage::french:
    case AppLanguage::german:
    case AppLanguage::spanish: return QString::number(percent) + QStringLiteral("\u00a0%");
    default: return QString::number(percent) + QLatin1Char('%');
    }
}

BeforeAfterFigures BeforeAfterFigures::of(const CleanupStorageImpactReport& report, const KorvaneCopy& copy) {
    BeforeAfterFigures figures;
    figures.expectedText = copy.byteSizeText(report.expectedBytes);
    figures.doneText = copy.byteSizeText(report.affectedBytes);
    figures.pendingText = copy.byteSizeText(pendingBytes(report));
    figures.outcomeRatio = korvane::outcomeRatio(report);
    figures.outcomePercentText = korvane::outcomePercentText(report, copy);
    figures.outcomeTint = isCompletedDeletion(report) ? QStringLiteral("safe") : QStringLiteral("caution");
    figures.pendingTint = isCompletedDeletion(report) ? QStringLiteral("ink3") : QStringLiteral("caution");
    figures.expectedLabel = copy.expectedAmountLabel(report);
    figures.doneLabel = copy.outcomeLabel(report);
    figures.doneSymbol = report.mode == CleaningMode::moveToTrash ? QStringLiteral("trash.circle.fill")
                                                                  : QStringLiteral("checkmark.circle.fill");
    figures.pendingLabel = copy.pendingAmountLabel(report);
    figures.explanation = copy.beforeAfterNarrative(report, figures.outcomePercentText);
    figures.accessibilitySummary = copy.beforeAfterAccessibilityLabel(
        report, figures.expectedText, figures.doneText, figures.pendingText, figures.outcomePercentText);
    return figures;
}

LastCleanupSummary LastCleanupSummary::of(const CleanResult& result,
                                          const std::optional<CleanupStorageImpactReport>& report,
                                          const KorvaneCopy& copy) {
    const std::int64_t figure =
        report ? report->affectedBytes : saturatingSum(result.cleanedItems, &CleanedItem::sizeBytes);
    const std::int64_t processed = report ? report->succeededItemCount : std::ssize(result.cleanedItems);
    const std::int64_t failed = report ? report->failedItemCount : std::ssize(result.failedItems);
    return {copy.lastCleanupTitle(report), copy.byteSizeText(figure),
            copy.cleanupResultSummary(processed, failed, report)};
}

} // namespace korvane

#pragma once

#include "CleanerCore/Cleanup/CleanResult.h"
#include "CleanerCore/Cleanup/CleanupStorageImpactReport.h"
#include "KorvaneUI/Copy/KorvaneCopy.h"

#include <optional>
#include <span>

namespace korvane {

/// The newest cleanup of one source; of two at the same time, the one listed first.
std::optional<CleanupStorageImpactReport>
latestCleanupImpactReport(std::span<const CleanupAuditEntry> entries, CleanupAuditSource source);

/// One cleanup's figures as the report cards show them.
struct BeforeAfterFigures {
    QString expectedText;
    QString doneText;
    QString pendingText;
    /// From 0 to 1.
    double outcomeRatio = 0;
    QString outcomePercentText;
    /// "safe" or "caution".
    QString outcomeTint;
    /// "ink3" or "caution".
    QString pendingTint;
    QString expectedLabel;
    QString doneLabel;
    QString doneSymbol;
    QString pendingLabel;
    QString explanation;
    QString accessibilitySummary;

    static BeforeAfterFigures of(const CleanupStorageImpactReport& report, const KorvaneCopy& copy);
};

/// What was expected but not done. A move to the Trash counts as done, though it frees nothing yet.
std::int64_t pendingBytes(const CleanupStorageImpactReport& report);
/// "42%", in the language's own way. "Unavailable" without expected bytes.
QString outcomePercentText(const CleanupStorageImpactReport& report, const KorvaneCopy& copy);

/// The last cleanup's card: its figure and its one-line summary.
struct LastCleanupSummary {
    QString title;
    QString figureText;
    QString caption;

    /// The report, when there is one, outweighs the result. Only the report can say it was cancelled.
    static LastCleanupSummary of(const CleanResult& result,
                                 const std::optional<CleanupStorageImpactReport>& report,
                                 const KorvaneCopy& copy);
};

} // namespace korvane

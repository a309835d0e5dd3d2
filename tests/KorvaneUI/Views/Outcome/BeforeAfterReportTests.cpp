#include "KorvaneUI/Views/Outcome/BeforeAfterReport.h"
#include "Support/Qt/QtTesting.h"

namespace korvane::testing {
namespace {

CleanupAuditEntry entry(double time, CleanupAuditOperation operation, CleanupAuditSource source,
                        std::int64_t requested) {
    CleanupAuditEntry fields;
    fields.occurredAt = Date::fromUnixSeconds(time);
    fields.operation = operation;
    fields.source = source;
    fields.mode = CleaningMode::moveToTrash;
    fields.requestedItemCount = requested;
    return fields;
}

TEST(LatestCleanupImpactReport, TakesTheNewestCleanupOfTheSource) {
    using enum CleanupAuditOperation;
    using enum CleanupAuditSource;
    const std::vector<CleanupAuditEntry> entries{
        entry(300, restore, cleanupDashboard, 9), entry(300, clean, macInsights, 8),
        entry(200, clean, cleanupDashboard, 1),   entry(200, clean, cleanupDashboard, 2),
        entry(100, clean, cleanupDashboard, 3),
    };
    const auto report = latestCleanupImpactReport(entries, cleanupDashboard);
    ASSERT_TRUE(report);
    EXPECT_EQ(report->requestedItemCount, 1);
    EXPECT_EQ(latestCleanupImpactReport(entries, iOSSandbox), std::nullopt);

    // The log's order says which came last: the newest run ran while the clock stood behind.
    const std::vector<CleanupAuditEntry> stepped{entry(100, clean, cleanupDashboard, 4),
                                                 entry(900, clean, cleanupDashboard, 5)};
    EXPECT_EQ(latestCleanupImpactReport(stepped, cleanupDashboard)->requestedItemCount, 4);
}

struct FiguresCase {
    std::optional<CleaningMode> mode;
    std::int64_t expected, affected;
    bool cancelled;
    const char *expectedLabel, *doneLabel, *doneSymbol, *pendingLabel;
    std::int64_t pending;
    const char *percent, *outcomeTint, *pendingTint;
    double ratio;
};

TEST(BeforeAfterFigures, FollowTheModeAndTheOutcome) {
    using enum CleaningMode;
    const FiguresCase cases[] = {
        {moveToTrash, 5000, 4000, false, "Expected move", "Moved to Trash", "trash.circle.fill",
         "Not reclaimed yet", 0, "80%", "caution", "caution", 0.8},
        {deletePermanently, 5000, 4000, false, "Expected recovery", "Recovered", "checkmark.circle.fill",
         "Not reclaimed", 1000, "80%", "safe", "ink3", 0.8},
        {deletePermanently, 5000, 4000, true, "Expected recovery", "Recovered", "checkmark.circle.fill",
         "Not reclaimed", 1000, "80%", "caution", "caution", 0.8},
        {std::nullopt, 5000, 4000, false, "Expected processing", "Processed", "checkmark.circle.fill",
         "Not processed", 1000, "80%", "caution", "caution", 0.8},
        {deletePermanently, 5000, 9000, false, "Expected recovery", "Recovered", "checkmark.circle.fill",
         "Not reclaimed", 0, "100%", "safe", "ink3", 1.0},
        {moveToTrash, 0, 0, false, "Expected move", "Moved to Trash", "trash.circle.fill",
         "Not reclaimed yet", 0, "Unavailable", "caution", "caution", 0.0},
    };
    const KorvaneCopy copy;
    for (const FiguresCase& test : cases) {
        const auto report = CleanupStorageImpactReport::make({.mode = test.mode,
                                                              .requestedItemCount = 5,
                                                              .succeededItemCount = 4,
                                                              .failedItemCount = 1,
                                                              .expectedBytes = test.expected,
                                                              .affectedBytes = test.affected,
                                                              .wasCancelled = test.cancelled});
        const auto figures = BeforeAfterFigures::of(report, copy);
        SCOPED_TRACE(test.expectedLabel + std::string(test.cancelled ? " cancelled" : ""));
        EXPECT_EQ(figures.expectedLabel, test.expectedLabel);
        EXPECT_EQ(figures.doneLabel, test.doneLabel);
        EXPECT_EQ(figures.doneSymbol, test.doneSymbol);
        EXPECT_EQ(figures.pendingLabel, test.pendingLabel);
        EXPECT_EQ(figures.pendingText, copy.byteSizeText(test.pending));
        EXPECT_EQ(figures.outcomePercentText, test.percent);
        EXPECT_EQ(figures.outcomeTint, test.outcomeTint);
        EXPECT_EQ(figures.pendingTint, test.pendingTint);
        EXPECT_DOUBLE_EQ(figures.outcomeRatio, test.ratio);
        EXPECT_TRUE(
            figures.explanation.contains(test.expected > 0 ? test.percent : "percentage unavailable"));
        EXPECT_TRUE(figures.accessibilitySummary.startsWith("Before / After Report, Cleanup dashboard, "));
    }
}

TEST(BeforeAfterFigures, WriteThePercentAsTheLanguageDoes) {
    const auto report = CleanupStorageImpactReport::make(
        {.mode = CleaningMode::moveToTrash, .expectedBytes = 4, .affectedBytes = 1});
    EXPECT_EQ(outcomePercentText(report, KorvaneCopy(AppLanguage::german)), "25\u00a0%");
    EXPECT_EQ(outcomePercentText(report, KorvaneCopy(AppLanguage::korean)), "25%");
}

TEST(LastCleanupSummary, PrefersTheRecordAndOnlyItCanSayCancelled) {
    CleanedItem item;
    item.candidate.sizeBytes = std::numeric_limits<std::int64_t>::max();
    const CleanResult result{.cleanedItems = {item, item}, .wasCancelled = true};
    const KorvaneCopy copy;

    const auto fromResult = LastCleanupSummary::of(result, std::nullopt, copy);
    EXPECT_EQ(fromResult.title, "Last Cleanup Result");
    EXPECT_EQ(fromResult.caption, "2 processed, 0 failed");
    EXPECT_EQ(fromResult.figureText, copy.byteSizeText(std::numeric_limits<std::int64_t>::max()));

    const auto report = CleanupStorageImpactReport::make({.mode = CleaningMode::moveToTrash,
                                                          .succeededItemCount = 4,
                                                          .failedItemCount = 1,
                                                          .affectedBytes = 2048,
                                                          .wasCancelled = true});
    const auto fromReport = LastCleanupSummary::of(result, report, copy);
    EXPECT_EQ(fromReport.title, "Last Cleanup: Trash Move");
    EXPECT_EQ(fromReport.caption, "4 moved to Trash, 1 failed · cancelled");
    EXPECT_EQ(fromReport.figureText, copy.byteSizeText(2048));
}

} // namespace
} // namespace korvane::testing

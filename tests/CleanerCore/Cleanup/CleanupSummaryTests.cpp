#include "CleanerCore/Cleanup/CleanupProofCard.h"
#include "CleanerCore/Cleanup/CleanupRestoreCenterSnapshot.h"
#include "CleanerCore/Cleanup/CleanupSelectionPreview.h"
#include "CleanerCore/Cleanup/CleanupStorageImpactReport.h"
#include "Host/JsonCoding.h"
#include "Support/TemporaryHome.h"

#include <gmock/gmock.h>

namespace korvane::testing {
namespace {

using ::testing::ElementsAre;
using enum CleanupCategory;
using enum CleanupSafety;

CleanedItem trashed(std::int64_t size) {
    return {.candidate = {.sizeBytes = size}, .destinationURL = FileURL("/trash/item")};
}

TEST(CleanupRestoreCenterSnapshot, SortsItemsByWhatTheyRecorded) {
    const CleanedItem removed{.candidate = {.sizeBytes = 1}};
    const CleanedItem identityOnly{.candidate = {.sizeBytes = 2},
                                   .restoreSourceIdentity = FileResourceIdentity{}};
    const CleanedItem unidentified = trashed(10);
    CleanedItem restorable = trashed(100);
    restorable.restoreSourceIdentity = FileResourceIdentity{};
    const std::vector items{restorable, removed, unidentified, identityOnly, restorable};

    CleanupRestoreCenterSnapshot expected{.recentItems = items,
                                          .trashMovedItems = {restorable, unidentified, restorable},
                                          .restoreAuthorizedItems = {restorable, restorable},
                                          .failedItemCount = 2,
                                          .wasCancelled = true,
                                          .allowsRestoreAttempts = true};
    const auto live =
        CleanupRestoreCenterSnapshot::of(CleanResult{items, std::vector<FailedCleanItem>(2), true});
    EXPECT_EQ(live, expected);
    EXPECT_EQ(live.recentItemCount(), 5);
    EXPECT_EQ(live.trashMovedItemCount(), 3);
    EXPECT_EQ(live.trashMovedBytes(), 210);

    expected.auditSource = CleanupAuditSource::macInsights;
    expected.recordedAt = Date{7};
    expected.allowsRestoreAttempts = false;
    EXPECT_EQ(CleanupRestoreCenterSnapshot::of(CleanupAuditEntry{.occurredAt = Date{7},
                                                                 .source = CleanupAuditSource::macInsights,
                                                                 .failedItemCount = 2,
                                                                 .wasCancelled = true,
                                                                 .cleanedItems = items}),
              expected);

    EXPECT_TRUE(CleanupRestoreCenterSnapshot::of(CleanResult{}).allowsRestoreAttempts);
    EXPECT_FALSE(CleanupRestoreCenterSnapshot::of(std::nullopt).allowsRestoreAttempts);
}

TEST(CleanupRestoreCenterSnapshot, KeepsTheFiguresOfAnEditedLogInRange) {
    const auto negative = CleanupRestoreCenterSnapshot::of(
        CleanupAuditEntry{.failedItemCount = -3, .cleanedItems = {trashed(-5)}});
    EXPECT_EQ(negative.failedItemCount, 0);
    EXPECT_EQ(negative.trashMovedBytes(), 0);

    const CleanupAuditEntry huge{.cleanedItems = {trashed(INT64_MAX), trashed(INT64_MAX)}};
    EXPECT_EQ(CleanupRestoreCenterSnapshot::of(huge).trashMovedBytes(), INT64_MAX);
}

TEST(CleanupSelectionPreview, TotalsCategoriesLargestFirstThenByRawValue) {
    using Summary = CleanupPreviewCategorySummary;
    const std::vector<CleanupCandidate> candidates{
        {.category = buildArchives, .sizeBytes = 0, .safety = caution},
        {.category = userCaches, .sizeBytes = 5, .safety = caution},
        {.category = temporaryFiles, .sizeBytes = 10},
        {.category = customFolder, .sizeBytes = 5, .safety = manualReview},
        {.category = temporaryFiles, .sizeBytes = 10},
        {.category = temporaryFiles, .sizeBytes = 10}};
    const auto preview = CleanupSelectionPreview::of(candidates);
    EXPECT_EQ(preview.count, 6);
    EXPECT_EQ(preview.bytes, 40);
    EXPECT_EQ(preview.safetyBreakdown, (CleanupSafetyBreakdown{3, 2, 1}));
    EXPECT_EQ(CleanupSafetyBreakdown::of(candidates), preview.safetyBreakdown);
    EXPECT_THAT(preview.categorySummaries,
                ElementsAre(Summary{temporaryFiles, 3, 30}, Summary{customFolder, 1, 5},
                            Summary{userCaches, 1, 5}, Summary{buildArchives, 1, 0}));
    EXPECT_EQ(CleanupSelectionPreview::of({}), CleanupSelectionPreview{});

    const auto huge = CleanupSelectionPreview::of(std::vector(2, CleanupCandidate{.sizeBytes = INT64_MAX}));
    EXPECT_EQ(huge.bytes, INT64_MAX);
    EXPECT_THAT(huge.categorySummaries, ElementsAre(Summary{userCaches, 2, INT64_MAX}));
}

TEST(CleanupSelectionPreview, NamesItsStrictestSafety) {
    const struct {
        CleanupSafetyBreakdown breakdown;
        std::optional<CleanupSafety> strictest;
        bool containsNonSafe;
    } cases[] = {{{0, 0, 0}, std::nullopt, false},
                 {{2, 0, 0}, safe, false},
                 {{2, 1, 0}, caution, true},
                 {{0, 0, 1}, manualReview, true},
                 {{2, 2, 1}, manualReview, true}};
    for (const auto& [breakdown, strictest, containsNonSafe] : cases) {
        const CleanupSelectionPreview preview{.safetyBreakdown = breakdown};
        EXPECT_EQ(preview.strictestSafety(), strictest);
        EXPECT_EQ(preview.containsNonSafe(), containsNonSafe);
    }
}

TEST(CleanupStorageImpactReport, DescribesCleanupsOnlyAndNeverInNegativeNumbers) {
    CleanupAuditEntry entry{.occurredAt = Date{7},
                            .source = CleanupAuditSource::macInsights,
                            .mode = CleaningMode::moveToTrash,
                            .requestedItemCount = 6,
                            .requestedBytes = 1000,
                            .succeededItemCount = 3,
                            .failedItemCount = 2,
                            .affectedBytes = 600,
                            .wasCancelled = true};
    EXPECT_EQ(CleanupStorageImpactReport::of(entry),
              (CleanupStorageImpactReport{entry.source, entry.mode, Date{7}, 6, 3, 2, 1000, 600, true}));

    entry.requestedItemCount = entry.succeededItemCount = entry.failedItemCount = -1;
    entry.requestedBytes = entry.affectedBytes = -1;
    EXPECT_EQ(CleanupStorageImpactReport::of(entry),
              (CleanupStorageImpactReport{entry.source, entry.mode, Date{7}, 0, 0, 0, 0, 0, true}));

    entry.operation = CleanupAuditOperation::restore;
    EXPECT_FALSE(CleanupStorageImpactReport::of(entry));
}

TEST(CleanupStorageImpactReport, TellsMovedFromReclaimedAndPending) {
    const struct {
        std::optional<CleaningMode> mode;
        std::int64_t expected, affected, moved, reclaimed, pending;
        double fraction;
    } cases[] = {{CleaningMode::moveToTrash, 1000, 600, 600, 0, 400, 0.6},
                 {CleaningMode::deletePermanently, 100, 150, 0, 150, 0, 1},
                 {std::nullopt, 0, 50, 0, 0, 0, 0},
                 {CleaningMode::moveToTrash, INT64_MAX, INT64_MIN, 0, 0, INT64_MAX, 0}};
    for (const auto& row : cases) {
        SCOPED_TRACE(row.expected);
        const auto report = CleanupStorageImpactReport::make(
            {.mode = row.mode, .expectedBytes = row.expected, .affectedBytes = row.affected});
        EXPECT_EQ(report.movedToTrashBytes(), row.moved);
        EXPECT_EQ(report.reclaimedBytes(), row.reclaimed);
        EXPECT_EQ(report.pendingBytes(), row.pending);
        EXPECT_DOUBLE_EQ(report.completionFraction(), row.fraction);
    }
}

TEST(CleanupProofCard, PutsAProtectedPathAboveManualReview) {
    using enum CleanupProofRecommendationState;
    using enum CleanupProofCheckKind;
    using enum CleanupProofCheckState;
    const TemporaryHome home;
    const FileURL cache = home.url(".cache/tool");
    const FileURL key = home.url(".ssh/id");
    const struct {
        CleanupCandidate candidate;
        CleanupProofRecommendationState recommendation;
        CleanupProofCheckState path, review;
    } cases[] = {
        {{.url = cache, .category = temporaryFiles, .safety = caution}, reviewReady, passed, passed},
        {{.url = cache, .category = customFolder}, manualReviewRequired, passed, needsReview},
        {{.url = cache, .requiresManualReviewBySource = true}, manualReviewRequired, passed, needsReview},
        {{.url = key}, blockedByPolicy, blocked, passed},
        {{.url = key, .safety = manualReview}, blockedByPolicy, blocked, needsReview}};
    for (const auto& [candidate, recommendation, path, review] : cases) {
        const CleanupProofCard expected{
            "cleanup-proof-v1",
            recommendation,
            {{directNoTouchPath, path}, {manualReviewPolicy, review}, {cleanupTimeRevalidation, required}},
            true};
        EXPECT_EQ(Json(CleanupProofCard::of(candidate, home.layout())), Json(expected));
    }
}

TEST(CleanupProofCard, ReadsBackOnlyWhenComplete) {
    const TemporaryHome home;
    const auto card = CleanupProofCard::of({.category = customFolder}, home.layout());
    Json json = card;
    EXPECT_EQ(decode<CleanupProofCard>(json), card);

    for (const auto& member : json.items()) {
        Json lacking = json;
        lacking.erase(member.key());
        EXPECT_THROW(decode<CleanupProofCard>(lacking), DecodingError) << member.key();
    }
    json["checks"][0]["state"] = "Passed";
    EXPECT_THROW(decode<CleanupProofCard>(json), DecodingError);
}

} // namespace
} // namespace korvane::testing

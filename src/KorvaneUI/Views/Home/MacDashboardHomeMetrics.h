#pragma once

#include "CleanerCore/Audit/CleanupAuditEntry.h"
#include "CleanerCore/Cleanup/CleanupRestoreCenterSnapshot.h"
#include "CleanerCore/Insights/MacStorageInsightReport.h"
#include "CleanerCore/Scan/ScanReport.h"
#include "KorvaneUI/Copy/KorvaneCopy.h"
#include "KorvaneUI/State/Access/MacAccessPolicy.h"
#include "KorvaneUI/State/Advice/DeveloperProjectAdvisoryOpportunity.h"
#include "KorvaneUI/State/Cleaner/CandidateList.h"
#include "KorvaneUI/State/Dashboard/DiskCapacitySnapshot.h"
#include "KorvaneUI/State/Insights/StorageTrendTimeline.h"
#include "KorvaneUI/State/Stores/CleanupReviewCadence.h"

#include <QString>

#include <array>
#include <cstdint>
#include <map>
#include <optional>
#include <span>
#include <vector>

namespace korvane {

class CleanupReviewPreferencesStore;
class DashboardPresenter;

/// The six tiles of the home's storage card, in their order.
enum class MacDashboardHomeTile { caches, largeFiles, duplicateFiles, downloads, developerArtifacts, trash };

constexpr auto rawValues(MacDashboardHomeTile) {
    return rawValueList("caches", "largeFiles", "duplicateFiles", "downloads", "developerArtifacts", "trash");
}

QString title(MacDashboardHomeTile tile, AppLanguage language);
QString subtitle(MacDashboardHomeTile tile, AppLanguage language);
QString symbolName(MacDashboardHomeTile tile);
/// accent, caution, depth or neutral: the pair of tile colours.
QString role(MacDashboardHomeTile tile);

/// What one tile shows.
struct MacDashboardHomeTileReading {
    MacDashboardHomeTile tile = MacDashboardHomeTile::caches;
    QString title;
    /// "—" without a figure.
    QString valueText;
    QString detailText;
    std::optional<QString> countText;
    std::optional<CleanupSafety> grade;
    QString accessibilityLabel;

    static constexpr std::array cacheCategories{
        CleanupCategory::userCaches, CleanupCategory::appSandboxCaches, CleanupCategory::appContainerCaches,
        CleanupCategory::groupContainerCaches, CleanupCategory::temporaryFiles};
    static constexpr std::array developerArtifactCategories{
        CleanupCategory::xcodeDerivedData,     CleanupCategory::simulatorCaches,
        CleanupCategory::xcodeDeviceSupport,   CleanupCategory::developerToolCaches,
        CleanupCategory::packageManagerCaches, CleanupCategory::buildArchives};

    static std::int64_t bytes(std::span<const CleanupCategory> categories,
                              std::span<const CleanupCategorySummary> summaries);
    static std::vector<const CleanupCandidate*> candidates(std::span<const CleanupCategory> categories,
                                                           std::span<const CleanupCandidate> candidates);
    static std::optional<CleanupSafety> strictestSafety(std::span<const CleanupSafety> levels);
    static std::map<MacDashboardHomeTile, std::int64_t>
    byteTotals(std::span<const CleanupCategorySummary> categorySummaries, bool hasCleanupScan,
               const MacStorageInsightReport& insightReport, bool hasInsightScan,
               const CleanupRestoreCenterSnapshot& restoreCenter);
    static std::map<MacDashboardHomeTile, CleanupSafety> grades(std::span<const CleanupCandidate> candidates,
                                                                bool hasCleanupScan,
                                                                const MacStorageInsightReport& insightReport,
                                                                bool hasInsightScan);

    bool operator==(const MacDashboardHomeTileReading&) const = default;
};

/// The figures and short texts that the home page, and a few cards elsewhere, work out from the view models
/// and the dashboard's settings. It keeps nothing: it is made afresh from the current values.
struct MacDashboardHomeMetrics {
    AppLanguage language = AppLanguage::english;
    CleanupReviewCadence cadence = CleanupReviewCadence::off;
    std::optional<Date> lastReviewedAt;
    DiskCapacitySnapshot diskSnapshot;
    MacAccessPolicy accessPolicy;
    ScanReport report;
    std::vector<CleanupCategorySummary> categorySummaries;
    std::vector<CleanupAuditEntry> cleanerAuditEntries;
    CleanupRestoreCenterSnapshot restoreCenterSnapshot;
    MacStorageInsightReport insightReport;
    std::vector<CleanupAuditEntry> insightAuditEntries;
    Date now;

    /// The figures as they stand now. Without the review preferences the review cadence is off.
    static MacDashboardHomeMetrics of(const DashboardPresenter& dashboard,
                                      const CleanupReviewPreferencesStore* reviewPreferences = nullptr);

    CleanupReviewCadenceStatus cleanupReviewStatus() const;
    std::int64_t recordedTrashMovedBytes() const;
    std::int64_t actuallyRecoveredBytes() const;
    std::vector<DeveloperProjectAdvisoryOpportunity> developerProjectOpportunities() const;
    std::int64_t homeReviewCandidateCount() const;
    std::vector<CleanupCategorySummary> homeCategorySummaries() const;
    QString homeAccessPillText() const;
    bool isHomeAccessConfirmed() const;
    std::optional<QString> nextReviewPillText() const;

    /// What the last cleanup scan found, when it completed over a root; else 0.
    std::int64_t storageReviewableBytes() const;

    /// The storage evidence of both scans and of the newest recorded cleanup of either view model.
    StorageTrendTimeline storageTrendTimeline() const;

    std::map<MacDashboardHomeTile, std::int64_t> homeTileByteTotals() const;
    std::map<MacDashboardHomeTile, std::int64_t> homeTileCounts() const;
    std::map<MacDashboardHomeTile, CleanupSafety> homeTileGrades() const;
    std::vector<MacDashboardHomeTileReading> homeTileReadings() const;

    static QString accessScopeText(const MacAccessPolicy& policy, AppLanguage language);
    static QString daysAgoText(std::int64_t days, AppLanguage language);
    static QString appendingModificationDateNote(const QString& text, const QString& dateText,
                                                 const QString& ageText, AppLanguage language);
    static QString appendingNoModificationDateNote(const QString& text, AppLanguage language);
};

} // namespace korvane

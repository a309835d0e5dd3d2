#include "KorvaneUI/Views/Home/MacDashboardHomeMetrics.h"

#include "CleanerCore/Support/Totals.h"
#include "KorvaneUI/State/Cleaner/CleanerViewModel.h"
#include "KorvaneUI/State/Cleaner/CleanupReviewFacts.h"
#include "KorvaneUI/State/Insights/MacInsightsViewModel.h"
#include "KorvaneUI/State/Stores/CleanupReviewPreferencesStore.h"
#include "KorvaneUI/Views/Frame/DashboardPresenter.h"
#include "KorvaneUI/Views/Outcome/BeforeAfterReport.h"

#include <algorithm>

namespace korvane {
namespace {

const QString dash = QStringLiteral("—");

template <class Amount>
std::int64_t recordedBytes(const MacDashboardHomeMetrics& metrics, Amount contribution) {
    std::int64_t sum = 0;
    for (const auto& [entries, source] :
         {std::pair{&metrics.cleanerAuditEntries, CleanupAuditSource::cleanupDashboard},
          std::pair{&metrics.insightAuditEntries, CleanupAuditSource::macInsights}}) {
        if (const auto report = latestCleanupImpactReport(*entries, source))
            sum = saturatingAdd(sum, contribution(*report));
    }
    return sum;
}

std::optional<CleanupSafety> strictestOf(std::span<const FileInsight> files) {
    std::vector<CleanupSafety> levels;
    for (const FileInsight& file : files)
        levels.push_back(file.safety);
    return MacDashboardHomeTileReading::strictestSafety(levels);
}

} // namespace

QString title(MacDashboardHomeTile tile, AppLanguage language) {
    const KorvaneCopy copy(language);
    switch (tile) {
    case MacDashboardHomeTile::caches: return copy.text("캐시", "Caches");
    case MacDashboardHomeTile::largeFiles: return copy.text("대용량 파일", "Large Files");
    case MacDashboardHomeTile::duplicateFiles: return copy.text("중복 파일", "Duplicates");
    case MacDashboardHomeTile::downloads: return copy.text("다운로드", "Downloads");
    case MacDashboardHomeTile::developerArtifacts: return copy.text("개발 산출물", "Developer Artifacts");
    case MacDashboardHomeTile::trash: return copy.text("휴지통", "Trash");
    }
    Q_UNREACHABLE();
}

QString subtitle(MacDashboardHomeTile tile, AppLanguage language) {
    const KorvaneCopy copy(language);
    switch (tile) {
    case MacDashboardHomeTile::caches: return copy.text("앱·브라우저 캐시", "App and browser caches");
    case MacDashboardHomeTile::largeFiles: return copy.text("크기순 검토 대상", "Reviewed by size");
    case MacDashboardHomeTile::duplicateFiles:
        return copy.text("해시 일치 · 원본 보존", "Hash-matched, originals kept");
    case MacDashboardHomeTile::downloads: return copy.text("오래된 다운로드 항목", "Older download items");
    case MacDashboardHomeTile::developerArtifacts:
        return copy.text("빌드·파생 데이터", "Build and derived data");
    case MacDashboardHomeTile::trash:
        return copy.text("비우기 전까지 복원 가능", "Restorable until Trash is emptied");
    }
    Q_UNREACHABLE();
}

QString symbolName(MacDashboardHomeTile tile) {
    switch (tile) {
    case MacDashboardHomeTile::caches: return QStringLiteral("shippingbox");
    case MacDashboardHomeTile::largeFiles: return QStringLiteral("doc");
    case MacDashboardHomeTile::duplicateFiles: return QStringLiteral("arrow.triangle.2.circlepath");
    case MacDashboardHomeTile::downloads: return QStringLiteral("arrow.down.circle");
    case MacDashboardHomeTile::developerArtifacts: return QStringLiteral("hammer");
    case MacDashboardHomeTile::trash: return QStringLiteral("trash");
    }
    Q_UNREACHABLE();
}

QString role(MacDashboardHomeTile tile) {
    switch (tile) {
    case MacDashboardHomeTile::caches: return QStringLiteral("caution");
    case MacDashboardHomeTile::largeFiles: return QStringLiteral("depth");
    case MacDashboardHomeTile::duplicateFiles: return QStringLiteral("accent");
    case MacDashboardHomeTile::downloads:
    case MacDashboardHomeTile::developerArtifacts:
    case MacDashboardHomeTile::trash: return QStringLiteral("neutral");
    }
    Q_UNREACHABLE();
}

// The tiles' figures

std::int64_t MacDashboardHomeTileReading::bytes(std::span<const CleanupCategory> categories,
                                                std::span<const CleanupCategorySummary> summaries) {
    std::int64_t sum = 0;
    for (const CleanupCategorySummary& summary : summaries)
        if (std::ranges::find(categories, summary.category) != categories.end())
            sum = saturatingAdd(sum, summary.bytes);
    return sum;
}

std::vector<const CleanupCandidate*>
MacDashboardHomeTileReading::candidates(std::span<const CleanupCategory> categories,
                                        std::span<const CleanupCandidate> candidates) {
    std::vector<const CleanupCandidate*> found;
    for (const CleanupCandidate& candidate : candidates)
        if (std::ranges::find(categories, candidate.category) != categories.end())
            found.push_back(&candidate);
    return found;
}

std::optional<CleanupSafety>
MacDashboardHomeTileReading::strictestSafety(std::span<const CleanupSafety> levels) {
    if (levels.empty())
        return std::nullopt;
    return *std::ranges::max_element(levels);
}

std::map<MacDashboardHomeTile, std::int64_t>
MacDashboardHomeTileReading::byteTotals(std::span<const CleanupCategorySummary> categorySummaries,
                                        bool hasCleanupScan, const MacStorageInsightReport& insightReport,
                                        bool hasInsightScan,
                                        const CleanupRestoreCenterSnapshot& restoreCenter) {
    std::map<MacDashboardHomeTile, std::int64_t> totals;
    if (hasCleanupScan) {
        totals[MacDashboardHomeTile::caches] = bytes(cacheCategories, categorySummaries);
        totals[MacDashboardHomeTile::developerArtifacts] =
            bytes(developerArtifactCategories, categorySummaries);
    }
    if (hasInsightScan) {
        totals[MacDashboardHomeTile::largeFiles] =
            saturatingSum(insightReport.largeFiles, &FileInsight::sizeBytes);
        totals[MacDashboardHomeTile::duplicateFiles] = insightReport.duplicateReclaimableBytes();
        totals[MacDashboardHomeTile::downloads] =
            saturatingSum(insightReport.downloadFiles, &FileInsight::sizeBytes);
    }
    if (!restoreCenter.recentItems.empty())
        totals[MacDashboardHomeTile::trash] = restoreCenter.trashMovedBytes();
    return totals;
}

std::map<MacDashboardHomeTile, CleanupSafety>
MacDashboardHomeTileReading::grades(std::span<const CleanupCandidate> candidates, bool hasCleanupScan,
                                    const MacStorageInsightReport& insightReport, bool hasInsightScan) {
    std::map<MacDashboardHomeTile, CleanupSafety> grades;
    const auto put = [&](MacDashboardHomeTile tile, std::optional<CleanupSafety> grade) {
        if (grade)
            grades[tile] = *grade;
    };
    const auto strictestCandidate = [&](std::span<const CleanupCategory> categories) {
        std::vector<CleanupSafety> levels;
        for (const CleanupCandidate* candidate :
             MacDashboardHomeTileReading::candidates(categories, candidates))
            levels.push_back(candidate->safety);
        return strictestSafety(levels);
    };
    if (hasCleanupScan) {
        put(MacDashboardHomeTile::caches, strictestCandidate(cacheCategories));
        put(MacDashboardHomeTile::developerArtifacts, strictestCandidate(developerArtifactCategories));
    }
    if (hasInsightScan) {
        put(MacDashboardHomeTile::largeFiles, strictestOf(insightReport.largeFiles));
        put(MacDashboardHomeTile::duplicateFiles, strictestOf(insightReport.duplicateExtraFiles()));
        put(MacDashboardHomeTile::downloads, strictestOf(insightReport.downloadFiles));
    }
    return grades;
}

// The metrics

CleanupReviewCadenceStatus MacDashboardHomeMetrics::cleanupReviewStatus() const {
    std::optional<Date> last = lastReviewedAt;
    // A stored zero, or a time before 1970, means that no review was marked.
    if (last && !(last->unixSeconds() > 0))
        last.reset();
    return status(cadence, last, now);
}

std::int64_t MacDashboardHomeMetrics::recordedTrashMovedBytes() const {
    const std::int64_t recorded = recordedBytes(*this, [](const CleanupStorageImpactReport& report) {
        return report.mode == CleaningMode::moveToTrash ? report.affectedBytes : std::int64_t{0};
    });
    return std::max(recorded, restoreCenterSnapshot.trashMovedBytes());
}

std::int64_t MacDashboardHomeMetrics::actuallyRecoveredBytes() const {
    const std::int64_t deleted = recordedBytes(*this, [](const CleanupStorageImpactReport& report) {
        return report.mode == CleaningMode::deletePermanently ? report.affectedBytes : std::int64_t{0};
    });
    return std::min(deleted, recordedTrashMovedBytes());
}

std::vector<DeveloperProjectAdvisoryOpportunity>
MacDashboardHomeMetrics::developerProjectOpportunities() const {
    // Ages are those at the scan, not at the time of display.
    return DeveloperProjectAdvisoryOpportunity::opportunities(report.candidates, report.scannedAt);
}

std::int64_t MacDashboardHomeMetrics::homeReviewCandidateCount() const {
    return korvane::homeReviewCandidateCount(report);
}

std::vector<CleanupCategorySummary> MacDashboardHomeMetrics::homeCategorySummaries() const {
    return categorySummaries;
}

QString MacDashboardHomeMetrics::homeAccessPillText() const {
    const KorvaneCopy copy(language);
    if (accessPolicy.supportsDirectDistributionScans)
        return accessPolicy.fullDiskAccessStatus == MacFullDiskAccessStatus::probePassed
                   ? copy.text("전체 디스크 접근 허용됨", "Full Disk Access granted")
                   : copy.text("전체 디스크 접근 확인 필요", "Full Disk Access needs review");
    return accessPolicy.hasHomeAccessBookmark ? copy.text("홈 폴더 접근 허용됨", "Home folder access granted")
                                              : copy.text("홈 폴더 접근 필요", "Home folder access needed");
}

bool MacDashboardHomeMetrics::isHomeAccessConfirmed() const {
    return accessPolicy.supportsDirectDistributionScans
               ? accessPolicy.fullDiskAccessStatus == MacFullDiskAccessStatus::probePassed
               : accessPolicy.hasHomeAccessBookmark;
}

std::optional<QString> MacDashboardHomeMetrics::nextReviewPillText() const {
    const auto next = cleanupReviewStatus().nextReviewAt;
    if (!next)
        return std::nullopt;
    const KorvaneCopy copy(language);
    // Only the prefix is translated: the date is already in the language.
    return copy.text("다음 검토", "Next review") + u' ' + copy.historyDateText(*next);
}

std::int64_t MacDashboardHomeMetrics::storageReviewableBytes() const {
    if (!report.hasCompletedScanWithRoots())
        return 0;
    return saturatingSum(homeCategorySummaries(), &CleanupCategorySummary::bytes);
}

MacDashboardHomeMetrics MacDashboardHomeMetrics::of(const DashboardPresenter& dashboard,
                                                    const CleanupReviewPreferencesStore* reviewPreferences) {
    const auto& dependencies = dashboard.dependencies();
    const CleanerViewModel& cleaner = *dependencies.cleanerViewModel;
    MacDashboardHomeMetrics metrics{
        .language = dashboard.appLanguage(),
        .cadence = reviewPreferences ? reviewPreferences->cadence() : CleanupReviewCadence::off,
        .lastReviewedAt = reviewPreferences ? reviewPreferences->lastReviewedAt() : std::nullopt,
        .diskSnapshot = dashboard.diskSnapshot(),
        .accessPolicy = dashboard.accessPolicy(),
        .report = cleaner.report(),
        .categorySummaries = dependencies.cleanerViewModel->list().categorySummaries(),
        .cleanerAuditEntries = cleaner.audit().auditEntries(),
        .restoreCenterSnapshot = cleaner.restoreCenterSnapshot(),
        .now = Date::now()};
    if (const MacInsightsViewModel* insights = dependencies.insightsViewModel.get()) {
        metrics.insightReport = insights->report();
        metrics.insightAuditEntries = insights->auditEntries();
    }
    return metrics;
}

StorageTrendTimeline MacDashboardHomeMetrics::storageTrendTimeline() const {
    const auto entries = combinedAuditEntries(cleanerAuditEntries, insightAuditEntries);
    return StorageTrendTimeline::build(diskSnapshot.totalBytes, diskSnapshot.freeBytes, report, insightReport,
                                       entries, now, 0.12, 1);
}

std::map<MacDashboardHomeTile, std::int64_t> MacDashboardHomeMetrics::homeTileByteTotals() const {
    return MacDashboardHomeTileReading::byteTotals(categorySummaries, report.hasCompletedScanWithRoots(),
                                                   insightReport, insightReport.hasCompletedScan,
                                                   restoreCenterSnapshot);
}

std::map<MacDashboardHomeTile, std::int64_t> MacDashboardHomeMetrics::homeTileCounts() const {
    std::map<MacDashboardHomeTile, std::int64_t> counts;
    if (report.hasCompletedScanWithRoots()) {
        counts[MacDashboardHomeTile::caches] = std::ssize(MacDashboardHomeTileReading::candidates(
            MacDashboardHomeTileReading::cacheCategories, report.candidates));
        counts[MacDashboardHomeTile::developerArtifacts] = std::ssize(MacDashboardHomeTileReading::candidates(
            MacDashboardHomeTileReading::developerArtifactCategories, report.candidates));
    }
    if (insightReport.hasCompletedScan) {
        counts[MacDashboardHomeTile::largeFiles] = std::ssize(insightReport.largeFiles);
        // Groups, not files: each group frees all but its keeper.
        counts[MacDashboardHomeTile::duplicateFiles] = std::ssize(insightReport.duplicateGroups);
        counts[MacDashboardHomeTile::downloads] = std::ssize(insightReport.downloadFiles);
    }
    if (!restoreCenterSnapshot.recentItems.empty())
        counts[MacDashboardHomeTile::trash] = restoreCenterSnapshot.trashMovedItemCount();
    return counts;
}

std::map<MacDashboardHomeTile, CleanupSafety> MacDashboardHomeMetrics::homeTileGrades() const {
    return MacDashboardHomeTileReading::grades(report.candidates, report.hasCompletedScanWithRoots(),
                                               insightReport, insightReport.hasCompletedScan);
}

std::vector<MacDashboardHomeTileReading> MacDashboardHomeMetrics::homeTileReadings() const {
    const KorvaneCopy copy(language);
    const auto totals = homeTileByteTotals();
    const auto counts = homeTileCounts();
    const auto grades = homeTileGrades();
    std::vector<MacDashboardHomeTileReading> readings;
    for (const MacDashboardHomeTile tile : allCases<MacDashboardHomeTile>()) {
        MacDashboardHomeTileReading reading{.tile = tile,
                                            .title = title(tile, language),
                                            .valueText = dash,
                                            .detailText = subtitle(tile, language)};
        const auto total = totals.find(tile);
        if (total != totals.end())
            reading.valueText = copy.byteSizeText(total->second);
        if (const auto count = counts.find(tile); count != counts.end())
            reading.countText = copy.itemCount(count->second);
        if (const auto grade = grades.find(tile); grade != grades.end())
            reading.grade = grade->second;
        QString label =
            reading.title + u' ' +
            (total != totals.end() ? reading.valueText : copy.text("아직 스캔하지 않음", "Not scanned yet"));
        if (reading.countText)
            label += QStringLiteral(" · ") + *reading.countText;
        label += QStringLiteral(" · ") + reading.detailText;
        if (reading.grade)
            label += QStringLiteral(" · ") + copy.confidenceLevelTitle(*reading.grade);
        reading.accessibilityLabel = label;
        readings.push_back(std::move(reading));
    }
    return readings;
}

QString MacDashboardHomeMetrics::accessScopeText(const MacAccessPolicy& policy, AppLanguage language) {
    const KorvaneCopy copy(language);
    if (policy.supportsDirectDistributionScans &&
        policy.fullDiskAccessStatus == MacFullDiskAccessStatus::probePassed)
        return copy.text("전체 디스크 접근", "Full Disk Access");
    if (policy.hasHomeAccessBookmark)
        return copy.text("사용자 승인 폴더 북마크", "User-approved folder bookmark");
    return copy.text("확인되지 않음", "Not confirmed");
}

QString MacDashboardHomeMetrics::daysAgoText(std::int64_t days, AppLanguage language) {
    const KorvaneCopy copy(language);
    return copy.filledText("{0}일 전", days == 1 ? "1 day ago" : "{0} days ago", days);
}

QString MacDashboardHomeMetrics::appendingModificationDateNote(const QString& text, const QString& dateText,
                                                               const QString& ageText, AppLanguage language) {
    const QString joined = text + QStringLiteral(" · ") + dateText + QStringLiteral(" · ") + ageText;
    return language == AppLanguage::korean ? joined : KorvaneCopy(language).text(joined, joined);
}

QString MacDashboardHomeMetrics::appendingNoModificationDateNote(const QString& text, AppLanguage language) {
    const KorvaneCopy copy(language);
    if (language == AppLanguage::korean)
        return text + QStringLiteral(" · 수정일 기록 없음");
    const QString english = text + QStringLiteral(" · No modification date on record");
    return copy.text(english, english);
}

} // namespace korvane

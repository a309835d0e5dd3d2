#include "KorvaneUI/Views/Cleanup/CleanupDetailPresenter.h"

#include "CleanerCore/Cleanup/CleanupStorageImpactReport.h"
#include "Host/Text.h"
#include "KorvaneUI/Copy/KorvaneCopy.h"
#include "KorvaneUI/Design/KorvaneDesign.h"
#include "KorvaneUI/Design/ShownName.h"
#include "KorvaneUI/State/Advice/SkippedItemSafetySummary.h"
#include "KorvaneUI/State/Cleaner/CleanerViewModel.h"
#include "KorvaneUI/State/Cleaner/CleanupReviewFacts.h"
#include "KorvaneUI/Views/Cleanup/CandidateListModel.h"
#include "KorvaneUI/Views/Frame/DashboardDisplayCopy.h"
#include "KorvaneUI/Views/Frame/DashboardPresenter.h"
#include "KorvaneUI/Views/Outcome/BeforeAfterReport.h"

namespace korvane {
namespace {

QString roleOf(const CleanupSafetyBreakdown& breakdown) {
    if (breakdown.cautionCount > 0 || breakdown.manualReviewCount > 0)
        return QStringLiteral("caution");
    return breakdown.safeCount > 0 ? QStringLiteral("accent") : QStringLiteral("neutral");
}

QVariantMap checkRow(const QString& text, const QColor& tint, const QString& symbol) {
    return {
        {QStringLiteral("text"), text}, {QStringLiteral("tint"), tint}, {QStringLiteral("symbol"), symbol}};
}

// A reason ends with the path it concerns; below the home it reads with ~, as on the result page.
std::string reasonBelowHome(std::string reason, const FileURL& home) {
    const std::string homeAt = ": " + home.path() + '/';
    if (const auto at = reason.find(homeAt); !home.isFileSystemRoot() && at != std::string::npos)
        reason.replace(at, homeAt.size(), ": ~/");
    return reason;
}

} // namespace

QColor categoryTint(CleanupCategory category, bool dark) {
    const Palette& palette = Palette::forScheme(dark);
    switch (category) {
    case CleanupCategory::developerToolCaches:
    case CleanupCategory::packageManagerCaches:
    case CleanupCategory::buildArchives:
    case CleanupCategory::customFolder: return palette.caution;
    default: return palette.accent;
    }
}

QColor selectionPreviewTint(const CleanupSafetyBreakdown& breakdown, bool dark) {
    const Palette& palette = Palette::forScheme(dark);
    if (breakdown.cautionCount > 0 || breakdown.manualReviewCount > 0)
        return palette.caution;
    return breakdown.safeCount > 0 ? palette.accent : palette.ink4;
}

CleanupDetailPresenter::CleanupDetailPresenter(CleanerViewModel& viewModel, DashboardPresenter& dashboard,
                                               QObject* parent)
    : QObject(parent), viewModel_(viewModel), dashboard_(dashboard) {
    connect(&viewModel_.selection(), &CandidateSelection::changed, this, [this] {
        refreshPreview();
        emit moveChanged();
    });
    connect(&viewModel_.list(), &CandidateList::reportChanged, this,
            &CleanupDetailPresenter::refreshSafetyChecks);
    connect(&viewModel_, &CleanerViewModel::phaseChanged, this, [this] {
        refreshStatus();
        emit moveChanged();
    });
    for (const auto signal : {&CleanerViewModel::errorMessageChanged, &CleanerViewModel::noticeMessageChanged,
                              &CleanerViewModel::resultsChanged}) {
        connect(&viewModel_, signal, this, &CleanupDetailPresenter::refreshStatus);
    }
    connect(&viewModel_.audit(), &CleanupAuditRecorder::changed, this,
            &CleanupDetailPresenter::refreshStatus);
    connect(&dashboard_, &DashboardPresenter::languageChanged, this, &CleanupDetailPresenter::refreshAll);
    connect(&dashboard_, &DashboardPresenter::appearanceChanged, this, &CleanupDetailPresenter::refreshAll);
    connect(&dashboard_, &DashboardPresenter::sectionChanged, this, &CleanupDetailPresenter::moveChanged);
    connect(&dashboard_, &DashboardPresenter::revealNoticeChanged, this,
            &CleanupDetailPresenter::refreshStatus);
    refreshAll();
}

void CleanupDetailPresenter::refreshAll() {
    refreshPreview();
    refreshSafetyChecks();
    refreshStatus();
    emit moveChanged();
}

QString CleanupDetailPresenter::okTitle() const {
    return KorvaneCopy(dashboard_.appLanguage()).okTitle();
}

void CleanupDetailPresenter::dismissRevealNotice() {
    dashboard_.dismissRevealNotice();
}

bool CleanupDetailPresenter::canMoveSelectedToTrash() const {
    return dashboard_.canMoveSelectedToTrash();
}

void CleanupDetailPresenter::refreshPreview() {
    const CleanupSelectionPreview& preview = viewModel_.selection().selectionPreview();
    const KorvaneCopy copy(dashboard_.appLanguage());
    const bool dark = dashboard_.effectiveDark();
    const QString size = copy.byteSizeText(preview.bytes);
    const CleanupSafetyBreakdown& breakdown = preview.safetyBreakdown;

    summaryLine_ = copy.reviewSummaryLine(preview.count, size);
    previewTint_ = selectionPreviewTint(breakdown, dark);
    confidenceSummary_ =
        copy.confidenceSummary(breakdown.safeCount, breakdown.cautionCount, breakdown.manualReviewCount);
    confidenceChips_.clear();
    for (const CleanupSafety safety : allCases<CleanupSafety>()) {
        const std::int64_t count = breakdown.count(safety);
        if (count <= 0)
            continue;
        const QString title = copy.confidenceLevelTitle(safety);
        confidenceChips_.append(QVariantMap{
            {QStringLiteral("text"), title + QStringLiteral(" · ") + QString::number(count)},
            {QStringLiteral("role"), safety == CleanupSafety::safe ? u"accent"_qs : u"caution"_qs},
            {QStringLiteral("accessibleName"), title + QStringLiteral(", ") + QString::number(count)},
        });
    }
    reportNote_ = copy.trashPlanNote(preview.count, size);
    reportCells_ = {
        QVariantMap{{QStringLiteral("title"), copy.text("휴지통 이동 예정", "Planned Trash move")},
                    {QStringLiteral("value"), size},
                    {QStringLiteral("role"), roleOf(breakdown)}},
        QVariantMap{{QStringLiteral("title"), copy.text("이미 확보된 공간", "Recovered now")},
                    {QStringLiteral("value"), copy.byteSizeText(0)},
                    {QStringLiteral("role"), u"neutral"_qs}},
        QVariantMap{{QStringLiteral("title"), copy.text("휴지통 비운 뒤 반영", "After Trash is emptied")},
                    {QStringLiteral("value"), size},
                    {QStringLiteral("role"), u"caution"_qs}},
    };

    categoryRows_.clear();
    std::int64_t remainingItems = 0;
    std::int64_t remainingBytes = 0;
    const auto& summaries = preview.categorySummaries;
    for (std::size_t position = 0; position < summaries.size(); ++position) {
        const CleanupPreviewCategorySummary& summary = summaries[position];
        if (position >= 3) {
            remainingItems += summary.count;
            remainingBytes += summary.bytes;
            continue;
        }
        categoryRows_.append(QVariantMap{
            {QStringLiteral("symbol"), categorySymbol(summary.category)},
            {QStringLiteral("tint"), categoryTint(summary.category, dark)},
            {QStringLiteral("text"),
             copy.categorySummaryLine(copy.categoryTitle(summary.category), summary.count,
                                      copy.byteSizeText(summary.bytes))},
        });
    }
    const auto remainingCategories = std::ssize(summaries) - 3;
    remainingCategoriesLine_ = remainingCategories > 0
                                   ? copy.remainingCategoriesLine(remainingCategories, remainingItems,
                                                                  copy.byteSizeText(remainingBytes))
                                   : QString();
    emit previewChanged();
}

double CleanupDetailPresenter::safetyBadgeOpacity() const {
    return dashboard_.effectiveDark() ? 0.18 : 0.12;
}

QVariantList safetyCheckRows(const ScanReport& report, AppLanguage language, bool dark) {
    const KorvaneCopy copy(language);
    const Palette& palette = Palette::forScheme(dark);
    using Kind = SkippedItemSafetySummary::Bucket::Kind;

    QVariantList rows;
    if (report.hasCompletedScanWithRoots()) {
        const auto summary = SkippedItemSafetySummary::of(report.skippedItems);
        const auto countRow = [&](std::int64_t count, const QString& text) {
            return count > 0 ? checkRow(text, palette.safe, u"checkmark"_qs)
                             : checkRow(text, palette.accent, u"shield"_qs);
        };
        const std::int64_t protectedCount = summary.count(Kind::protectedData);
        const std::int64_t linkCount = summary.count(Kind::symbolicLinks);
        rows.append(countRow(protectedCount, copy.protectedPathsCheckText(protectedCount)));
        rows.append(countRow(linkCount, copy.symlinkCheckText(linkCount)));
    } else {
        rows.append(checkRow(
            copy.text("보호 경로는 스캔에서 제외됩니다", "Protected paths are excluded during scans"),
            palette.accent, u"shield"_qs));
        rows.append(
            checkRow(copy.text("심볼릭 링크는 스캔 중 검증됩니다", "Symlinks are verified during scans"),
                     palette.accent, u"shield"_qs));
    }
    rows.append(checkRow(copy.text("휴지통 이동이 기본값입니다", "Trash-first is the default"), palette.ink2,
                         u"circle.dashed"_qs));
    // Independent of the completed scan: a cancelled scan can leave candidates to review.
    if (const std::int64_t review = homeReviewCandidateCount(report); review > 0) {
        rows.append(checkRow(copy.reviewCheckText(review), palette.caution, u"exclamationmark"_qs));
    }
    return rows;
}

void CleanupDetailPresenter::refreshSafetyChecks() {
    safetyChecks_ =
        safetyCheckRows(viewModel_.report(), dashboard_.appLanguage(), dashboard_.effectiveDark());
    emit safetyChecksChanged();
}

void CleanupDetailPresenter::refreshStatus() {
    const KorvaneCopy copy(dashboard_.appLanguage());
    const Palette& palette = Palette::forScheme(dashboard_.effectiveDark());
    const auto& result = viewModel_.lastCleanResult();
    const auto impact =
        latestCleanupImpactReport(viewModel_.audit().auditEntries(), CleanupAuditSource::cleanupDashboard);

    statusKind_ = QStringLiteral("none");
    statusTitle_ = copy.text("정리 상태", "Cleanup status");
    statusLead_.clear();
    statusText_.clear();
    statusSpokenText_.reset();
    failedItems_.clear();
    moreFailedItemsText_.clear();
    bool listsFailures = false;
    if (const auto& notice = viewModel_.noticeMessage()) {
        statusKind_ = QStringLiteral("notice");
        statusSymbol_ = QStringLiteral("info.circle.fill");
        statusTint_ = palette.accent;
        statusText_ = outcomeMessageNow(*notice, copy.language());
    } else if (const auto& error = viewModel_.errorMessage()) {
        statusKind_ = QStringLiteral("error");
        statusSymbol_ = QStringLiteral("exclamationmark.triangle.fill");
        statusTint_ = palette.caution;
        statusText_ = outcomeMessageNow(*error, copy.language());
        listsFailures = true;
    } else if (const auto& reveal = dashboard_.finderRevealNotice()) {
        statusKind_ = QStringLiteral("revealNotice");
        statusTitle_ = reveal->title;
        statusSymbol_ = QStringLiteral("folder");
        statusTint_ = palette.accent;
        statusText_ = reveal->message;
        statusSpokenText_ = reveal->spokenMessage;
    } else if (result) {
        // The last-cleanup card and the before-and-after card draw these two from the same record.
        statusKind_ = QStringLiteral("result");
    } else if (impact) {
        statusKind_ = QStringLiteral("report");
    }

    // The message can run long, with paths and reasons; what the run came to goes first.
    if (const auto& run = viewModel_.lastRun();
        run && (statusKind_ == u"notice" || statusKind_ == u"error")) {
        const auto succeeded = static_cast<qint64>(run->succeeded);
        const auto failed = static_cast<qint64>(run->failed);
        statusLead_ = run->operation == CleanupAuditOperation::restore
                          ? copy.restoreResultSummary(succeeded, failed)
                          : copy.cleanupResultSummary(
                                succeeded, failed,
                                CleanupStorageImpactReport::make({.mode = CleaningMode::moveToTrash}));
        if (viewModel_.audit().isUnsaved(run->entryID))
            statusLead_ += u" · "_qs + copy.unsavedAuditEntryNote();
    }

    // "Review the result details" points here: what failed, and why. A cleanup forgets the restore before
    // it, so a restore's result is the newer one.
    std::vector<std::pair<std::string, std::string>> failures;
    const FileURL& home = dashboard_.dependencies().fileManager->layout().home;
    if (const auto& restore = viewModel_.lastRestoreResult();
        listsFailures && restore && !restore->failedItems.empty()) {
        for (const FailedRestoreItem& failed : restore->failedItems)
            failures.emplace_back(failed.cleanedItem.candidate.displayName,
                                  reasonBelowHome(failed.reason, home));
    } else if (listsFailures && result) {
        for (const FailedCleanItem& failed : result->failedItems)
            failures.emplace_back(failed.candidate.displayName, reasonBelowHome(failed.reason, home));
    }
    if (!failures.empty()) {
        for (std::size_t position = 0; position < failures.size() && position < listedFailedItems;
             ++position) {
            const QString reason = QString::fromStdString(displayText(failures[position].second));
            failedItems_.append(QVariantMap{
                {QStringLiteral("name"), QString::fromStdString(displayText(failures[position].first))},
                {QStringLiteral("reason"), withIsolatedPath(reason)},
                {QStringLiteral("spokenReason"), reason},
            });
        }
        if (const auto rest = std::ssize(failures) - listedFailedItems; rest > 0) {
            moreFailedItemsText_ = copy.filledText("외 {0}개 항목 더 있음", "{0} more items", rest);
        }
    }
    emit statusChanged();
}

} // namespace korvane

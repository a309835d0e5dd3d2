#include "KorvaneUI/Views/Home/HomePresenter.h"

#include "Desktop/UserDefaults.h"
#include "KorvaneUI/Design/ShownName.h"
#include "KorvaneUI/State/Cleaner/CleanerViewModel.h"
#include "KorvaneUI/State/Cleaner/CleanupReviewFacts.h"
#include "KorvaneUI/State/Insights/MacInsightsViewModel.h"
#include "KorvaneUI/State/Insights/StorageCapacityRibbon.h"
#include "KorvaneUI/State/Stores/CleanupReviewPreferencesStore.h"
#include "KorvaneUI/State/Stores/CustomScanFolderStore.h"
#include "KorvaneUI/State/Stores/HomeAccessBookmarkStore.h"
#include "KorvaneUI/Views/Cleanup/CleanupDetailPresenter.h"
#include "KorvaneUI/Views/Frame/DashboardPresenter.h"

#include <algorithm>

namespace korvane {
namespace {

const QString dash = QStringLiteral("—");
constexpr std::size_t shownActivityRows = 3;

QString legendLabel(StorageCapacityRibbonSegment::Kind kind, const KorvaneCopy& copy) {
    using enum StorageCapacityRibbonSegment::Kind;
    switch (kind) {
    case used: return copy.text("사용", "Used");
    case reviewable: return copy.text("검토 가능 · 사용 중에 포함", "Reviewable · included in used");
    case purgeable:
        return copy.text("시스템 회수 가능 · 여유에 포함", "System-reclaimable · included in free");
    case free: return copy.text("여유", "Free");
    }
    Q_UNREACHABLE();
}

QString scanStatusText(bool running, const ScanReport& report, const KorvaneCopy& copy) {
    if (running)
        return copy.text("스캔 중", "Scanning");
    return report.hasCompletedScan ? copy.text("스캔 완료", "Scan complete")
                                   : copy.text("스캔 대기", "Awaiting scan");
}

} // namespace

HomeStatusHeadline HomeStatusHeadline::of(const ScanReport& report, std::int64_t reviewCount,
                                          bool canStartScan) {
    using enum HomeStatusHeadlineState;
    if (report.hasCompletedScanWithRoots()) {
        if (reviewCount > 0)
            return {reviewNeeded, reviewCount};
        if (!report.candidates.empty())
            return {candidatesFound, std::ssize(report.candidates)};
        return {stable, 0};
    }
    return {canStartScan ? notScanned : needsHomeAccess, 0};
}

std::pair<QString, QString> HomeStatusHeadline::texts(AppLanguage language) const {
    const KorvaneCopy copy(language);
    const QString stableTitle = copy.text("저장공간은 안정적입니다.", "Storage looks stable.");
    switch (state) {
    case HomeStatusHeadlineState::reviewNeeded:
        return {stableTitle,
                copy.filledText("검토할 항목이 {0}개 있습니다.",
                                count == 1 ? "1 item needs review" : "{0} items need review", count)};
    case HomeStatusHeadlineState::candidatesFound:
        return {stableTitle,
                copy.filledText("정리 후보 {0}개를 찾았습니다.",
                                count == 1 ? "1 cleanup candidate found." : "{0} cleanup candidates found.",
                                count)};
    case HomeStatusHeadlineState::needsHomeAccess:
        return {copy.text("저장공간을 아직 점검하지 못했습니다.", "Storage has not been checked yet."),
                copy.text("홈 폴더 접근을 허용하면 스캔할 수 있습니다.",
                          "Allow home folder access to run a scan.")};
    case HomeStatusHeadlineState::notScanned:
        return {copy.text("저장공간을 아직 스캔하지 않았습니다.", "Storage has not been scanned yet."),
                copy.text("스캔하면 검토할 항목을 알려드립니다.", "Run a scan to see what needs review.")};
    case HomeStatusHeadlineState::stable:
        return {stableTitle, copy.text("지금 검토할 항목이 없습니다.", "Nothing needs review right now.")};
    }
    Q_UNREACHABLE();
}

QString homeActivitySummaryText(const CleanupAuditEntry& entry, AppLanguage language, const FileURL& home,
                                bool spoken) {
    const KorvaneCopy copy(language);
    QString name;
    if (!entry.cleanedItems.empty())
        name = QString::fromStdString(entry.cleanedItems.front().candidate.displayName);
    else if (!entry.samplePaths.empty())
        name = abbreviatedPath(FileURL(entry.samplePaths.front()), home);
    if (name.isEmpty())
        return copy.auditSourceTitle(entry.source);
    if (!spoken)
        name = isolatedName(name);
    const std::int64_t count =
        std::max<std::int64_t>(entry.succeededItemCount, std::ssize(entry.cleanedItems));
    return count >= 2 ? name + QStringLiteral(" · ") + copy.itemCount(count) : name;
}

HomePresenter::HomePresenter(QObject* parent) : QObject(parent) {}

HomePresenter::~HomePresenter() = default;

void HomePresenter::setDashboard(DashboardPresenter* dashboard) {
    if (dashboard == dashboard_)
        return;
    if (dashboard_)
        disconnect(dashboard_, nullptr, this, nullptr);
    dashboard_ = dashboard;
    reviewPreferences_.reset();
    if (dashboard_) {
        const auto& dependencies = dashboard_->dependencies();
        reviewPreferences_ = std::make_unique<CleanupReviewPreferencesStore>(*dependencies.defaults);
        const auto refresh = [this] { this->refresh(); };
        for (const auto signal :
             {&DashboardPresenter::languageChanged, &DashboardPresenter::appearanceChanged,
              &DashboardPresenter::scanModeChanged, &DashboardPresenter::routeChanged,
              &DashboardPresenter::diskSnapshotChanged, &DashboardPresenter::fullDiskAccessStatusChanged})
            connect(dashboard_, signal, this, refresh);
        CleanerViewModel& cleaner = *dependencies.cleanerViewModel;
        connect(&cleaner, &CleanerViewModel::phaseChanged, this, refresh);
        connect(&cleaner, &CleanerViewModel::resultsChanged, this, refresh);
        connect(&cleaner.list(), &CandidateList::reportChanged, this, refresh);
        connect(&cleaner.audit(), &CleanupAuditRecorder::changed, this, refresh);
        connect(dependencies.customFolderStore.get(), &CustomScanFolderStore::foldersChanged, this, refresh);
        connect(dependencies.homeAccessBookmarkStore.get(), &HomeAccessBookmarkStore::bookmarkChanged, this,
                refresh);
        connect(reviewPreferences_.get(), &CleanupReviewPreferencesStore::cadenceChanged, this, refresh);
        connect(reviewPreferences_.get(), &CleanupReviewPreferencesStore::lastReviewedAtChanged, this,
                refresh);
        if (MacInsightsViewModel* insights = dependencies.insightsViewModel.get()) {
            connect(insights, &MacInsightsViewModel::phaseChanged, this, refresh);
            connect(insights, &MacInsightsViewModel::reportChanged, this, refresh);
            connect(insights, &MacInsightsViewModel::auditEntriesChanged, this, refresh);
        }
    }
    refresh();
    emit dashboardChanged();
}

MacDashboardHomeMetrics HomePresenter::metrics() const {
    return dashboard_ ? MacDashboardHomeMetrics::of(*dashboard_, reviewPreferences_.get())
                      : MacDashboardHomeMetrics{};
}

bool HomePresenter::isAnyScanRunning() const {
    const auto& dependencies = dashboard_->dependencies();
    const MacInsightsViewModel* insights = dependencies.insightsViewModel.get();
    return dependencies.cleanerViewModel->phase() == CleanerViewModel::Phase::scanning ||
           (insights && insights->phase() == MacInsightsViewModel::Phase::scanning);
}

double HomePresenter::safetyBadgeOpacity() const {
    return dashboard_ && dashboard_->effectiveDark() ? 0.18 : 0.12;
}

void HomePresenter::refresh() {
    if (!dashboard_) {
        state_ = {};
        emit changed();
        return;
    }
    const auto& dependencies = dashboard_->dependencies();
    const MacDashboardHomeMetrics figures = metrics();
    const AppLanguage language = figures.language;
    const KorvaneCopy copy(language);
    const ScanReport& report = figures.report;
    const MacAccessPolicy& policy = figures.accessPolicy;
    const bool canStartScan = policy.supportsDirectDistributionScans || policy.hasHomeAccessBookmark;
    State state;

    // The hero header.
    const auto [title, subtitle] =
        HomeStatusHeadline::of(report, figures.homeReviewCandidateCount(), canStartScan).texts(language);
    state.headlineTitle = title;
    state.headlineSubtitle = subtitle;
    const bool running = isAnyScanRunning();
    QString line =
        running || !report.hasCompletedScanWithRoots()
            ? scanStatusText(running, report, copy)
            : copy.text("마지막 스캔", "Last scan") + u' ' + copy.historyDateText(report.scannedAt);
    const auto folderCount = std::ssize(dependencies.customFolderStore->folders());
    if (folderCount > 0)
        line += QStringLiteral(" · ") + copy.text("사용자 지정 폴더", "Custom Folders") + u' ' +
                QString::number(folderCount);
    state.statusLine = line;
    state.statusPills.append(
        QVariantMap{{u"text"_qs, figures.homeAccessPillText()},
                    {u"kind"_qs, figures.isHomeAccessConfirmed() ? u"safe"_qs : u"caution"_qs}});
    if (const auto next = figures.nextReviewPillText())
        state.statusPills.append(QVariantMap{{u"text"_qs, *next}, {u"kind"_qs, u"depth"_qs}});

    // The storage card.
    const DiskCapacitySnapshot& disk = figures.diskSnapshot;
    state.volumeLabel = (disk.volumeName.empty() ? copy.text("시동 볼륨", "Startup Volume")
                                                 : QString::fromStdString(disk.volumeName))
                            .toUpper();
    const QString usedText =
        disk.totalBytes > 0 ? copy.byteSizeText(std::max<std::int64_t>(0, disk.totalBytes - disk.freeBytes))
                            : dash;
    state.usedText = usedText;
    const std::int64_t reviewableBytes = figures.storageReviewableBytes();
    const auto segments = StorageCapacityRibbon::make(disk, reviewableBytes).segments;
    const auto segmentBytes = [&](StorageCapacityRibbonSegment::Kind kind) {
        const auto found = std::ranges::find(segments, kind, &StorageCapacityRibbonSegment::kind);
        return found == segments.end() ? std::int64_t{0} : found->bytes;
    };
    const auto figureText = [&](std::int64_t bytes) {
        return segments.empty() ? dash : copy.byteSizeText(bytes);
    };
    using enum StorageCapacityRibbonSegment::Kind;
    state.freeText = figureText(segmentBytes(free));
    // Numbers, as QML has them; a volume is far smaller than 2^53 bytes.
    state.capacityTotalBytes = static_cast<double>(disk.totalBytes);
    state.capacityFreeBytes = static_cast<double>(disk.freeBytes);
    state.capacityImmediatelyFreeBytes =
        disk.immediatelyFreeBytes ? static_cast<double>(*disk.immediatelyFreeBytes) : -1;
    state.reviewableBytes = static_cast<double>(reviewableBytes);
    for (const StorageCapacityRibbonSegment& segment : segments) {
        const bool unscanned = segment.kind == reviewable && !report.hasCompletedScanWithRoots();
        state.legendItems.append(
            QVariantMap{{u"kind"_qs, QString::fromLatin1(rawValue(segment.kind))},
                        {u"label"_qs, legendLabel(segment.kind, copy)},
                        {u"value"_qs, unscanned ? dash : copy.byteSizeText(segment.bytes)}});
    }
    // The used figure that is spoken is the one that is shown: the whole used space, the reviewable part in
    // it.
    state.ribbonSummary = copy.filledText("사용 {0}, 검토 가능 {1} 포함 · 여유 {2}",
                                          "Used {0}, including reviewable {1} · Free {2}", usedText,
                                          figureText(segmentBytes(reviewable)), state.freeText);
    if (disk.immediatelyFreeBytes && disk.freeBytes - *disk.immediatelyFreeBytes > 0)
        state.purgeableNote =
            copy.purgeableSpaceNote(copy.byteSizeText(disk.freeBytes - *disk.immediatelyFreeBytes));
    state.usedShareText = disk.usedPercentText();
    for (const MacDashboardHomeTileReading& reading : figures.homeTileReadings()) {
        // The dot stays at the end of the line before: a line does not start with it.
        const QString detail = reading.countText
                                   ? reading.detailText + QStringLiteral("\u00a0· ") + *reading.countText
                                   : reading.detailText;
        state.tiles.append(QVariantMap{
            {u"title"_qs, reading.title},
            {u"valueText"_qs, reading.valueText},
            {u"detailText"_qs, detail},
            {u"gradeText"_qs, reading.grade ? copy.confidenceLevelTitle(*reading.grade) : QString()},
            {u"gradeKind"_qs, reading.grade == CleanupSafety::safe ? u"accent"_qs : u"caution"_qs},
            {u"role"_qs, role(reading.tile)},
            {u"symbol"_qs, symbolName(reading.tile)},
            {u"accessibilityLabel"_qs, reading.accessibilityLabel}});
    }

    // The recent activity.
    const auto entries = combinedAuditEntries(figures.cleanerAuditEntries, figures.insightAuditEntries);
    const FileURL& home = dependencies.fileManager->layout().home;
    for (const CleanupAuditEntry& entry :
         std::span(entries).first(std::min(entries.size(), shownActivityRows))) {
        const QString dateText = copy.historyDateText(entry.occurredAt);
        const QString sizeText = copy.byteSizeText(entry.affectedBytes);
        const bool troubled = entry.failedItemCount > 0 || entry.wasCancelled;
        const bool restore = entry.operation == CleanupAuditOperation::restore;
        state.activityRows.append(QVariantMap{
            {u"dateText"_qs, dateText},
            {u"operationText"_qs, restore ? copy.text("복원", "Restore") : copy.text("정리", "Clean")},
            {u"operationKind"_qs, troubled ? u"caution"_qs : (restore ? u"depth"_qs : u"accent"_qs)},
            {u"summary"_qs, homeActivitySummaryText(entry, language, home)},
            {u"sizeText"_qs, sizeText},
            // The name tells one row from the next, which the record's figures alone may not.
            {u"accessibilityLabel"_qs, homeActivitySummaryText(entry, language, home, true) + u", "_qs +
                                           copy.activityRowAccessibilityLabel(entry, sizeText, dateText)}});
    }
    // A history that could not be read is not an empty one; what a later save wrote is listed above it.
    const auto& audit = dependencies.cleanerViewModel->audit();
    const auto aside = audit.keptAsideStatus();
    if (const auto& unusable = audit.unusableAuditLog(); unusable && !unusable->isKeptAside) {
        state.activityNote = copy.unreadableAuditLogStatus(false) + (aside ? u'\n' + *aside : QString());
        state.activityNoteWarns = true;
    } else if (aside) {
        state.activityNote = *aside;
        state.activityNoteWarns = true;
    } else if (unusable) {
        state.activityNote = copy.unreadableAuditLogStatus(true);
        state.activityNoteWarns = true;
    } else if (state.activityRows.isEmpty()) {
        state.activityNote = copy.cleanupHistoryEmptyText();
    }

    // The safety checks and the next scan.
    state.safetyChecks = safetyCheckRows(report, language, dashboard_->effectiveDark());
    const bool direct = dashboard_->isDirectDistribution();
    const auto modes = availableModes(direct);
    for (const CleanupScanMode mode : modes)
        state.scanModeOptions.append(QVariantMap{{u"id"_qs, QString::fromLatin1(rawValue(mode))},
                                                 {u"title"_qs, copy.scanModeTitle(mode)}});
    const CleanupScanMode mode = dashboard_->cleanupScanMode();
    state.scanModeIndex = static_cast<int>(std::ranges::find(modes, mode) - modes.begin());
    state.scanModeHint = copy.scanModeHelp(direct);
    state.scanModeEnabled = !dashboard_->isCleaningOrRestoring();
    state.showsAggressiveCaution = mode == CleanupScanMode::aggressive;
    state.customFolderCount = static_cast<int>(folderCount);
    state.canScanNow = canStartScan && !dashboard_->isBusy();

    state_ = std::move(state);
    emit changed();
}

void HomePresenter::scanNow() {
    if (dashboard_ && state_.canScanNow)
        dashboard_->startCleanupScan();
}

void HomePresenter::chooseScanMode(int index) {
    if (dashboard_ && state_.scanModeEnabled && index >= 0 && index < state_.scanModeOptions.size())
        dashboard_->setScanMode(state_.scanModeOptions[index].toMap()[u"id"_qs].toString());
}

void HomePresenter::manageInSettings() {
    if (dashboard_)
        dashboard_->select(MacDashboardSection::settings);
}

void HomePresenter::viewRestoreHistory() {
    if (dashboard_)
        dashboard_->select(MacDashboardSection::restoreHistory);
}

} // namespace korvane

#include "KorvaneUI/Views/Insights/InsightSectionPresenter.h"

#include "CleanerCore/Support/Totals.h"
#include "KorvaneUI/State/Advice/StoragePermissionAdvisor.h"
#include "KorvaneUI/State/Insights/InsightCopy.h"
#include "KorvaneUI/State/Insights/MacInsightsViewModel.h"
#include "KorvaneUI/State/Stores/HomeAccessBookmarkStore.h"
#include "KorvaneUI/Views/Frame/PagePresenters.h"
#include "KorvaneUI/Views/Frame/SkippedItemsViews.h"

namespace korvane {
namespace {

// The move that just ended is the pages' newest entry in the history, listed before it is saved.
QString unsavedNote(const DashboardPresenter& dashboard, const KorvaneCopy& copy) {
    const CleanupAuditRecorder& audit = *dashboard.dependencies().auditRecorder;
    const CleanupAuditEntry* newest = nullptr;
    for (const CleanupAuditEntry& entry : audit.auditEntries())
        if (entry.source == CleanupAuditSource::macInsights &&
            entry.operation == CleanupAuditOperation::clean &&
            (!newest || newest->occurredAt < entry.occurredAt))
            newest = &entry;
    return newest && audit.isUnsaved(newest->id) ? u" · "_qs + copy.unsavedAuditEntryNote() : QString();
}

QString emptyStateSymbol(MacInsightFileSection section) {
    switch (section) {
    case MacInsightFileSection::largeFiles: return QStringLiteral("internaldrive.fill");
    case MacInsightFileSection::downloads: return QStringLiteral("arrow.down.circle.fill");
    case MacInsightFileSection::duplicates: return QStringLiteral("doc.on.doc.fill");
    case MacInsightFileSection::security: return QStringLiteral("checkmark.shield.fill");
    }
    Q_UNREACHABLE();
}

QVariantMap note(const QString& title, const char* symbol, const QString& text) {
    return {{QStringLiteral("title"), title},
            {QStringLiteral("symbol"), QString::fromLatin1(symbol)},
            {QStringLiteral("text"), text}};
}

QVariantList safetyNotes(MacInsightFileSection section, bool truncated, const KorvaneCopy& copy) {
    QVariantList notes;
    if (section == MacInsightFileSection::duplicates)
        notes.append(note(
            copy.text("중복 정리 주의", "Duplicate Cleanup Caution"), "doc.on.doc",
            copy.text("각 묶음은 전체 파일 SHA-256으로 확인된 뒤 남겨 둘 항목과 추가 사본을 보여줍니다. 부분 "
                      "지문은 후보를 좁히는 데만 쓰이며, 남겨 둘 항목은 선택할 수 없고 추가 사본도 경로를 "
                      "확인한 뒤 휴지통으로 이동하세요.",
                      "Each group is full-file SHA-256 confirmed and shows the keeper plus extra "
                      "copies. Partial fingerprints only narrow candidates; the keeper cannot be "
                      "selected, and extras require path review before choosing what to move to "
                      "Trash.")));
    if (section == MacInsightFileSection::security)
        notes.append(
            note(copy.text("검토 항목 안내", "Interpreting Review Items"), "doc.badge.gearshape",
                 copy.text(
                     "설치 패키지, 디스크 이미지, 스크립트, 구성 프로파일처럼 실행되거나 설정을 바꿀 수 있는 "
                     "파일을 보여줍니다. 악성 여부를 단정하지 않으며 이 탭은 확인 전용입니다.",
                     "Shows installers, disk images, scripts, and configuration profiles that can "
                     "execute code or change settings. It does not claim malware detection, and "
                     "this tab is review-only.")));
    if (truncated)
        notes.append(note(
            copy.text("성능 보호를 위한 제한", "Performance Guardrail"), "speedometer",
            copy.text(
                "큰 폴더는 앱이 멈추지 않도록 일부 항목만 스캔했습니다. 필요하면 특정 폴더 스캔 기능으로 "
                "확장할 수 있습니다.",
                "Very large folders were partially scanned to avoid UI stalls. A targeted "
                "folder scan can expand this later.")));
    return notes;
}

} // namespace

InsightSectionPresenter::InsightSectionPresenter(QObject* parent) : QObject(parent) {}

InsightSectionPresenter::~InsightSectionPresenter() {
    for (const auto& connection : connections_)
        disconnect(connection);
}

void InsightSectionPresenter::setDashboard(DashboardPresenter* dashboard) {
    if (dashboard == dashboard_)
        return;
    dashboard_ = dashboard;
    // The models read the dashboard that they were made for.
    files_.reset();
    groups_.reset();
    rebuild();
}

void InsightSectionPresenter::setSection(const QString& section) {
    const auto value = fromRawValue<MacInsightFileSection>(section.toStdString());
    if (!value || *value == section_)
        return;
    section_ = *value;
    rebuild();
}

BeforeAfterReportPresenter* InsightSectionPresenter::cleanupReport() const {
    return dashboard_ ? PagePresenters::of(*dashboard_).insightBeforeAfterReport : nullptr;
}

void InsightSectionPresenter::rebuild() {
    for (const auto& connection : connections_)
        disconnect(connection);
    connections_.clear();
    if (dashboard_) {
        DashboardPresenter& dashboard = *dashboard_;
        MacInsightsViewModel& insights = dashboard.insights();
        // A page that goes from one section to another keeps its models and lists the new rows in them: a
        // model made anew could come at the old one's address, which a view takes for the model that it
        // shows, and it would go on showing the old rows.
        if (section_ == MacInsightFileSection::duplicates && !groups_)
            groups_ = std::make_unique<DuplicateGroupListModel>(dashboard);
        if (section_ != MacInsightFileSection::duplicates) {
            if (files_)
                files_->setSection(section_);
            else
                files_ = std::make_unique<InsightFileListModel>(dashboard, section_);
        }

        const auto everything = [this] {
            refreshRows();
            refreshHeader();
            refreshStatus();
        };
        connections_ = {
            connect(&insights, &MacInsightsViewModel::reportChanged, this, everything),
            connect(&insights, &MacInsightsViewModel::selectionChanged, this,
                    [this] {
                        if (files_)
                            files_->refresh();
                        refreshHeader();
                    }),
            connect(&insights, &MacInsightsViewModel::duplicateReviewGroupsChanged, this,
                    [this](const std::vector<std::size_t>& positions) {
                        if (groups_)
                            groups_->refresh(positions);
                    }),
            connect(&insights, &MacInsightsViewModel::duplicateReviewGroupsReset, this,
                    [this] {
                        if (groups_)
                            groups_->refresh();
                    }),
            // Being busy disables the group buttons.
            connect(&insights, &MacInsightsViewModel::phaseChanged, this,
                    [this] {
                        if (groups_)
                            groups_->refresh();
                        refreshHeader();
                        refreshStatus();
                    }),
            connect(&insights, &MacInsightsViewModel::noticeMessageChanged, this,
                    &InsightSectionPresenter::refreshStatus),
            connect(&insights, &MacInsightsViewModel::errorMessageChanged, this,
                    &InsightSectionPresenter::refreshStatus),
            connect(&dashboard, &DashboardPresenter::languageChanged, this, everything),
            connect(&dashboard, &DashboardPresenter::appearanceChanged, this,
                    [this] {
                        if (files_)
                            files_->recolor();
                        if (groups_)
                            groups_->recolor();
                    }),
            connect(dashboard.dependencies().homeAccessBookmarkStore.get(),
                    &HomeAccessBookmarkStore::bookmarkChanged, this, &InsightSectionPresenter::refreshHeader),
        };
        refreshHeader();
        refreshStatus();
    }
    emit dashboardChanged();
}

void InsightSectionPresenter::refreshRows() {
    if (files_)
        files_->refresh();
    if (groups_)
        groups_->refresh();
}

void InsightSectionPresenter::refreshHeader() {
    if (!dashboard_)
        return;
    const DashboardPresenter& dashboard = *dashboard_;
    const MacInsightsViewModel& insights = dashboard.insights();
    const KorvaneCopy copy = dashboard.copy();
    const bool busy = insights.isBusy();
    const bool duplicates = section_ == MacInsightFileSection::duplicates;

    Header header;
    header.title = insightSectionTitle(section_, copy);
    header.emptyTitle = copy.text("표시할 항목 없음", "No items to show");
    header.emptyMessage = insightEmptyStateMessage(section_, copy);
    header.emptySymbol = emptyStateSymbol(section_);

    const std::vector<FileInsight> selected = insights.selectedFiles(section_);
    const std::int64_t selectedBytes = saturatingSum(selected, &FileInsight::sizeBytes);
    if (duplicates) {
        const std::int64_t selectable = insights.selectableDuplicateCount();
        header.countSummary = duplicateSummaryText(std::ssize(insights.duplicateReviewGroups()),
                                                   insights.duplicateFileCount(), copy);
        header.clears = selectable > 0 && insights.selectedDuplicateCount() == selectable;
        header.toggleTitle =
            header.clears ? copy.text("선택 해제", "Clear")
                          : copy.text("선택 가능한 추가 사본 모두 선택", "Select all selectable extras");
        header.canToggle = selectable > 0 && !busy;
        header.selectedCount = insights.selectedDuplicateCount();
        header.selectionPill =
            copy.selectionSummary(header.selectedCount, copy.byteSizeText(insights.selectedDuplicateBytes()));
    } else {
        const std::size_t selectable = insights.selectableFiles(section_).size();
        header.countSummary = copy.foundAcrossSummary(std::ssize(insights.files(section_)));
        header.clears = selectable > 0 && selected.size() == selectable;
        header.toggleTitle =
            header.clears ? copy.text("선택 해제", "Clear") : copy.text("전체 선택", "Select All");
        header.canToggle = selectable > 0 && !busy;
        header.selectedCount = std::ssize(selected);
        header.selectionPill = copy.selectionSummary(header.selectedCount, copy.byteSizeText(selectedBytes));
    }
    header.toggleSymbol = header.clears ? QStringLiteral("checkmark.circle.fill") : QStringLiteral("circle");

    const bool mayStart = dashboard.isDirectDistribution() || dashboard.hasHomeAccessBookmark();
    header.guidance = insightSectionExplanation(section_, copy);
    header.canScanAgain = mayStart && !busy;
    header.scanAgainHelp = !busy && !mayStart ? copy.text("홈 폴더 접근을 먼저 허용해야 스캔할 수 있습니다.",
                                                          "Grant home folder access before starting a scan.")
                                              : QString();
    header.largeFileCount = copy.foundAcrossSummary(std::ssize(insights.report().largeFiles));
    header.reviewSteps = insightReviewSteps(copy);
    header.selectedSize = copy.byteSizeText(selectedBytes);
    header.selectedCaption = duplicates ? duplicateTrashCountText(std::ssize(selected), copy)
                                        : copy.trashMovePreviewCount(std::ssize(selected));
    header.moveTitle = duplicates
                           ? copy.text("선택한 추가 사본 휴지통으로 이동", "Move selected extras to Trash")
                           : copy.text("선택 항목을 휴지통으로 이동", "Move Selected to Trash");
    header.canMove = !selected.empty() && !busy;
    header.safetyNotes = korvane::safetyNotes(section_, insights.report().isTruncated, copy);
    header_ = std::move(header);
    emit headerChanged();
}

void InsightSectionPresenter::refreshStatus() {
    if (!dashboard_)
        return;
    const MacInsightsViewModel& insights = dashboard_->insights();
    const KorvaneCopy copy = dashboard_->copy();
    const auto& skipped = insights.report().skippedItems;
    Status status;
    status.skippedCount = static_cast<int>(skipped.size());
    status.heldBack = copy.skippedReasonsSentence(skipped);
    status.summary = skippedItemsSafetySummary(skipped, copy.language());
    status.detail = skippedItemsDetail(skipped, 6, copy.language(), insights.activeHomeDirectory());
    status.permissionCount =
        static_cast<int>(StoragePermissionAdvisor::permissionRelatedItems(skipped).size());
    status.permissionGuidance = copy.permissionGuidance(status.permissionCount, false);
    if (status.permissionCount > 0) {
        const auto steps =
            StoragePermissionAdvisor::wizardSteps(StoragePermissionAdvisor::diagnoses(skipped), false);
        status.accessGuidanceSteps =
            accessGuidanceRows(steps, copy.language(), insights.activeHomeDirectory());
    }
    if (insights.noticeMessage()) {
        status.messageKind = QStringLiteral("notice");
        status.messageText = *insights.noticeMessage();
    } else if (insights.errorMessage()) {
        status.messageKind = QStringLiteral("error");
        status.messageText = *insights.errorMessage();
    }
    // Until the next scan or move the message is of the move that finished. The pages only move to the Trash.
    if (const auto& result = insights.lastCleanResult();
        result && !status.messageText.isEmpty() && insights.phase() == MacInsightsViewModel::Phase::finished)
        status.messageCaption =
            copy.cleanupResultSummary(
                std::ssize(result->cleanedItems), std::ssize(result->failedItems),
                CleanupStorageImpactReport::make(
                    {.mode = CleaningMode::moveToTrash, .wasCancelled = result->wasCancelled})) +
            unsavedNote(*dashboard_, copy);
    status_ = std::move(status);
    emit statusChanged();
}

void InsightSectionPresenter::toggleAll() {
    if (!dashboard_ || !header_.canToggle)
        return;
    if (header_.clears)
        dashboard_->insights().deselectAll(section_);
    else
        dashboard_->insights().selectAll(section_);
}

void InsightSectionPresenter::scanAgain() {
    if (dashboard_ && header_.canScanAgain)
        dashboard_->startInsightsScan();
}

void InsightSectionPresenter::beginMoveToTrash() {
    if (dashboard_ && header_.canMove)
        dashboard_->beginInsightClean(section_);
}

} // namespace korvane

#include "KorvaneUI/Views/Evidence/EvidencePresenter.h"

#include "CleanerCore/Cleanup/CleanupProofCard.h"
#include "CleanerCore/Support/Totals.h"
#include "Host/LocalizedText.h"
#include "Host/Text.h"
#include "KorvaneUI/State/Advice/DeveloperCleanupAdvisory.h"
#include "KorvaneUI/State/Cleaner/CleanerViewModel.h"
#include "KorvaneUI/State/Insights/MacInsightsViewModel.h"
#include "KorvaneUI/State/Insights/StorageFlameGraph.h"
#include "KorvaneUI/State/Insights/StorageTrendTimelineTexts.h"
#include "KorvaneUI/State/Stores/CustomScanFolderStore.h"
#include "KorvaneUI/State/Stores/HomeAccessBookmarkStore.h"
#include "KorvaneUI/Views/Cleanup/CandidateListModel.h"
#include "KorvaneUI/Views/Frame/DashboardPresenter.h"
#include "KorvaneUI/Views/Home/MacDashboardHomeMetrics.h"

#include <algorithm>
#include <set>

namespace korvane {
namespace {

constexpr std::size_t shownVerdicts = 3;
constexpr std::size_t shownProjects = 3;
constexpr int shownSkippedItems = 6;

bool isCautionCategory(CleanupCategory category) {
    return category == CleanupCategory::developerToolCaches ||
           category == CleanupCategory::packageManagerCaches || category == CleanupCategory::buildArchives ||
           category == CleanupCategory::customFolder;
}

std::optional<DeveloperCleanupAdvisoryKind> advisoryKind(CleanupCategory category) {
    switch (category) {
    case CleanupCategory::xcodeDerivedData: return DeveloperCleanupAdvisoryKind::xcodeDerivedData;
    case CleanupCategory::simulatorCaches: return DeveloperCleanupAdvisoryKind::simulatorCaches;
    case CleanupCategory::xcodeDeviceSupport: return DeveloperCleanupAdvisoryKind::xcodeDeviceSupport;
    case CleanupCategory::developerToolCaches: return DeveloperCleanupAdvisoryKind::developerToolCaches;
    case CleanupCategory::packageManagerCaches: return DeveloperCleanupAdvisoryKind::packageManagerCaches;
    case CleanupCategory::buildArchives: return DeveloperCleanupAdvisoryKind::buildArchives;
    default: return std::nullopt;
    }
}

// The same test as the proof card's manual-review check.
bool requiresManualReview(const CleanupCandidate& candidate) {
    return candidate.requiresManualReviewBySource || candidate.safety == CleanupSafety::manualReview ||
           isCautionCategory(candidate.category);
}

QVariantMap categoryGuideEntry(CleanupCategory category, AppLanguage language) {
    const KorvaneCopy copy(language);
    QVariantMap entry{{u"category"_qs, QString::fromLatin1(rawValue(category))},
                      {u"title"_qs, copy.categoryTitle(category)},
                      {u"explanation"_qs, copy.categoryExplanation(category)},
                      {u"symbol"_qs, categorySymbol(category)},
                      {u"tint"_qs, isCautionCategory(category) ? u"caution"_qs : u"accent"_qs}};
    if (const auto kind = advisoryKind(category)) {
        const DeveloperCleanupAdvisory advisory = DeveloperCleanupAdvisory::of(*kind, language);
        entry[u"guidanceTitle"_qs] = advisory.title;
        entry[u"guidanceBody"_qs] = QStringList{advisory.summary, advisory.regeneration, advisory.impact,
                                                advisory.prerequisite, advisory.action}
                                        .join(u' ');
        entry[u"guidanceAccessibleName"_qs] = advisory.combinedText();
    }
    return entry;
}

QVariantList segmentsOf(const StorageFlameGraph& graph, const KorvaneCopy& copy) {
    QVariantList segments;
    for (const StorageFlameGraphPlacement& placement : flameGraphPlacements(graph.root.children)) {
        const StorageFlameGraph::Node& node = *placement.node;
        const QString sizeText = copy.byteSizeText(node.bytes);
        segments.append(QVariantMap{
            {u"id"_qs, QString::fromStdString(displayText(node.id))},
            {u"label"_qs, node.isOther ? copy.text("기타 경로", "Other paths")
                                       : QString::fromStdString(nameText(node.name))},
            {u"depth"_qs, node.depth},
            {u"start"_qs, placement.startFraction},
            {u"width"_qs, placement.widthFraction},
            {u"isOther"_qs, node.isOther},
            {u"sizeText"_qs, sizeText},
            {u"accessibleValue"_qs, copy.flameGraphSegmentAccessibilityValue(
                                        sizeText, flameGraphPercent(node.bytes, graph.totalBytes))}});
    }
    return segments;
}

QVariantList tilesOf(const StorageTrendTimeline& timeline, AppLanguage language) {
    const KorvaneCopy copy(language);
    QVariantList tiles;
    for (const StorageTrendTimeline::Point& point : timeline.points) {
        QVariantMap tile{{u"id"_qs, QString::fromStdString(point.id)},
                         {u"title"_qs, trendPointTitle(point, language)},
                         {u"detail"_qs, trendPointDetail(point, language)},
                         {u"subtitle"_qs, trendPointSubtitle(point, language)},
                         {u"symbol"_qs, trendPointSymbol(point)},
                         {u"tint"_qs, trendPointTint(point)}};
        // A page that the program lacks is not offered.
        if (point.action && DashboardPresenter::hasPage(point.action->destination)) {
            const QString page = sectionTitle(point.action->destination, language);
            tile[u"section"_qs] = QString::fromLatin1(rawValue(point.action->destination));
            tile[u"openTitle"_qs] = copy.filledText("{0} 열기", "Open {0}", page);
        }
        tiles.append(tile);
    }
    return tiles;
}

} // namespace

QVariantMap verdictEvidence(const CleanupCandidate& candidate, const HomeLayout& layout,
                            const MacAccessPolicy& access, AppLanguage language, Date now) {
    const KorvaneCopy copy(language);
    const QString sizeText = copy.byteSizeText(candidate.sizeBytes);
    const bool blocked = CleanupProofCard::of(candidate, layout).recommendationState ==
                         CleanupProofRecommendationState::blockedByPolicy;
    const bool manual = requiresManualReview(candidate);

    QString observation;
    if (!candidate.lastModified) {
        observation = MacDashboardHomeMetrics::appendingNoModificationDateNote(sizeText, language);
    } else {
        const QString dateText = QString::fromStdString(
            localizedSkeletonDateText(*candidate.lastModified, copy.locale(), "yMMMd"));
        const double seconds = now - *candidate.lastModified;
        const auto days = std::max<std::int64_t>(static_cast<std::int64_t>(seconds / 86'400), 0);
        observation = MacDashboardHomeMetrics::appendingModificationDateNote(
            sizeText, dateText, MacDashboardHomeMetrics::daysAgoText(days, language), language);
    }

    const std::optional<std::string> volume =
        candidate.resourceIdentity ? candidate.resourceIdentity->volumeName : std::nullopt;
    return {
        {u"id"_qs, QString::fromStdString(candidate.id)},
        {u"path"_qs, QString::fromStdString(candidate.url.text())},
        {u"ruleText"_qs, copy.categoryRationale(candidate.category)},
        {u"observationChip"_qs,
         candidate.lastModified ? copy.text("관측됨", "Observed") : copy.text("기록 없음", "No record")},
        {u"observationKind"_qs, candidate.lastModified ? u"depth"_qs : u"neutral"_qs},
        {u"observationText"_qs, observation},
        {u"safetyChip"_qs, blocked ? copy.text("보류", "Pending") : copy.text("통과", "Passed")},
        {u"safetyKind"_qs, blocked ? u"caution"_qs : u"accent"_qs},
        {u"safetyText"_qs,
         blocked
             ? copy.text("보호 경로 정책에 의해 차단됨", "Blocked by the protected-path policy")
             : copy.text("보호 경로 아님 · 심볼릭 링크는 스캔 중 걸러져 후보에 포함되지 않는다",
                         "Not a protected path · Symbolic links are filtered out during scanning, so none "
                         "reach candidates")},
        {u"conclusionChip"_qs,
         manual ? copy.text("보류", "Pending") : copy.text("자동 선택 가능", "Auto-selectable")},
        {u"conclusionKind"_qs, manual ? u"caution"_qs : u"accent"_qs},
        {u"conclusionText"_qs,
         manual ? copy.text("정책상 수동 확인이 필요해 자동 선택되지 않으며, 직접 확인해야 합니다.",
                            "Policy requires manual review, so it is not auto-selected — check it yourself "
                            "before cleaning.")
                : copy.text("안전 등급과 정책 검사를 모두 통과해 자동 선택 후보에 포함됩니다.",
                            "Passed both the safety grade and policy checks, so it is included as an "
                            "auto-selectable candidate.")},
        {u"volumeText"_qs, volume && !volume->empty()
                               ? QString::fromStdString(displayText(*volume))
                               : copy.text("볼륨 정보를 읽지 못함", "Volume could not be read")},
        {u"accessText"_qs, MacDashboardHomeMetrics::accessScopeText(access, language)}};
}

std::vector<CleanupCategory> categoryGuideCategories(const ScanReport& report) {
    std::set<CleanupCategory> present;
    for (const CleanupCandidate& candidate : report.candidates)
        present.insert(candidate.category);
    std::vector<CleanupCategory> categories;
    for (const CleanupCategory category : allCases<CleanupCategory>())
        if (present.contains(category))
            categories.push_back(category);
    return categories;
}

EvidencePresenter::EvidencePresenter(QObject* parent) : QObject(parent) {}

EvidencePresenter::~EvidencePresenter() = default;

void EvidencePresenter::setDashboard(DashboardPresenter* dashboard) {
    if (dashboard == dashboard_)
        return;
    if (dashboard_)
        disconnect(dashboard_, nullptr, this, nullptr);
    dashboard_ = dashboard;
    if (dashboard_) {
        const auto& dependencies = dashboard_->dependencies();
        const auto refresh = [this] { this->refresh(); };
        for (const auto signal :
             {&DashboardPresenter::languageChanged, &DashboardPresenter::routeChanged,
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
        if (MacInsightsViewModel* insights = dependencies.insightsViewModel.get()) {
            connect(insights, &MacInsightsViewModel::phaseChanged, this, refresh);
            connect(insights, &MacInsightsViewModel::reportChanged, this, refresh);
            connect(insights, &MacInsightsViewModel::auditEntriesChanged, this, refresh);
        }
    }
    refresh();
    emit dashboardChanged();
}

void EvidencePresenter::refresh() {
    if (!dashboard_) {
        state_ = {};
        emit changed();
        return;
    }
    const auto& dependencies = dashboard_->dependencies();
    CleanerViewModel& cleaner = *dependencies.cleanerViewModel;
    const AppLanguage language = dashboard_->appLanguage();
    const KorvaneCopy copy(language);
    const ScanReport& report = cleaner.report();
    const HomeLayout& layout = dependencies.fileManager->layout();
    const Date now = Date::now();

    MacDashboardHomeMetrics metrics{.language = language,
                                    .diskSnapshot = dashboard_->diskSnapshot(),
                                    .accessPolicy = dashboard_->accessPolicy(),
                                    .report = report,
                                    .cleanerAuditEntries = cleaner.audit().auditEntries(),
                                    .now = now};
    if (const MacInsightsViewModel* insights = dependencies.insightsViewModel.get()) {
        metrics.insightReport = insights->report();
        metrics.insightAuditEntries = insights->auditEntries();
    }

    State state;
    state.busy = cleaner.isBusy();
    for (std::size_t index = 0; index < std::min(shownVerdicts, report.candidates.size()); ++index)
        state.verdictEntries.append(
            verdictEvidence(report.candidates[index], layout, metrics.accessPolicy, language, now));

    const StorageFlameGraph graph = StorageFlameGraph::make(report, layout.home, StorageFlameGraph::Limits{});
    if (!graph.nodes.empty()) {
        state.flameGraphSummary =
            copy.currentCandidatesSummary(copy.byteSizeText(graph.totalBytes), graph.root.candidateCount);
        state.flameGraphRows = static_cast<int>(graph.levels.size());
        state.flameGraphSegments = segmentsOf(graph, copy);
        state.flameGraphOverflow = graph.hasOverflow;
    }

    state.timelineTiles = tilesOf(metrics.storageTrendTimeline(), language);

    const auto opportunities = metrics.developerProjectOpportunities();
    state.projectSizeText =
        copy.byteSizeText(saturatingSum(opportunities, &DeveloperProjectAdvisoryOpportunity::sizeBytes));
    state.projectCountText =
        QString::number(DeveloperProjectAdvisoryOpportunity::projectCount(opportunities));
    state.projectOlderText =
        QString::number(DeveloperProjectAdvisoryOpportunity::staleOrInactiveCount(opportunities));
    for (std::size_t index = 0; index < std::min(shownProjects, opportunities.size()); ++index) {
        const DeveloperProjectAdvisoryOpportunity& opportunity = opportunities[index];
        const bool uncertain = opportunity.artifact == DeveloperProjectArtifact::genericBuildFolder ||
                               opportunity.artifact == DeveloperProjectArtifact::genericDistributionFolder ||
                               opportunity.artifact == DeveloperProjectArtifact::genericTargetFolder;
        state.projectRows.append(
            QVariantMap{{u"id"_qs, QString::fromStdString(opportunity.id)},
                        {u"title"_qs, title(opportunity.artifact, language)},
                        {u"sizeText"_qs, copy.byteSizeText(opportunity.sizeBytes)},
                        {u"path"_qs, QString::fromStdString(opportunity.projectPath.text())},
                        {u"activityText"_qs, opportunity.activityGuidance(language)},
                        {u"guidanceText"_qs, guidance(opportunity.artifact, language)},
                        {u"uncertain"_qs, uncertain}});
    }
    state.projectEmptyMessage =
        dependencies.customFolderStore->folders().empty()
            ? copy.text("설정에서 프로젝트 폴더를 추가한 뒤 수동 스캔하면 로컬 빌드/캐시 항목을 보여줍니다.",
                        "Add a project folder in Settings, then run a manual scan to show project-local "
                        "artifact guidance.")
            : copy.text("추가한 폴더를 수동 스캔하면 프로젝트 안의 로컬 빌드/캐시 항목을 보여줍니다.",
                        "Run a manual scan for the added folder to show project-local artifact guidance.");

    for (const CleanupCategory category : categoryGuideCategories(report))
        state.categoryGuide.append(categoryGuideEntry(category, language));
    state.skippedCount = static_cast<int>(report.skippedItems.size());
    state.skippedSentence = copy.skippedReasonsSentence(report.skippedItems);
    state.skippedSummary = dashboard_->skippedItemsSafetySummary();
    state.skippedDetail = dashboard_->skippedItemsDetail(shownSkippedItems);
    state.canExportCleanupScan = dashboard_->canExportCleanupScan();
    state.canExportInsightReport = dashboard_->canExportInsightReport();

    state_ = std::move(state);
    emit changed();
}

const CleanupCandidate* EvidencePresenter::candidate(const QString& id) const {
    if (!dashboard_)
        return nullptr;
    const auto& candidates = dashboard_->dependencies().cleanerViewModel->report().candidates;
    const std::string wanted = id.toStdString();
    const auto found = std::ranges::find(candidates, wanted, &CleanupCandidate::id);
    return found == candidates.end() ? nullptr : &*found;
}

void EvidencePresenter::selectInCleanupList(const QString& id) {
    if (!dashboard_ || state_.busy)
        return;
    if (const CleanupCandidate* found = candidate(id))
        dashboard_->dependencies().cleanerViewModel->selection().setCandidate(*found, true);
    dashboard_->select(MacDashboardSection::cleanup);
}

void EvidencePresenter::hide(const QString& id) {
    if (!dashboard_ || state_.busy)
        return;
    // The report is replaced while the candidate is ignored.
    if (const CleanupCandidate* found = candidate(id)) {
        const CleanupCandidate copy = *found;
        dashboard_->dependencies().cleanerViewModel->ignoreCandidates(copy);
    }
}

void EvidencePresenter::reveal(const QString& id) {
    if (!dashboard_)
        return;
    if (const CleanupCandidate* found = candidate(id))
        dashboard_->revealInFinder(found->url);
}

void EvidencePresenter::open(const QString& section) {
    if (dashboard_)
        dashboard_->select(section);
}

void EvidencePresenter::exportCleanupScan(const QString& format, bool redacted) {
    if (dashboard_)
        dashboard_->exportCleanupScanResult(format, redacted);
}

void EvidencePresenter::exportInsightReport(const QString& format, bool redacted) {
    if (dashboard_)
        dashboard_->exportInsightReport(format, redacted);
}

} // namespace korvane

#include "KorvaneUI/Views/Cleanup/CleanupPresenter.h"

#include "Host/FileManager.h"
#include "KorvaneUI/Copy/KorvaneCopy.h"
#include "KorvaneUI/State/Cleaner/CleanerViewModel.h"
#include "KorvaneUI/Views/Frame/DashboardPresenter.h"
#include "KorvaneUI/Views/Outcome/CleanupSuccessPresenter.h"

#include <cmath>

namespace korvane {

struct CleanupPresenter::Parts {
    std::shared_ptr<CleanerViewModel> viewModel;
    CandidateListModel candidates;
    CleanupDetailPresenter detail;
};

int percentOf(double fraction) {
    if (!(fraction > 0))
        return 0;
    return static_cast<int>(std::lround(std::min(fraction, 1.0) * 100));
}

CleanupPresenter::CleanupPresenter(QObject* parent) : QObject(parent) {}

CleanupPresenter::~CleanupPresenter() = default;

void CleanupPresenter::setDashboard(DashboardPresenter* dashboard) {
    if (dashboard == dashboard_)
        return;
    parts_.reset();
    if (dashboard_)
        disconnect(dashboard_, nullptr, this, nullptr);
    dashboard_ = dashboard;
    if (dashboard_) {
        const auto& dependencies = dashboard_->dependencies();
        auto viewModel = dependencies.cleanerViewModel;
        DashboardPresenter* board = dashboard_;
        parts_.reset(new Parts{
            .viewModel = viewModel,
            .candidates = {*viewModel, dependencies.fileManager->layout(),
                           [board] { return board->appLanguage(); },
                           [board] { return board->effectiveDark(); }},
            .detail = {*viewModel, *dashboard_},
        });

        CleanerViewModel& model = *viewModel;
        connect(&model, &CleanerViewModel::phaseChanged, this, &CleanupPresenter::refreshState);
        connect(&model, &CleanerViewModel::phaseChanged, &parts_->candidates,
                &CandidateListModel::refreshEnabledState);
        connect(&model, &CleanerViewModel::scanProgressChanged, this, &CleanupPresenter::progressChanged);
        connect(&model, &CleanerViewModel::ignoredItemsChanged, this, &CleanupPresenter::refreshHeader);
        connect(&model.list(), &CandidateList::reportChanged, this, &CleanupPresenter::refreshState);
        connect(&parts_->candidates, &CandidateListModel::rowsRebuilt, this,
                &CleanupPresenter::refreshHeader);
        connect(&parts_->candidates, &CandidateListModel::rowsRebuilt, this,
                &CleanupPresenter::filtersChanged);
        connect(&model.selection(), &CandidateSelection::changed, this, &CleanupPresenter::refreshHeader);
        connect(dashboard_, &DashboardPresenter::languageChanged, this, [this] {
            parts_->candidates.reword();
            emit progressChanged();
        });
        connect(dashboard_, &DashboardPresenter::appearanceChanged, &parts_->candidates,
                &CandidateListModel::recolor);
    }
    emit dashboardChanged();
    refreshState();
    refreshHeader();
    emit filtersChanged();
    emit progressChanged();
}

CandidateListModel* CleanupPresenter::candidates() const {
    return parts_ ? &parts_->candidates : nullptr;
}
CleanupDetailPresenter* CleanupPresenter::detail() const {
    return parts_ ? &parts_->detail : nullptr;
}

AppLanguage CleanupPresenter::language() const {
    return dashboard_ ? dashboard_->appLanguage() : AppLanguage::english;
}

bool CleanupPresenter::busy() const {
    return parts_ && parts_->viewModel->isBusy();
}

void CleanupPresenter::refreshState() {
    // The states before and after a scan with nothing to review belong to the router.
    QString state = QStringLiteral("review");
    if (parts_) {
        switch (parts_->viewModel->phase()) {
        case CleanerViewModel::Phase::scanning: state = QStringLiteral("scanning"); break;
        case CleanerViewModel::Phase::cleaning:
        case CleanerViewModel::Phase::restoring: state = QStringLiteral("operation"); break;
        default: break;
        }
    }
    pageState_ = state;
    emit stateChanged();
    emit headerChanged();
}

void CleanupPresenter::refreshHeader() {
    Header header;
    if (parts_) {
        const CleanerViewModel& model = *parts_->viewModel;
        const CandidateSelection& selection = parts_->viewModel->selection();
        const KorvaneCopy copy(language());
        const auto& sections = parts_->candidates.sections();

        std::vector<const CleanupCandidate*> visible;
        for (const auto& section : sections)
            visible.insert(visible.end(), section.candidates.begin(), section.candidates.end());
        std::int64_t totalBytes = 0;
        for (const CleanupCandidate& candidate : model.report().candidates)
            totalBytes += std::max<std::int64_t>(candidate.sizeBytes, 0);

        header.hasVisible = !visible.empty();
        header.subtitle = copy.dotJoined(copy.visibleItemSummary(parts_->candidates.candidateCount(),
                                                                 std::ssize(model.report().candidates)),
                                         copy.byteSizeText(totalBytes));
        header.ignoredCount = static_cast<int>(model.ignoredCandidateCount());
        header.ignoredBadge = copy.hiddenItemCount(model.ignoredCandidateCount());
        header.hiddenSelected = static_cast<int>(selection.hiddenSelectedCount(sections));
        header.hiddenNote = copy.hiddenSelectionNote(header.hiddenSelected);
        header.hasSelection = selection.selectedCount() > 0;
        header.selectionPill = copy.selectionSummary(
            selection.selectedCount(), copy.byteSizeText(selection.selectedBytes()), header.hiddenSelected);
        const SectionSelectionState state = selection.selectionState(visible);
        header.visibleState = state == SectionSelectionState::all    ? u"all"_qs
                              : state == SectionSelectionState::some ? u"some"_qs
                                                                     : u"none"_qs;
        header.visibleToggleTitle =
            state == SectionSelectionState::all ? copy.clearVisibleTitle() : copy.selectVisibleTitle();
        header.visibleToggleSymbol = state == SectionSelectionState::all    ? u"checkmark.circle.fill"_qs
                                     : state == SectionSelectionState::some ? u"minus.circle.fill"_qs
                                                                            : u"circle"_qs;
        header.visibleToggleStatus = copy.visibleSelectionStateDescription(
            state == SectionSelectionState::some, state == SectionSelectionState::all);
    }
    header_ = std::move(header);
    emit headerChanged();
}

bool CleanupPresenter::filtersEnabled() const {
    return parts_ && !parts_->viewModel->report().candidates.empty() && !busy();
}

QString CleanupPresenter::searchText() const {
    return parts_ ? parts_->viewModel->list().candidateSearchText() : QString();
}

void CleanupPresenter::setSearchText(const QString& text) {
    if (parts_ && filtersEnabled())
        parts_->viewModel->list().setCandidateSearchText(text);
}

QVariantList CleanupPresenter::categoryOptions() const {
    const KorvaneCopy copy(language());
    QVariantList options{QVariantMap{{QStringLiteral("title"), copy.allCategoriesTitle()}}};
    if (parts_) {
        for (const CleanupCategory category : parts_->viewModel->list().availableCategoryFilters())
            options.append(QVariantMap{{QStringLiteral("title"), copy.categoryTitle(category)}});
    }
    return options;
}

int CleanupPresenter::categoryIndex() const {
    if (!parts_)
        return 0;
    const CandidateList& list = parts_->viewModel->list();
    const auto filter = list.candidateCategoryFilter();
    const auto& available = list.availableCategoryFilters();
    const auto found = filter ? std::ranges::find(available, *filter) : available.end();
    return found == available.end() ? 0 : static_cast<int>(found - available.begin()) + 1;
}

void CleanupPresenter::setCategoryIndex(int index) {
    if (!parts_ || !filtersEnabled())
        return;
    CandidateList& list = parts_->viewModel->list();
    const auto& available = list.availableCategoryFilters();
    if (index < 0 || index > std::ssize(available))
        return;
    list.setCandidateCategoryFilter(
        index == 0 ? std::nullopt : std::optional(available[static_cast<std::size_t>(index - 1)]));
}

QVariantList CleanupPresenter::safetyOptions() const {
    const KorvaneCopy copy(language());
    QVariantList options{QVariantMap{{QStringLiteral("title"), copy.allSafetyLevelsTitle()}}};
    if (parts_) {
        for (const CleanupSafety safety : parts_->viewModel->list().availableSafetyFilters())
            options.append(QVariantMap{{QStringLiteral("title"), copy.safetyTitle(safety)}});
    }
    return options;
}

int CleanupPresenter::safetyIndex() const {
    if (!parts_)
        return 0;
    const CandidateList& list = parts_->viewModel->list();
    const auto filter = list.candidateSafetyFilter();
    const auto& available = list.availableSafetyFilters();
    const auto found = filter ? std::ranges::find(available, *filter) : available.end();
    return found == available.end() ? 0 : static_cast<int>(found - available.begin()) + 1;
}

void CleanupPresenter::setSafetyIndex(int index) {
    if (!parts_ || !filtersEnabled())
        return;
    CandidateList& list = parts_->viewModel->list();
    const auto& available = list.availableSafetyFilters();
    if (index < 0 || index > std::ssize(available))
        return;
    list.setCandidateSafetyFilter(index == 0 ? std::nullopt
                                             : std::optional(available[static_cast<std::size_t>(index - 1)]));
}

QVariantList CleanupPresenter::groupingOptions() const {
    QVariantList options;
    for (const CandidateListGroupingMode mode : allCases<CandidateListGroupingMode>())
        options.append(QVariantMap{{QStringLiteral("title"), groupingModeTitle(mode, language())}});
    return options;
}

int CleanupPresenter::groupingIndex() const {
    return parts_ ? static_cast<int>(parts_->viewModel->list().candidateGroupingMode()) : 0;
}

void CleanupPresenter::setGroupingIndex(int index) {
    const auto modes = allCases<CandidateListGroupingMode>();
    if (!parts_ || !filtersEnabled() || index < 0 || index >= std::ssize(modes))
        return;
    parts_->viewModel->list().setCandidateGroupingMode(modes[static_cast<std::size_t>(index)]);
}

QString CleanupPresenter::progressTitle() const {
    const KorvaneCopy copy(language());
    if (!parts_)
        return copy.scanningDefaultLocationsText();
    switch (parts_->viewModel->phase()) {
    case CleanerViewModel::Phase::cleaning: return copy.movingToTrashText();
    case CleanerViewModel::Phase::restoring: return copy.restoringFromTrashText();
    default: return copy.scanningDefaultLocationsText();
    }
}

double CleanupPresenter::progressFraction() const {
    return parts_ ? std::clamp(parts_->viewModel->scanProgress().fractionCompleted, 0.0, 1.0) : 0.0;
}

QString CleanupPresenter::progressPercentText() const {
    return QString::number(percentOf(progressFraction())) + u'%';
}

QString CleanupPresenter::progressPath() const {
    const KorvaneCopy copy(language());
    if (!parts_ || !parts_->viewModel->scanProgress().currentURL)
        return copy.preparingScanText();
    return abbreviatedPath(*parts_->viewModel->scanProgress().currentURL,
                           dashboard_->dependencies().fileManager->layout().home);
}

QVariantList CleanupPresenter::progressCounters() const {
    const KorvaneCopy copy(language());
    StorageScanProgress progress;
    if (parts_)
        progress = parts_->viewModel->scanProgress();
    const auto counter = [](const QString& label, std::int64_t value) {
        return QVariantMap{{QStringLiteral("label"), label},
                           {QStringLiteral("value"), QString::number(value)}};
    };
    return {counter(copy.text("스캔 항목", "Scanned"), progress.completedItems),
            counter(copy.text("찾은 항목", "Candidates"), progress.foundCandidates),
            counter(copy.text("건너뜀", "Skipped"), progress.skippedItems)};
}

void CleanupPresenter::startCleanupScan() {
    if (dashboard_ && !busy())
        dashboard_->startCleanupScan();
}

void CleanupPresenter::cancelOperation() {
    if (dashboard_)
        dashboard_->cancelCleanerOperation();
}

void CleanupPresenter::toggleVisibleSelection() {
    if (!parts_ || busy())
        return;
    std::vector<const CleanupCandidate*> visible;
    for (const auto& section : parts_->candidates.sections())
        visible.insert(visible.end(), section.candidates.begin(), section.candidates.end());
    if (visible.empty())
        return;
    CandidateSelection& selection = parts_->viewModel->selection();
    selection.setCandidates(visible, selection.selectionState(visible) != SectionSelectionState::all);
}

void CleanupPresenter::deselectHiddenCandidates() {
    if (parts_ && !busy())
        parts_->viewModel->selection().deselectHiddenCandidates(language());
}

void CleanupPresenter::resetCandidateFilters() {
    if (parts_)
        parts_->viewModel->list().clearCandidateFilters();
}

void CleanupPresenter::openIgnoreList() {
    if (dashboard_)
        dashboard_->openIgnoreList();
}

void CleanupPresenter::beginMoveSelectedToTrash() {
    if (dashboard_)
        dashboard_->beginMoveSelectedToTrash();
}

void CleanupPresenter::revealInFinder(int row) {
    const CleanupCandidate* candidate = parts_ ? parts_->candidates.candidateAt(row) : nullptr;
    if (candidate)
        dashboard_->revealInFinder(candidate->url);
}

} // namespace korvane

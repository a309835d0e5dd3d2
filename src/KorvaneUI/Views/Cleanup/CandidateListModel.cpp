#include "KorvaneUI/Views/Cleanup/CandidateListModel.h"

#include "CleanerCore/Cleanup/CleanupProofCard.h"
#include "KorvaneUI/Copy/KorvaneCopy.h"
#include "KorvaneUI/Design/KorvaneDesign.h"
#include "KorvaneUI/State/Advice/DeveloperCleanupAdvisory.h"
#include "KorvaneUI/State/Cleaner/CleanerViewModel.h"
#include "KorvaneUI/State/Stores/CleanupIgnoreDuration.h"
#include "KorvaneUI/Views/Frame/DashboardPresenter.h"

#include <algorithm>

namespace korvane {

struct CandidateListModel::Texts {
    QString name, parentPath, categoryName, safetyName, sizeText;
    std::optional<QString> appContext;
    QString trustExplanation, proofSummary;
    QStringList proofLines;
    QString proofAccessibleName;
    std::optional<DeveloperCleanupAdvisory> advisory;
    QString reason, action, accessibleLabel;
    QVariantList ignoreChoices;
};

namespace {

constexpr int noState = -1;

int stateValue(SectionSelectionState state) {
    return static_cast<int>(state);
}

QString stateName(SectionSelectionState state) {
    switch (state) {
    case SectionSelectionState::none: return QStringLiteral("none");
    case SectionSelectionState::some: return QStringLiteral("some");
    case SectionSelectionState::all: return QStringLiteral("all");
    }
    Q_UNREACHABLE();
}

QColor withAlpha(QColor color, double alpha) {
    color.setAlphaF(static_cast<float>(alpha));
    return color;
}

} // namespace

QString categorySymbol(CleanupCategory category) {
    switch (category) {
    case CleanupCategory::userCaches:
    case CleanupCategory::appSandboxCaches:
    case CleanupCategory::appContainerCaches:
    case CleanupCategory::groupContainerCaches: return QStringLiteral("shippingbox.fill");
    case CleanupCategory::userLogs: return QStringLiteral("doc.text.fill");
    case CleanupCategory::xcodeDerivedData:
    case CleanupCategory::xcodeDeviceSupport:
    case CleanupCategory::developerToolCaches:
    case CleanupCategory::buildArchives: return QStringLiteral("hammer.fill");
    case CleanupCategory::simulatorCaches: return QStringLiteral("iphone.gen3");
    case CleanupCategory::packageManagerCaches: return QStringLiteral("shippingbox.and.arrow.backward.fill");
    case CleanupCategory::temporaryFiles: return QStringLiteral("clock.fill");
    case CleanupCategory::customFolder: return QStringLiteral("folder.fill");
    }
    Q_UNREACHABLE();
}

QColor categoryColor(CleanupCategory category, bool dark) {
    const Palette& palette = Palette::forScheme(dark);
    switch (category) {
    case CleanupCategory::userCaches:
    case CleanupCategory::simulatorCaches:
    case CleanupCategory::appSandboxCaches: return palette.accent;
    case CleanupCategory::appContainerCaches:
    case CleanupCategory::groupContainerCaches: return withAlpha(palette.accent, 0.85);
    case CleanupCategory::userLogs: return palette.ink3;
    case CleanupCategory::xcodeDerivedData:
    case CleanupCategory::xcodeDeviceSupport:
    case CleanupCategory::developerToolCaches:
    case CleanupCategory::packageManagerCaches:
    case CleanupCategory::buildArchives:
    case CleanupCategory::temporaryFiles: return palette.caution;
    case CleanupCategory::customFolder: return palette.safe;
    }
    Q_UNREACHABLE();
}

CandidateListModel::CandidateListModel(CleanerViewModel& viewModel, HomeLayout layout,
                                       LanguageSource language, DarkSource dark, QObject* parent)
    : QAbstractListModel(parent), viewModel_(viewModel), layout_(std::move(layout)),
      language_(std::move(language)), dark_(std::move(dark)) {
    connect(&viewModel_.list(), &CandidateList::reportChanged, this, &CandidateListModel::rebuild);
    connect(&viewModel_.list(), &CandidateList::criteriaChanged, this, &CandidateListModel::rebuild);
    connect(&viewModel_.selection(), &CandidateSelection::changed, this,
            &CandidateListModel::followSelection);
    connect(this, &CandidateListModel::rowsRebuilt, this, &CandidateListModel::openDetailsChanged);
    rebuild();
}

bool CandidateListModel::hasOpenDetails() const {
    return !expandedIDs_.empty() && std::ranges::any_of(rows_, [this](const Row& row) {
        return row.candidate && expandedIDs_.contains(row.candidate->id);
    });
}

int CandidateListModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(rows_.size());
}

QHash<int, QByteArray> CandidateListModel::roleNames() const {
    return {
        {KindRole, "kind"},
        {SectionTitleRole, "sectionTitle"},
        {SectionSummaryRole, "sectionSummary"},
        {SectionStateRole, "sectionState"},
        {SectionToggleNameRole, "sectionToggleName"},
        {SectionStateNameRole, "sectionStateName"},
        {NameRole, "name"},
        {ParentPathRole, "parentPath"},
        {CategoryIconRole, "categoryIcon"},
        {CategoryNameRole, "categoryName"},
        {CategoryColorRole, "categoryColor"},
        {SafetyNameRole, "safetyName"},
        {ShowsBadgeRole, "showsBadge"},
        {SafetyRoleRole, "safetyRole"},
        {AppContextRole, "appContext"},
        {HasAppContextRole, "hasAppContext"},
        {SizeTextRole, "sizeText"},
        {SelectedRole, "selected"},
        {ExpandedRole, "expanded"},
        {AccessibleLabelRole, "accessibleLabel"},
        {AccessibleHintRole, "accessibleHint"},
        {DetailsTitleRole, "detailsTitle"},
        {TrustExplanationRole, "trustExplanation"},
        {ProofTitleRole, "proofTitle"},
        {ProofSummaryRole, "proofSummary"},
        {ProofLinesRole, "proofLines"},
        {ProofNoteRole, "proofNote"},
        {ProofAccessibleNameRole, "proofAccessibleName"},
        {HasAdvisoryRole, "hasAdvisory"},
        {AdvisorySectionTitleRole, "advisorySectionTitle"},
        {AdvisoryTitleRole, "advisoryTitle"},
        {AdvisoryLinesRole, "advisoryLines"},
        {AdvisoryAccessibleNameRole, "advisoryAccessibleName"},
        {ReasonRole, "reason"},
        {ActionRole, "action"},
        {RevealTitleRole, "revealTitle"},
        {IgnoreTitleRole, "ignoreTitle"},
        {IgnoreChoicesRole, "ignoreChoices"},
    };
}

const CleanupCandidate* CandidateListModel::candidateAt(int row) const {
    return row >= 0 && row < std::ssize(rows_) ? rows_[static_cast<std::size_t>(row)].candidate : nullptr;
}

int CandidateListModel::rowOf(std::string_view candidateID) const {
    const auto found = std::ranges::find_if(
        rows_, [&](const Row& row) { return row.candidate && row.candidate->id == candidateID; });
    return found == rows_.end() ? -1 : static_cast<int>(found - rows_.begin());
}

std::vector<CandidateListModel::Row>
CandidateListModel::rowsOf(const std::vector<CandidateListSection>& sections) const {
    const bool withHeaders = viewModel_.list().candidateGroupingMode() != CandidateListGroupingMode::flat;
    std::vector<Row> rows;
    for (std::size_t section = 0; section < sections.size(); ++section) {
        if (withHeaders)
            rows.push_back({section, nullptr});
        for (const CleanupCandidate* candidate : sections[section].candidates)
            rows.push_back({section, candidate});
    }
    return rows;
}

std::string CandidateListModel::keyOf(const Row& row,
                                      const std::vector<CandidateListSection>& sections) const {
    return row.candidate ? "c:" + row.candidate->id : "s:" + sections[row.section].id;
}

void CandidateListModel::rebuild() {
    std::vector<CandidateListSection> sections = viewModel_.list().candidateSections(language_());
    std::vector<Row> rows = rowsOf(sections);

    // What was taken out of the list (cleaned, snoozed) leaves the other rows where they stood.
    std::vector<std::string> oldKeys;
    oldKeys.reserve(rows_.size());
    for (const Row& row : rows_)
        oldKeys.push_back(keyOf(row, sections_));
    std::vector<bool> kept(rows_.size());
    std::size_t next = 0;
    bool isSubsequence = !rows_.empty();
    for (const Row& row : rows) {
        const std::string key = keyOf(row, sections);
        while (next < oldKeys.size() && oldKeys[next] != key)
            ++next;
        if (next == oldKeys.size()) {
            isSubsequence = false;
            break;
        }
        kept[next++] = true;
    }

    candidateCount_ =
        static_cast<int>(std::ranges::count_if(rows, [](const Row& row) { return row.candidate; }));
    if (!isSubsequence) {
        beginResetModel();
        sections_ = std::move(sections);
        rows_ = std::move(rows);
        texts_.assign(rows_.size(), nullptr);
        shownSelected_ = selectedFlags();
        endResetModel();
    } else {
        for (std::size_t end = kept.size(); end > 0;) {
            if (kept[end - 1]) {
                --end;
                continue;
            }
            std::size_t begin = end - 1;
            while (begin > 0 && !kept[begin - 1])
                --begin;
            beginRemoveRows({}, static_cast<int>(begin), static_cast<int>(end - 1));
            const auto from = static_cast<std::ptrdiff_t>(begin);
            const auto to = static_cast<std::ptrdiff_t>(end);
            rows_.erase(rows_.begin() + from, rows_.begin() + to);
            texts_.erase(texts_.begin() + from, texts_.begin() + to);
            shownSelected_.erase(shownSelected_.begin() + 2 * from, shownSelected_.begin() + 2 * to);
            endRemoveRows();
            end = begin;
        }
        sections_ = std::move(sections);
        rows_ = std::move(rows);
        texts_.assign(rows_.size(), nullptr);
        shownSelected_ = selectedFlags();
        if (!rows_.empty())
            emit dataChanged(index(0), index(static_cast<int>(rows_.size()) - 1));
    }
    emit rowsRebuilt();
}

std::vector<bool> CandidateListModel::selectedFlags() const {
    const CandidateSelection& selection = viewModel_.selection();
    std::vector<bool> flags;
    flags.reserve(rows_.size() * 2);
    for (const Row& row : rows_) {
        if (row.candidate) {
            flags.push_back(selection.isSelected(*row.candidate));
            flags.push_back(false);
        } else {
            const int state = stateValue(selection.selectionState(sections_[row.section].candidates));
            flags.push_back(state & 1);
            flags.push_back(state & 2);
        }
    }
    return flags;
}

void CandidateListModel::followSelection() {
    std::vector<bool> flags = selectedFlags();
    const auto differs = [&](std::size_t row) {
        return flags[2 * row] != shownSelected_[2 * row] || flags[2 * row + 1] != shownSelected_[2 * row + 1];
    };
    std::vector<std::pair<int, int>> ranges;
    for (std::size_t row = 0; row < rows_.size();) {
        if (!differs(row)) {
            ++row;
            continue;
        }
        std::size_t end = row + 1;
        while (end < rows_.size() && differs(end))
            ++end;
        ranges.emplace_back(static_cast<int>(row), static_cast<int>(end) - 1);
        row = end;
    }
    shownSelected_ = std::move(flags);
    const QList<int> roles{SelectedRole,     AccessibleLabelRole,  AccessibleHintRole,
                           SectionStateRole, SectionStateNameRole, SectionToggleNameRole};
    for (const auto& [first, last] : ranges)
        emit dataChanged(index(first), index(last), roles);
}

const CandidateListModel::Texts& CandidateListModel::textsOf(int index) const {
    auto& cached = texts_[static_cast<std::size_t>(index)];
    if (cached)
        return *cached;

    const CleanupCandidate& candidate = *rows_[static_cast<std::size_t>(index)].candidate;
    const AppLanguage language = language_();
    const KorvaneCopy copy(language);
    auto texts = std::make_shared<Texts>();
    texts->name = QString::fromStdString(candidate.displayName);
    texts->parentPath = abbreviatedPath(candidate.url.parent(), layout_.home);
    texts->categoryName = copy.categoryTitle(candidate.category);
    texts->safetyName = copy.safetyTitle(candidate.safety);
    texts->sizeText = copy.byteSizeText(candidate.sizeBytes);
    texts->appContext = copy.appCacheContextDetail(candidate.appCacheContext);
    texts->advisory = DeveloperCleanupAdvisory::advisory(candidate.category, candidate.url.path(), language);
    const std::optional<QString> guidance =
        texts->advisory ? std::optional(texts->advisory->combinedText()) : std::nullopt;
    texts->trustExplanation = copy.reviewBasis(texts->safetyName, texts->categoryName, texts->parentPath,
                                               texts->sizeText, texts->appContext, guidance);

    const CleanupProofCard card = CleanupProofCard::of(candidate, layout_);
    texts->proofSummary = copy.proofCardSummary(card.recommendationState);
    for (const CleanupProofCheck& check : card.checks)
        texts->proofLines.append(copy.proofCheckLine(check));
    texts->proofAccessibleName = (QStringList{copy.proofCardTitle(), texts->proofSummary} +
                                  texts->proofLines + QStringList{copy.proofCardRevalidationNote()})
                                     .join(' ');

    texts->reason = copy.categoryRationale(candidate.category);
    texts->action = copy.categoryNextStep(candidate.category);
    texts->accessibleLabel = copy.candidateAccessibilityLabel(
        texts->name, texts->safetyName, texts->parentPath, texts->categoryName, texts->sizeText,
        texts->reason, texts->action, texts->appContext, guidance);
    for (const CleanupIgnoreDuration duration : availableIgnoreDurations(candidate)) {
        texts->ignoreChoices.append(QVariantMap{
            {QStringLiteral("id"), QString::fromLatin1(rawValue(duration))},
            {QStringLiteral("title"), ignoreDurationTitle(duration, language)},
            {QStringLiteral("symbol"),
             duration == CleanupIgnoreDuration::untilShownAgain ? u"eye.slash"_qs : u"clock"_qs},
        });
    }
    cached = std::move(texts);
    return *cached;
}

QVariant CandidateListModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= std::ssize(rows_))
        return {};
    const Row& row = rows_[static_cast<std::size_t>(index.row())];
    if (role == KindRole)
        return row.candidate ? u"candidate"_qs : u"section"_qs;
    return row.candidate ? candidateData(index.row(), row, role) : sectionData(row, role);
}

QVariant CandidateListModel::sectionData(const Row& row, int role) const {
    const CandidateListSection& section = sections_[row.section];
    const KorvaneCopy copy(language_());
    const SectionSelectionState state = viewModel_.selection().selectionState(section.candidates);
    switch (role) {
    case SectionTitleRole: return section.title;
    case SectionSummaryRole: return copy.foundAcrossSummary(std::ssize(section.candidates));
    case SectionStateRole: return stateName(state);
    case SectionToggleNameRole:
        return copy.selectAllInSection(section.title, state == SectionSelectionState::all);
    case SectionStateNameRole:
        return copy.sectionSelectionStateTitle(state == SectionSelectionState::some,
                                               state == SectionSelectionState::all);
    default: return {};
    }
}

QVariant CandidateListModel::candidateData(int index, const Row& row, int role) const {
    const CleanupCandidate& candidate = *row.candidate;
    const bool selected = shownSelected_[2 * static_cast<std::size_t>(index)];
    const KorvaneCopy copy(language_());
    switch (role) {
    case SelectedRole: return selected;
    case ExpandedRole: return expandedIDs_.contains(candidate.id);
    case CategoryIconRole: return categorySymbol(candidate.category);
    case CategoryColorRole: return categoryColor(candidate.category, dark_());
    case ShowsBadgeRole: return candidate.safety != CleanupSafety::safe;
    case SafetyRoleRole: return candidate.safety == CleanupSafety::safe ? u"accent"_qs : u"caution"_qs;
    case DetailsTitleRole: return copy.text("왜 표시됐나요?", "Why is this listed?");
    case ProofTitleRole: return copy.proofCardTitle();
    case ProofNoteRole: return copy.proofCardRevalidationNote();
    case AdvisorySectionTitleRole: return copy.text("개발자 정리 안내", "Developer cleanup guidance");
    case RevealTitleRole: return copy.showInFinderTitle();
    case IgnoreTitleRole: return copy.text("숨기기", "Snooze/Hide Candidate");
    case AccessibleHintRole:
        return selected ? copy.text("이 정리 후보 선택을 해제합니다.", "Deselect this cleanup candidate.")
                        : copy.text("이 정리 후보를 선택합니다.", "Select this cleanup candidate.");
    default: break;
    }

    const Texts& texts = textsOf(index);
    switch (role) {
    case NameRole: return texts.name;
    case ParentPathRole: return texts.parentPath;
    case CategoryNameRole: return texts.categoryName;
    case SafetyNameRole: return texts.safetyName;
    case AppContextRole: return texts.appContext.value_or(QString());
    case HasAppContextRole: return texts.appContext.has_value();
    case SizeTextRole: return texts.sizeText;
    case AccessibleLabelRole:
        // A selected row says so through its state; an unselected one in words.
        return selected ? texts.accessibleLabel
                        : texts.accessibleLabel + QStringLiteral(", ") + copy.selectionStatus(false);
    case TrustExplanationRole: return texts.trustExplanation;
    case ProofSummaryRole: return texts.proofSummary;
    case ProofLinesRole: return texts.proofLines;
    case ProofAccessibleNameRole: return texts.proofAccessibleName;
    case HasAdvisoryRole: return texts.advisory.has_value();
    case AdvisoryTitleRole: return texts.advisory ? texts.advisory->title : QString();
    case AdvisoryLinesRole:
        return texts.advisory
                   ? QStringList{texts.advisory->summary, texts.advisory->regeneration,
                                 texts.advisory->impact, texts.advisory->prerequisite, texts.advisory->action}
                   : QStringList();
    case AdvisoryAccessibleNameRole: return texts.advisory ? texts.advisory->combinedText() : QString();
    case ReasonRole: return texts.reason;
    case ActionRole: return texts.action;
    case IgnoreChoicesRole: return texts.ignoreChoices;
    default: return {};
    }
}

void CandidateListModel::toggle(int row) {
    const CleanupCandidate* candidate = candidateAt(row);
    if (!candidate || viewModel_.isBusy())
        return;
    viewModel_.selection().setCandidate(*candidate, !viewModel_.selection().isSelected(*candidate));
}

void CandidateListModel::toggleDetails(int row) {
    const CleanupCandidate* candidate = candidateAt(row);
    if (!candidate)
        return;
    if (!expandedIDs_.erase(candidate->id))
        expandedIDs_.insert(candidate->id);
    emit dataChanged(index(row), index(row), {ExpandedRole});
    emit openDetailsChanged();
}

void CandidateListModel::toggleSection(int row) {
    if (row < 0 || row >= std::ssize(rows_) || rows_[static_cast<std::size_t>(row)].candidate ||
        viewModel_.isBusy()) {
        return;
    }
    viewModel_.selection().toggleSelection(
        sections_[rows_[static_cast<std::size_t>(row)].section].candidates);
}

void CandidateListModel::ignore(int row, const QString& duration) {
    const CleanupCandidate* candidate = candidateAt(row);
    const auto chosen = fromRawValue<CleanupIgnoreDuration>(duration.toStdString());
    if (!candidate || !chosen || viewModel_.isBusy())
        return;
    const auto allowed = availableIgnoreDurations(*candidate);
    if (std::ranges::find(allowed, *chosen) == allowed.end())
        return;
    // The report is replaced while the candidate is ignored.
    const CleanupCandidate copy = *candidate;
    viewModel_.ignoreCandidates(copy, *chosen);
}

void CandidateListModel::reword() {
    texts_.assign(rows_.size(), nullptr);
    rebuild();
}

void CandidateListModel::recolor() {
    changedAll({CategoryColorRole});
}

void CandidateListModel::refreshEnabledState() {
    changedAll({SectionStateRole});
}

void CandidateListModel::changedAll(const QList<int>& roles) {
    if (!rows_.empty())
        emit dataChanged(index(0), index(static_cast<int>(rows_.size()) - 1), roles);
}

} // namespace korvane

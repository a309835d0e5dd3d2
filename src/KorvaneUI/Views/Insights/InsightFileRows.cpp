#include "KorvaneUI/Views/Insights/InsightFileRows.h"

#include "KorvaneUI/State/Insights/InsightCopy.h"
#include "KorvaneUI/State/Insights/MacInsightsViewModel.h"
#include "KorvaneUI/Views/Frame/DashboardPresenter.h"

namespace korvane {
namespace {

// Fixed words: English in every language but Korean.
QString safetyName(CleanupSafety safety, const KorvaneCopy& copy) {
    const bool korean = copy.language() == AppLanguage::korean;
    switch (safety) {
    case CleanupSafety::safe: return korean ? QStringLiteral("안전") : QStringLiteral("Safe");
    case CleanupSafety::caution: return korean ? QStringLiteral("주의") : QStringLiteral("Caution");
    case CleanupSafety::manualReview:
        return korean ? QStringLiteral("수동 확인") : QStringLiteral("Manual Review");
    }
    Q_UNREACHABLE();
}

QString sizeText(std::int64_t bytes, const KorvaneCopy& copy) {
    return copy.byteSizeText(bytes);
}

InsightFileRow makeRow(const MacInsightsViewModel& insights, const FileInsight& file, bool selected,
                       bool selectable, std::optional<QString> badge,
                       const std::optional<DuplicateKeeperRecommendation>& keeper, const FileURL& home,
                       const KorvaneCopy& copy) {
    InsightFileRow row{.file = file,
                       .parentPath = abbreviatedPath(file.url.parent(), home),
                       .isSelected = selected,
                       .isSelectionEnabled = selectable,
                       .sizeText = sizeText(file.sizeBytes, copy),
                       .safetyName = safetyName(file.safety, copy),
                       .detailText = insightFileDetailText(file, keeper, insights.report().scannedAt, copy),
                       .badgeText = std::move(badge),
                       .openInFinderTitle = copy.showInFinderTitle()};
    // The folder tells apart the copies of one file, which share everything else.
    row.accessibilityLabel =
        insightFileAccessibilityLabel({QString::fromStdString(file.displayName), row.parentPath, row.sizeText,
                                       row.safetyName, row.detailText, row.badgeText},
                                      copy);
    return row;
}

} // namespace

QString insightKindSymbol(FileInsightKind kind) {
    switch (kind) {
    case FileInsightKind::largeFile: return QStringLiteral("internaldrive");
    case FileInsightKind::download: return QStringLiteral("arrow.down.circle");
    case FileInsightKind::duplicate: return QStringLiteral("doc.on.doc");
    case FileInsightKind::securitySignal: return QStringLiteral("doc.badge.gearshape");
    }
    Q_UNREACHABLE();
}

QColor insightKindColor(FileInsightKind kind, bool dark) {
    // The desktop's standard blue, cyan and orange, a little lighter on dark backgrounds.
    switch (kind) {
    case FileInsightKind::largeFile: return dark ? QColor(0x0A, 0x84, 0xFF) : QColor(0x00, 0x7A, 0xFF);
    case FileInsightKind::download: return dark ? QColor(0x64, 0xD2, 0xFF) : QColor(0x1A, 0x9F, 0xD6);
    case FileInsightKind::duplicate:
    case FileInsightKind::securitySignal: return dark ? QColor(0xFF, 0x9F, 0x0A) : QColor(0xE0, 0x82, 0x00);
    }
    Q_UNREACHABLE();
}

QVariantMap rowValues(const InsightFileRow& row, bool dark) {
    return {{QStringLiteral("name"), QString::fromStdString(row.file.displayName)},
            {QStringLiteral("parentPath"), row.parentPath},
            {QStringLiteral("kindSymbol"), insightKindSymbol(row.file.kind)},
            {QStringLiteral("kindColor"), insightKindColor(row.file.kind, dark)},
            {QStringLiteral("safetyName"), row.safetyName},
            {QStringLiteral("badgeText"), row.badgeText.value_or(QString())},
            {QStringLiteral("detailText"), row.detailText},
            {QStringLiteral("sizeText"), row.sizeText},
            {QStringLiteral("selected"), row.isSelected},
            {QStringLiteral("selectionEnabled"), row.isSelectionEnabled},
            {QStringLiteral("accessibleLabel"), row.accessibilityLabel},
            {QStringLiteral("revealTitle"), row.openInFinderTitle}};
}

InsightFileRow listedFileRow(const MacInsightsViewModel& insights, const FileInsight& file,
                             const FileURL& home, const KorvaneCopy& copy) {
    const bool selectable = insights.isSelectable(file);
    std::optional<QString> badge;
    if (file.kind == FileInsightKind::duplicate && insights.duplicateKeeperIDs().contains(file.id))
        badge = copy.text("남겨 둘 항목", "Keeper");
    else if (!selectable)
        badge = copy.text("확인 전용", "Review only");
    return makeRow(insights, file, insights.selectedIDs().contains(file.id), selectable, std::move(badge),
                   insights.duplicateKeeperRecommendation(file), home, copy);
}

InsightFileRow duplicateCopyRow(const MacInsightsViewModel& insights,
                                const DuplicateReviewFilePresentation& copy, const FileURL& home,
                                const KorvaneCopy& words) {
    QString badge = copy.role == DuplicateReviewFileRole::keeper ? words.text("남겨 둘 항목", "Keeper")
                    : copy.isSelectable                          ? words.text("추가 사본", "Extra copy")
                                                                 : words.text("확인 전용", "Review only");
    return makeRow(insights, copy.file, copy.isSelected, copy.isSelectable, std::move(badge),
                   copy.keeperRecommendation, home, words);
}

// The files of a list section

InsightFileListModel::InsightFileListModel(DashboardPresenter& dashboard, MacInsightFileSection section,
                                           QObject* parent)
    : QAbstractListModel(parent), dashboard_(dashboard), section_(section) {
    refresh();
}

int InsightFileListModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(rows_.size());
}

QHash<int, QByteArray> InsightFileListModel::roleNames() const {
    return {{NameRole, "name"},
            {ParentPathRole, "parentPath"},
            {KindSymbolRole, "kindSymbol"},
            {KindColorRole, "kindColor"},
            {SafetyNameRole, "safetyName"},
            {BadgeTextRole, "badgeText"},
            {DetailTextRole, "detailText"},
            {SizeTextRole, "sizeText"},
            {SelectedRole, "selected"},
            {SelectionEnabledRole, "selectionEnabled"},
            {AccessibleLabelRole, "accessibleLabel"},
            {RevealTitleRole, "revealTitle"}};
}

QVariant InsightFileListModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= std::ssize(rows_))
        return {};
    const InsightFileRow& row = rows_[static_cast<std::size_t>(index.row())];
    switch (role) {
    case NameRole: return QString::fromStdString(row.file.displayName);
    case ParentPathRole: return row.parentPath;
    case KindSymbolRole: return insightKindSymbol(row.file.kind);
    case KindColorRole: return insightKindColor(row.file.kind, dashboard_.effectiveDark());
    case SafetyNameRole: return row.safetyName;
    case BadgeTextRole: return row.badgeText.value_or(QString());
    case DetailTextRole: return row.detailText;
    case SizeTextRole: return row.sizeText;
    case SelectedRole: return row.isSelected;
    case SelectionEnabledRole: return row.isSelectionEnabled;
    case AccessibleLabelRole: return row.accessibilityLabel;
    case RevealTitleRole: return row.openInFinderTitle;
    default: return {};
    }
}

std::vector<InsightFileRow> InsightFileListModel::listedRows() const {
    const MacInsightsViewModel& insights = dashboard_.insights();
    const KorvaneCopy copy = dashboard_.copy();
    const FileURL home = dashboard_.realHome();
    std::vector<InsightFileRow> rows;
    for (const FileInsight& file : insights.files(section_))
        rows.push_back(listedFileRow(insights, file, home, copy));
    return rows;
}

void InsightFileListModel::refresh() {
    std::vector<InsightFileRow> fresh = listedRows();

    const bool sameFiles = std::ranges::equal(
        fresh, rows_, {}, [](const auto& row) -> const std::string& { return row.file.id; },
        [](const auto& row) -> const std::string& { return row.file.id; });
    if (!sameFiles) {
        beginResetModel();
        rows_ = std::move(fresh);
        endResetModel();
        return;
    }
    for (std::size_t position = 0; position < fresh.size(); ++position) {
        if (fresh[position] == rows_[position])
            continue;
        rows_[position] = std::move(fresh[position]);
        const QModelIndex changed = index(static_cast<int>(position));
        emit dataChanged(changed, changed);
    }
}

void InsightFileListModel::setSection(MacInsightFileSection section) {
    if (section == section_)
        return;
    beginResetModel();
    section_ = section;
    rows_ = listedRows();
    endResetModel();
}

void InsightFileListModel::recolor() {
    if (!rows_.empty())
        emit dataChanged(index(0), index(static_cast<int>(rows_.size()) - 1), {KindColorRole});
}

void InsightFileListModel::toggle(int row) {
    if (row < 0 || row >= std::ssize(rows_))
        return;
    const InsightFileRow& entry = rows_[static_cast<std::size_t>(row)];
    if (entry.isSelectionEnabled)
        dashboard_.insights().setSelected(entry.file.id, !entry.isSelected);
}

void InsightFileListModel::reveal(int row) {
    if (row >= 0 && row < std::ssize(rows_))
        dashboard_.revealInFinder(rows_[static_cast<std::size_t>(row)].file.url);
}

// The duplicate groups

DuplicateGroupCardValues duplicateGroupCard(const MacInsightsViewModel& insights,
                                            const DuplicateReviewGroupPresentation& group, int number,
                                            const FileURL& home, const KorvaneCopy& copy) {
    const bool all = group.selectionState == DuplicateGroupSelectionState::all;
    const bool unavailable = group.selectionState == DuplicateGroupSelectionState::unavailable;
    DuplicateGroupCardValues card{
        .groupID = group.group.id,
        .title = duplicateGroupTitle(number, std::ssize(group.rows), copy),
        .bytesLine = duplicateExtraBytesText(sizeText(group.totalExtraBytes, copy),
                                             sizeText(group.selectableExtraBytes, copy), copy),
        .gateLine = copy.text("전체 파일 SHA-256 일치 · 부분 지문은 사전 후보 필터 전용",
                              "Full-file SHA-256 match · sampled fingerprints are only a prefilter."),
        .hardLinkNote =
            group.group.hasHardLinkedExtras()
                ? duplicateHardLinkExclusionText(sizeText(group.group.hardLinkedExtraBytes(), copy), copy)
                : QString(),
        .statusText =
            duplicateGroupSelectionText(std::ssize(group.selectedExtras), std::ssize(group.selectableExtras),
                                        std::ssize(group.extras), group.selectionState, copy),
        .statusUnavailable = unavailable,
        .buttonTitle =
            all ? copy.text("묶음 선택 해제", "Clear group") : copy.text("추가 사본 선택", "Select extras"),
        .buttonSymbol = all ? QStringLiteral("checkmark.circle.fill") : QStringLiteral("circle"),
        .buttonEnabled = !unavailable && !insights.isBusy(),
        .clearsGroup = all,
        .recommendation =
            group.keeperRecommendation ? copy.keeperRecommendation(*group.keeperRecommendation) : QString(),
    };
    for (const DuplicateReviewFilePresentation& row : group.rows)
        card.copies.push_back(duplicateCopyRow(insights, row, home, copy));
    return card;
}

DuplicateGroupListModel::DuplicateGroupListModel(DashboardPresenter& dashboard, QObject* parent)
    : QAbstractListModel(parent), dashboard_(dashboard) {
    refresh();
}

int DuplicateGroupListModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(cards_.size());
}

QHash<int, QByteArray> DuplicateGroupListModel::roleNames() const {
    return {{TitleRole, "title"},
            {BytesLineRole, "bytesLine"},
            {GateLineRole, "gateLine"},
            {HardLinkNoteRole, "hardLinkNote"},
            {StatusTextRole, "statusText"},
            {StatusUnavailableRole, "statusUnavailable"},
            {ButtonTitleRole, "buttonTitle"},
            {ButtonSymbolRole, "buttonSymbol"},
            {ButtonEnabledRole, "buttonEnabled"},
            {RecommendationRole, "recommendation"},
            {CopiesRole, "copies"}};
}

QVariant DuplicateGroupListModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= std::ssize(cards_))
        return {};
    const DuplicateGroupCardValues& card = cards_[static_cast<std::size_t>(index.row())];
    switch (role) {
    case TitleRole: return card.title;
    case BytesLineRole: return card.bytesLine;
    case GateLineRole: return card.gateLine;
    case HardLinkNoteRole: return card.hardLinkNote;
    case StatusTextRole: return card.statusText;
    case StatusUnavailableRole: return card.statusUnavailable;
    case ButtonTitleRole: return card.buttonTitle;
    case ButtonSymbolRole: return card.buttonSymbol;
    case ButtonEnabledRole: return card.buttonEnabled;
    case RecommendationRole: return card.recommendation;
    case CopiesRole: {
        QVariantList copies;
        const bool dark = dashboard_.effectiveDark();
        for (const InsightFileRow& row : card.copies)
            copies.append(rowValues(row, dark));
        return copies;
    }
    default: return {};
    }
}

const DuplicateReviewGroupPresentation* DuplicateGroupListModel::group(int row) const {
    const auto& groups = dashboard_.insights().duplicateReviewGroups();
    if (row < 0 || row >= std::ssize(groups) || row >= std::ssize(cards_))
        return nullptr;
    const DuplicateReviewGroupPresentation& group = groups[static_cast<std::size_t>(row)];
    return group.group.id == cards_[static_cast<std::size_t>(row)].groupID ? &group : nullptr;
}

void DuplicateGroupListModel::refresh() {
    const MacInsightsViewModel& insights = dashboard_.insights();
    const KorvaneCopy copy = dashboard_.copy();
    const FileURL home = dashboard_.realHome();
    const auto& groups = insights.duplicateReviewGroups();
    std::vector<DuplicateGroupCardValues> fresh;
    fresh.reserve(groups.size());
    for (std::size_t position = 0; position < groups.size(); ++position)
        fresh.push_back(
            duplicateGroupCard(insights, groups[position], static_cast<int>(position) + 1, home, copy));

    const auto id = [](const DuplicateGroupCardValues& card) -> const std::string& { return card.groupID; };
    if (!std::ranges::equal(fresh, cards_, {}, id, id)) {
        beginResetModel();
        cards_ = std::move(fresh);
        endResetModel();
        return;
    }
    for (std::size_t position = 0; position < fresh.size(); ++position) {
        if (fresh[position] == cards_[position])
            continue;
        cards_[position] = std::move(fresh[position]);
        const QModelIndex changed = index(static_cast<int>(position));
        emit dataChanged(changed, changed);
    }
}

void DuplicateGroupListModel::refresh(const std::vector<std::size_t>& positions) {
    const MacInsightsViewModel& insights = dashboard_.insights();
    const auto& groups = insights.duplicateReviewGroups();
    if (groups.size() != cards_.size()) {
        refresh();
        return;
    }
    const KorvaneCopy copy = dashboard_.copy();
    const FileURL home = dashboard_.realHome();
    for (const std::size_t position : positions) {
        if (position >= groups.size())
            continue;
        DuplicateGroupCardValues card =
            duplicateGroupCard(insights, groups[position], static_cast<int>(position) + 1, home, copy);
        if (card == cards_[position])
            continue;
        cards_[position] = std::move(card);
        const QModelIndex changed = index(static_cast<int>(position));
        emit dataChanged(changed, changed);
    }
}

void DuplicateGroupListModel::recolor() {
    if (!cards_.empty())
        emit dataChanged(index(0), index(static_cast<int>(cards_.size()) - 1), {CopiesRole});
}

void DuplicateGroupListModel::toggleGroup(int row) {
    const DuplicateReviewGroupPresentation* presentation = group(row);
    if (!presentation || !cards_[static_cast<std::size_t>(row)].buttonEnabled)
        return;
    // Copied: the call replaces the presentation it reads.
    const DuplicateFileGroup target = presentation->group;
    if (cards_[static_cast<std::size_t>(row)].clearsGroup)
        dashboard_.insights().deselectExtras(target);
    else
        dashboard_.insights().selectExtras(target);
}

void DuplicateGroupListModel::toggleFile(int row, int copy) {
    if (!group(row))
        return;
    const auto& copies = cards_[static_cast<std::size_t>(row)].copies;
    if (copy < 0 || copy >= std::ssize(copies))
        return;
    const InsightFileRow& entry = copies[static_cast<std::size_t>(copy)];
    if (entry.isSelectionEnabled)
        dashboard_.insights().setSelected(entry.file.id, !entry.isSelected);
}

void DuplicateGroupListModel::reveal(int row, int copy) {
    if (row < 0 || row >= std::ssize(cards_))
        return;
    const auto& copies = cards_[static_cast<std::size_t>(row)].copies;
    if (copy >= 0 && copy < std::ssize(copies))
        dashboard_.revealInFinder(copies[static_cast<std::size_t>(copy)].file.url);
}

} // namespace korvane

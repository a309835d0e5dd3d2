#pragma once

#include "CleanerCore/Insights/FileInsight.h"
#include "KorvaneUI/Copy/KorvaneCopy.h"
#include "KorvaneUI/State/Insights/DuplicateReview.h"
#include "KorvaneUI/State/Insights/MacInsightFileSection.h"

#include <QAbstractListModel>
#include <QColor>
#include <QPointer>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

#include <optional>

namespace korvane {

class DashboardPresenter;
class MacInsightsViewModel;

/// One insight file as a row shows it, worded. Two rows that compare equal look the same.
struct InsightFileRow {
    FileInsight file;
    /// The folder that holds it, with the home written as "~".
    QString parentPath;
    bool isSelected = false;
    bool isSelectionEnabled = false;
    QString sizeText;
    QString safetyName;
    QString detailText;
    QString accessibilityLabel;
    std::optional<QString> badgeText;
    QString openInFinderTitle;

    bool operator==(const InsightFileRow&) const = default;
};

/// The symbol and the desktop's standard colour of a file's kind.
QString insightKindSymbol(FileInsightKind kind);
QColor insightKindColor(FileInsightKind kind, bool dark);

/// `name`, `parentPath`, `kindSymbol`, `kindColor`, `safetyName`, `badgeText` (empty for none), `detailText`,
/// `sizeText`, `selected`, `selectionEnabled`, `accessibleLabel` and `revealTitle`.
QVariantMap rowValues(const InsightFileRow& row, bool dark);

/// The row of a file of a list section: the Keeper badge for a duplicate keeper, "Review only" for a file
/// that cannot be ticked.
InsightFileRow listedFileRow(const MacInsightsViewModel& insights, const FileInsight& file,
                             const FileURL& home, const KorvaneCopy& copy);
/// The row of one copy of a duplicate group: every copy has a role badge.
InsightFileRow duplicateCopyRow(const MacInsightsViewModel& insights,
                                const DuplicateReviewFilePresentation& copy, const FileURL& home,
                                const KorvaneCopy& words);

/// The files of one list section. A tick changes only the rows that it touches, so a view keeps its place;
/// only a new report lists the rows again.
class InsightFileListModel : public QAbstractListModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the insight section page")

public:
    enum Role {
        NameRole = Qt::UserRole + 1,
        ParentPathRole,
        KindSymbolRole,
        KindColorRole,
        SafetyNameRole,
        BadgeTextRole,
        DetailTextRole,
        SizeTextRole,
        SelectedRole,
        SelectionEnabledRole,
        AccessibleLabelRole,
        RevealTitleRole,
    };

    InsightFileListModel(DashboardPresenter& dashboard, MacInsightFileSection section,
                         QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    const std::vector<InsightFileRow>& rows() const { return rows_; }

    Q_INVOKABLE void toggle(int row);
    Q_INVOKABLE void reveal(int row);

    /// Rewords the rows and tells views of those that changed; lists them again when the files differ.
    void refresh();
    /// The colours follow the scheme.
    void recolor();
    /// Lists another section's files in place of these, in one reset.
    void setSection(MacInsightFileSection section);

private:
    std::vector<InsightFileRow> listedRows() const;

    DashboardPresenter& dashboard_;
    MacInsightFileSection section_;
    std::vector<InsightFileRow> rows_;
};

/// One duplicate group as its card shows it.
struct DuplicateGroupCardValues {
    std::string groupID;
    QString title;
    QString bytesLine;
    QString gateLine;
    QString hardLinkNote;
    QString statusText;
    bool statusUnavailable = false;
    QString buttonTitle;
    QString buttonSymbol;
    bool buttonEnabled = false;
    bool clearsGroup = false;
    QString recommendation;
    std::vector<InsightFileRow> copies;

    bool operator==(const DuplicateGroupCardValues&) const = default;
};

/// Numbered from 1.
DuplicateGroupCardValues duplicateGroupCard(const MacInsightsViewModel& insights,
                                            const DuplicateReviewGroupPresentation& group, int number,
                                            const FileURL& home, const KorvaneCopy& copy);

/// The duplicate groups, one card each. A tick rewords only the cards it touches.
class DuplicateGroupListModel : public QAbstractListModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the insight section page")

public:
    enum Role {
        TitleRole = Qt::UserRole + 1,
        BytesLineRole,
        GateLineRole,
        HardLinkNoteRole,
        StatusTextRole,
        StatusUnavailableRole,
        ButtonTitleRole,
        ButtonSymbolRole,
        ButtonEnabledRole,
        RecommendationRole,
        CopiesRole,
    };

    explicit DuplicateGroupListModel(DashboardPresenter& dashboard, QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    const std::vector<DuplicateGroupCardValues>& cards() const { return cards_; }

    Q_INVOKABLE void toggleGroup(int group);
    Q_INVOKABLE void toggleFile(int group, int copy);
    Q_INVOKABLE void reveal(int group, int copy);

    /// Rewords every card; lists them again only when the groups differ.
    void refresh();
    /// Rewords the cards at these positions.
    void refresh(const std::vector<std::size_t>& positions);
    void recolor();

private:
    const DuplicateReviewGroupPresentation* group(int row) const;

    DashboardPresenter& dashboard_;
    std::vector<DuplicateGroupCardValues> cards_;
};

} // namespace korvane

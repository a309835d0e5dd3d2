#pragma once

#include "Host/HomeLayout.h"
#include "KorvaneUI/State/Cleaner/CandidateSelection.h"

#include <QAbstractListModel>
#include <QtQml/qqmlregistration.h>

#include <functional>
#include <memory>
#include <unordered_set>

namespace korvane {

class CleanerViewModel;

/// The candidate list as rows: a header for each section when the list is grouped, then its candidates.
/// Only the rows that a view asks for are worded. Ticking a row changes that row alone, so a view keeps its
/// place and every open details section.
class CandidateListModel : public QAbstractListModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the cleanup page")
    Q_PROPERTY(int candidateCount READ candidateCount NOTIFY rowsRebuilt)
    /// Whether a row in the list has its reasons open: the list then asks for room to show them whole.
    Q_PROPERTY(bool hasOpenDetails READ hasOpenDetails NOTIFY openDetailsChanged)

public:
    enum Role {
        KindRole = Qt::UserRole + 1,
        SectionTitleRole,
        SectionSummaryRole,
        SectionStateRole,
        SectionToggleNameRole,
        SectionStateNameRole,
        NameRole,
        ParentPathRole,
        CategoryIconRole,
        CategoryNameRole,
        CategoryColorRole,
        SafetyNameRole,
        ShowsBadgeRole,
        SafetyRoleRole,
        AppContextRole,
        HasAppContextRole,
        SizeTextRole,
        SelectedRole,
        ExpandedRole,
        AccessibleLabelRole,
        AccessibleHintRole,
        DetailsTitleRole,
        TrustExplanationRole,
        ProofTitleRole,
        ProofSummaryRole,
        ProofLinesRole,
        ProofNoteRole,
        ProofAccessibleNameRole,
        HasAdvisoryRole,
        AdvisorySectionTitleRole,
        AdvisoryTitleRole,
        AdvisoryLinesRole,
        AdvisoryAccessibleNameRole,
        ReasonRole,
        ActionRole,
        RevealTitleRole,
        IgnoreTitleRole,
        IgnoreChoicesRole,
    };

    using LanguageSource = std::function<AppLanguage()>;
    using DarkSource = std::function<bool()>;

    CandidateListModel(CleanerViewModel& viewModel, HomeLayout layout, LanguageSource language,
                       DarkSource dark, QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    const std::vector<CandidateListSection>& sections() const { return sections_; }
    int candidateCount() const { return candidateCount_; }
    bool hasOpenDetails() const;
    /// None for a section header or a row out of range.
    const CleanupCandidate* candidateAt(int row) const;
    int rowOf(std::string_view candidateID) const;

    Q_INVOKABLE void toggle(int row);
    Q_INVOKABLE void toggleDetails(int row);
    Q_INVOKABLE void toggleSection(int row);
    Q_INVOKABLE void ignore(int row, const QString& duration);

    /// The list's texts are worded again, in the language now in force.
    void reword();
    /// The colours follow the scheme.
    void recolor();
    /// What depends on whether the cleaner is busy.
    void refreshEnabledState();

signals:
    void rowsRebuilt();
    void openDetailsChanged();

private:
    struct Row {
        /// Of the section; a header when `candidate` is none.
        std::size_t section = 0;
        const CleanupCandidate* candidate = nullptr;
    };
    struct Texts;

    void rebuild();
    std::vector<Row> rowsOf(const std::vector<CandidateListSection>& sections) const;
    std::string keyOf(const Row& row, const std::vector<CandidateListSection>& sections) const;
    void followSelection();
    std::vector<bool> selectedFlags() const;
    const Texts& textsOf(int row) const;
    QVariant sectionData(const Row& row, int role) const;
    QVariant candidateData(int index, const Row& row, int role) const;
    void changedAll(const QList<int>& roles);

    CleanerViewModel& viewModel_;
    const HomeLayout layout_;
    const LanguageSource language_;
    const DarkSource dark_;

    std::vector<CandidateListSection> sections_;
    std::vector<Row> rows_;
    int candidateCount_ = 0;
    /// What each row showed when last told, so that a tick changes only the rows it touches.
    std::vector<bool> shownSelected_;
    std::unordered_set<std::string> expandedIDs_;
    mutable std::vector<std::shared_ptr<const Texts>> texts_;
};

QString categorySymbol(CleanupCategory category);
/// The colour of a category's symbol in the list.
QColor categoryColor(CleanupCategory category, bool dark);

} // namespace korvane

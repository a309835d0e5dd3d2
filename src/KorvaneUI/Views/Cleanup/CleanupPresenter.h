#pragma once

#include "KorvaneUI/Views/Cleanup/CandidateListModel.h"
#include "KorvaneUI/Views/Cleanup/CleanupDetailPresenter.h"
#include "KorvaneUI/Views/Frame/DashboardPresenter.h"

#include <QObject>
#include <QPointer>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

#include <memory>

namespace korvane {

/// The cleanup page: what it shows for the cleaner's phase, the candidate list's header and filters, and the
/// progress of a scan or a move. The page makes one for its dashboard.
class CleanupPresenter : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(
        korvane::DashboardPresenter* dashboard READ dashboard WRITE setDashboard NOTIFY dashboardChanged)
    Q_PROPERTY(korvane::CandidateListModel* candidates READ candidates NOTIFY dashboardChanged)
    Q_PROPERTY(korvane::CleanupDetailPresenter* detail READ detail NOTIFY dashboardChanged)

    /// scanning, operation or review
    Q_PROPERTY(QString pageState READ pageState NOTIFY stateChanged)
    Q_PROPERTY(bool busy READ busy NOTIFY stateChanged)

    Q_PROPERTY(QString listSubtitle READ listSubtitle NOTIFY headerChanged)
    Q_PROPERTY(int ignoredCandidateCount READ ignoredCandidateCount NOTIFY headerChanged)
    Q_PROPERTY(QString ignoredBadgeText READ ignoredBadgeText NOTIFY headerChanged)
    Q_PROPERTY(QString selectionPillText READ selectionPillText NOTIFY headerChanged)
    Q_PROPERTY(bool hasSelection READ hasSelection NOTIFY headerChanged)
    /// none, some or all
    Q_PROPERTY(QString visibleSelectionState READ visibleSelectionState NOTIFY headerChanged)
    Q_PROPERTY(QString visibleToggleTitle READ visibleToggleTitle NOTIFY headerChanged)
    Q_PROPERTY(QString visibleToggleSymbol READ visibleToggleSymbol NOTIFY headerChanged)
    Q_PROPERTY(QString visibleToggleStatus READ visibleToggleStatus NOTIFY headerChanged)
    Q_PROPERTY(bool canToggleVisible READ canToggleVisible NOTIFY headerChanged)
    Q_PROPERTY(int hiddenSelectedCount READ hiddenSelectedCount NOTIFY headerChanged)
    Q_PROPERTY(QString hiddenSelectionNote READ hiddenSelectionNote NOTIFY headerChanged)
    Q_PROPERTY(bool hasVisibleCandidates READ hasVisibleCandidates NOTIFY headerChanged)
    Q_PROPERTY(bool filtersEnabled READ filtersEnabled NOTIFY headerChanged)

    Q_PROPERTY(QString searchText READ searchText WRITE setSearchText NOTIFY filtersChanged)
    /// Each with `title`; the first of the first two means no filter.
    Q_PROPERTY(QVariantList categoryOptions READ categoryOptions NOTIFY filtersChanged)
    Q_PROPERTY(int categoryIndex READ categoryIndex WRITE setCategoryIndex NOTIFY filtersChanged)
    Q_PROPERTY(QVariantList safetyOptions READ safetyOptions NOTIFY filtersChanged)
    Q_PROPERTY(int safetyIndex READ safetyIndex WRITE setSafetyIndex NOTIFY filtersChanged)
    Q_PROPERTY(QVariantList groupingOptions READ groupingOptions NOTIFY filtersChanged)
    Q_PROPERTY(int groupingIndex READ groupingIndex WRITE setGroupingIndex NOTIFY filtersChanged)

    Q_PROPERTY(QString progressTitle READ progressTitle NOTIFY progressChanged)
    Q_PROPERTY(double progressFraction READ progressFraction NOTIFY progressChanged)
    Q_PROPERTY(QString progressPercentText READ progressPercentText NOTIFY progressChanged)
    Q_PROPERTY(QString progressPath READ progressPath NOTIFY progressChanged)
    Q_PROPERTY(QVariantList progressCounters READ progressCounters NOTIFY progressChanged)

public:
    explicit CleanupPresenter(QObject* parent = nullptr);
    ~CleanupPresenter() override;

    DashboardPresenter* dashboard() const { return dashboard_; }
    void setDashboard(DashboardPresenter* dashboard);
    CandidateListModel* candidates() const;
    CleanupDetailPresenter* detail() const;

    QString pageState() const { return pageState_; }
    bool busy() const;

    QString listSubtitle() const { return header_.subtitle; }
    int ignoredCandidateCount() const { return header_.ignoredCount; }
    QString ignoredBadgeText() const { return header_.ignoredBadge; }
    QString selectionPillText() const { return header_.selectionPill; }
    bool hasSelection() const { return header_.hasSelection; }
    QString visibleSelectionState() const { return header_.visibleState; }
    QString visibleToggleTitle() const { return header_.visibleToggleTitle; }
    QString visibleToggleSymbol() const { return header_.visibleToggleSymbol; }
    QString visibleToggleStatus() const { return header_.visibleToggleStatus; }
    bool canToggleVisible() const { return header_.hasVisible && !busy(); }
    int hiddenSelectedCount() const { return header_.hiddenSelected; }
    QString hiddenSelectionNote() const { return header_.hiddenNote; }
    bool hasVisibleCandidates() const { return header_.hasVisible; }
    bool filtersEnabled() const;

    QString searchText() const;
    void setSearchText(const QString& text);
    QVariantList categoryOptions() const;
    int categoryIndex() const;
    void setCategoryIndex(int index);
    QVariantList safetyOptions() const;
    int safetyIndex() const;
    void setSafetyIndex(int index);
    QVariantList groupingOptions() const;
    int groupingIndex() const;
    void setGroupingIndex(int index);

    QString progressTitle() const;
    double progressFraction() const;
    QString progressPercentText() const;
    QString progressPath() const;
    QVariantList progressCounters() const;

    Q_INVOKABLE void startCleanupScan();
    Q_INVOKABLE void cancelOperation();
    Q_INVOKABLE void toggleVisibleSelection();
    Q_INVOKABLE void deselectHiddenCandidates();
    Q_INVOKABLE void resetCandidateFilters();
    /// The settings, where the hidden candidates are listed.
    Q_INVOKABLE void openIgnoreList();
    Q_INVOKABLE void beginMoveSelectedToTrash();
    Q_INVOKABLE void revealInFinder(int row);

signals:
    void dashboardChanged();
    void stateChanged();
    void headerChanged();
    void filtersChanged();
    void progressChanged();

private:
    struct Header {
        QString subtitle, ignoredBadge, selectionPill, visibleState = QStringLiteral("none");
        QString visibleToggleTitle, visibleToggleSymbol, visibleToggleStatus, hiddenNote;
        int ignoredCount = 0;
        int hiddenSelected = 0;
        bool hasSelection = false;
        bool hasVisible = false;
    };
    struct Parts;

    void refreshState();
    void refreshHeader();
    AppLanguage language() const;

    QPointer<DashboardPresenter> dashboard_;
    std::unique_ptr<Parts> parts_;
    QString pageState_ = QStringLiteral("review");
    Header header_;
};

/// From 0 to 100, halves away from zero.
int percentOf(double fraction);

} // namespace korvane

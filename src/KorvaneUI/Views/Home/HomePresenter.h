#pragma once

#include "KorvaneUI/Views/Home/MacDashboardHomeMetrics.h"

#include <QObject>
#include <QPointer>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

#include <memory>

namespace korvane {

class CleanupReviewPreferencesStore;
class DashboardPresenter;

/// The home page: where the storage stands, the recent activity, the safety checks and the next scan. The
/// page makes one for its dashboard; every figure is worked out again when one of its sources changes.
class HomePresenter : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(
        korvane::DashboardPresenter* dashboard READ dashboard WRITE setDashboard NOTIFY dashboardChanged)

    // The hero header.
    Q_PROPERTY(QString headlineTitle READ headlineTitle NOTIFY changed)
    Q_PROPERTY(QString headlineSubtitle READ headlineSubtitle NOTIFY changed)
    Q_PROPERTY(QString statusLine READ statusLine NOTIFY changed)
    /// Each with `text` and `kind`.
    Q_PROPERTY(QVariantList statusPills READ statusPills NOTIFY changed)

    // The storage card.
    Q_PROPERTY(QString volumeLabel READ volumeLabel NOTIFY changed)
    Q_PROPERTY(QString usedText READ usedText NOTIFY changed)
    Q_PROPERTY(QString freeText READ freeText NOTIFY changed)
    // The ribbon's figures; the immediately free part is below 0 when the volume tells none.
    Q_PROPERTY(double capacityTotalBytes READ capacityTotalBytes NOTIFY changed)
    Q_PROPERTY(double capacityFreeBytes READ capacityFreeBytes NOTIFY changed)
    Q_PROPERTY(double capacityImmediatelyFreeBytes READ capacityImmediatelyFreeBytes NOTIFY changed)
    Q_PROPERTY(double reviewableBytes READ reviewableBytes NOTIFY changed)
    Q_PROPERTY(QString ribbonSummary READ ribbonSummary NOTIFY changed)
    /// Each with `kind`, `label` and `value`, in the ribbon's order.
    Q_PROPERTY(QVariantList legendItems READ legendItems NOTIFY changed)
    /// Empty unless the system reclaims part of the free space by itself.
    Q_PROPERTY(QString purgeableNote READ purgeableNote NOTIFY changed)
    Q_PROPERTY(QString usedShareText READ usedShareText NOTIFY changed)
    /// Each with `title`, `valueText`, `detailText`, `gradeText`, `gradeKind`, `role`, `symbol` and
    /// `accessibilityLabel`.
    Q_PROPERTY(QVariantList tiles READ tiles NOTIFY changed)

    // The recent activity: each with `dateText`, `operationText`, `operationKind`, `summary`, `sizeText` and
    // `accessibilityLabel`; three at most.
    Q_PROPERTY(QVariantList activityRows READ activityRows NOTIFY changed)
    /// Under the rows, or in their place: that nothing is recorded yet, or that the history could not be
    /// read.
    Q_PROPERTY(QString activityNote READ activityNote NOTIFY changed)
    Q_PROPERTY(bool activityNoteWarns READ activityNoteWarns NOTIFY changed)

    // The safety checks.
    Q_PROPERTY(QVariantList safetyChecks READ safetyChecks NOTIFY changed)
    Q_PROPERTY(double safetyBadgeOpacity READ safetyBadgeOpacity NOTIFY changed)

    // The next scan.
    /// Each with `id` and `title`.
    Q_PROPERTY(QVariantList scanModeOptions READ scanModeOptions NOTIFY changed)
    Q_PROPERTY(int scanModeIndex READ scanModeIndex NOTIFY changed)
    Q_PROPERTY(QString scanModeHint READ scanModeHint NOTIFY changed)
    /// Off while a cleanup or a restore runs, which a new mode would cut short.
    Q_PROPERTY(bool scanModeEnabled READ scanModeEnabled NOTIFY changed)
    Q_PROPERTY(bool showsAggressiveCaution READ showsAggressiveCaution NOTIFY changed)
    Q_PROPERTY(int customFolderCount READ customFolderCount NOTIFY changed)
    Q_PROPERTY(bool canScanNow READ canScanNow NOTIFY changed)

public:
    explicit HomePresenter(QObject* parent = nullptr);
    ~HomePresenter() override;

    DashboardPresenter* dashboard() const { return dashboard_; }
    void setDashboard(DashboardPresenter* dashboard);

    /// The figures as they stand; empty without a dashboard.
    MacDashboardHomeMetrics metrics() const;

    QString headlineTitle() const { return state_.headlineTitle; }
    QString headlineSubtitle() const { return state_.headlineSubtitle; }
    QString statusLine() const { return state_.statusLine; }
    QVariantList statusPills() const { return state_.statusPills; }
    QString volumeLabel() const { return state_.volumeLabel; }
    QString usedText() const { return state_.usedText; }
    QString freeText() const { return state_.freeText; }
    double capacityTotalBytes() const { return state_.capacityTotalBytes; }
    double capacityFreeBytes() const { return state_.capacityFreeBytes; }
    double capacityImmediatelyFreeBytes() const { return state_.capacityImmediatelyFreeBytes; }
    double reviewableBytes() const { return state_.reviewableBytes; }
    QString ribbonSummary() const { return state_.ribbonSummary; }
    QVariantList legendItems() const { return state_.legendItems; }
    QString purgeableNote() const { return state_.purgeableNote; }
    QString usedShareText() const { return state_.usedShareText; }
    QVariantList tiles() const { return state_.tiles; }
    QVariantList activityRows() const { return state_.activityRows; }
    QString activityNote() const { return state_.activityNote; }
    bool activityNoteWarns() const { return state_.activityNoteWarns; }
    QVariantList safetyChecks() const { return state_.safetyChecks; }
    double safetyBadgeOpacity() const;
    QVariantList scanModeOptions() const { return state_.scanModeOptions; }
    int scanModeIndex() const { return state_.scanModeIndex; }
    QString scanModeHint() const { return state_.scanModeHint; }
    bool scanModeEnabled() const { return state_.scanModeEnabled; }
    bool showsAggressiveCaution() const { return state_.showsAggressiveCaution; }
    int customFolderCount() const { return state_.customFolderCount; }
    bool canScanNow() const { return state_.canScanNow; }

    Q_INVOKABLE void scanNow();
    Q_INVOKABLE void chooseScanMode(int index);
    Q_INVOKABLE void manageInSettings();
    Q_INVOKABLE void viewRestoreHistory();

signals:
    void dashboardChanged();
    void changed();

private:
    struct State {
        QString headlineTitle, headlineSubtitle, statusLine;
        QVariantList statusPills;
        QString volumeLabel, usedText, freeText, ribbonSummary, purgeableNote, usedShareText;
        double capacityTotalBytes = 0, capacityFreeBytes = 0, capacityImmediatelyFreeBytes = -1,
               reviewableBytes = 0;
        QVariantList legendItems, tiles, activityRows, safetyChecks, scanModeOptions;
        int scanModeIndex = 0;
        QString scanModeHint, activityNote;
        bool activityNoteWarns = false;
        bool scanModeEnabled = true;
        bool showsAggressiveCaution = false;
        int customFolderCount = 0;
        bool canScanNow = false;
    };

    void refresh();
    bool isAnyScanRunning() const;

    QPointer<DashboardPresenter> dashboard_;
    std::unique_ptr<CleanupReviewPreferencesStore> reviewPreferences_;
    State state_;
};

/// Where the storage stands, as the hero header says it.
enum class HomeStatusHeadlineState { reviewNeeded, candidatesFound, needsHomeAccess, notScanned, stable };

struct HomeStatusHeadline {
    HomeStatusHeadlineState state = HomeStatusHeadlineState::notScanned;
    std::int64_t count = 0;

    static HomeStatusHeadline of(const ScanReport& report, std::int64_t reviewCount, bool canStartScan);
    /// The title and the subtitle.
    std::pair<QString, QString> texts(AppLanguage language) const;
};

/// A row's summary: the first item's name and how many there were, else the part of the program.
QString homeActivitySummaryText(const CleanupAuditEntry& entry, AppLanguage language, const FileURL& home,
                                bool spoken = false);

} // namespace korvane

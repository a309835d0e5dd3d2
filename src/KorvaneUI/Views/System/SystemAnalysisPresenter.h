#pragma once

#include "CleanerCore/Insights/SystemResourceSnapshot.h"
#include "KorvaneUI/State/Insights/SystemMetricHistory.h"
#include "KorvaneUI/Views/System/SystemCopy.h"

#include <QObject>
#include <QPointer>
#include <QTimer>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

namespace korvane {

class DashboardPresenter;

/// What the system pages derive from one snapshot and the history, before anything is worded.
struct SystemAnalysisFigures {
    double cpuUsageFraction = 0;
    double memoryUsageFraction = 0;
    double loadPerCore = 0;
    double activeCoreShare = 0;
    MacDashboardUsageLevel cpuLevel = MacDashboardUsageLevel::nominal;
    MacDashboardUsageLevel memoryLevel = MacDashboardUsageLevel::nominal;
    std::optional<double> cpuHistoryDelta;
    std::optional<double> memoryHistoryDelta;
    std::uint64_t freeMemoryBytes = 0;

    static SystemAnalysisFigures of(const SystemResourceSnapshot& snapshot,
                                    const SystemMetricHistory& history);
};

/// The System Pulse, CPU and memory pages, by `kind`: "system", "cpu" or "memory". While `polling` is on (the
/// page is shown in a visible window) it asks for a new snapshot at once and every 5 seconds.
class SystemAnalysisPresenter : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(
        korvane::DashboardPresenter* dashboard READ dashboard WRITE setDashboard NOTIFY dashboardChanged)
    Q_PROPERTY(QString kind READ kind WRITE setKind NOTIFY changed)
    Q_PROPERTY(bool polling READ polling WRITE setPolling NOTIFY pollingChanged)

    Q_PROPERTY(QString title READ title NOTIFY changed)
    Q_PROPERTY(QString symbol READ symbol NOTIFY changed)
    Q_PROPERTY(QString descriptionText READ descriptionText NOTIFY changed)
    /// Each with `text` and `kind`.
    Q_PROPERTY(QVariantList pills READ pills NOTIFY changed)
    /// Each with `title`, `value`, `subtitle`, `hasProgress`, `progress`, `tint` (a palette role), `series`,
    /// `hasChart`, `pill`, `seriesLabel` and `seriesValue`.
    Q_PROPERTY(QVariantList cards READ cards NOTIFY changed)
    /// The interpretation and method cards: each with `title`, `symbol`, `tint`, `text` and `rows`.
    Q_PROPERTY(QVariantList interpretationCards READ interpretationCards NOTIFY changed)
    /// "nominal", "elevated" or "high", for the relief panel's cards.
    Q_PROPERTY(QString level READ level NOTIFY changed)

public:
    explicit SystemAnalysisPresenter(QObject* parent = nullptr);

    DashboardPresenter* dashboard() const { return dashboard_; }
    void setDashboard(DashboardPresenter* dashboard);
    QString kind() const { return kind_; }
    void setKind(const QString& kind);
    bool polling() const { return polling_; }
    void setPolling(bool polling);

    QString title() const { return title_; }
    QString symbol() const { return symbol_; }
    QString descriptionText() const { return description_; }
    QVariantList pills() const { return pills_; }
    QVariantList cards() const { return cards_; }
    QVariantList interpretationCards() const { return interpretationCards_; }
    QString level() const { return level_; }

    /// "Refresh Metrics".
    Q_INVOKABLE void refreshSystemMetrics();

signals:
    void dashboardChanged();
    void pollingChanged();
    void changed();

private:
    void update();
    void updatePolling();

    QPointer<DashboardPresenter> dashboard_;
    QString kind_ = QStringLiteral("system");
    bool polling_ = false;
    QTimer loop_;
    QMetaObject::Connection snapshotConnection_, historyConnection_, languageConnection_;

    QString title_, symbol_, description_, level_;
    QVariantList pills_, cards_, interpretationCards_;
};

} // namespace korvane

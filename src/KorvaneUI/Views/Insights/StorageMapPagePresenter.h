#pragma once

#include "KorvaneUI/Views/Frame/DashboardPresenter.h"
#include "KorvaneUI/Views/Insights/StorageHeatmapPresenter.h"

#include <QObject>
#include <QPointer>
#include <QtQml/qqmlregistration.h>

#include <memory>
#include <vector>

namespace korvane {

/// The storage map page: the header with Scan Again, and the heatmap of the last insight scan with the last
/// cleanup scan's candidates laid over it. The page makes one for its dashboard.
class StorageMapPagePresenter : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(
        korvane::DashboardPresenter* dashboard READ dashboard WRITE setDashboard NOTIFY dashboardChanged)
    Q_PROPERTY(korvane::StorageHeatmapPresenter* heatmap READ heatmap CONSTANT)
    /// Areas with a positive total; else the page shows its empty state.
    Q_PROPERTY(bool hasContent READ hasContent NOTIFY changed)
    Q_PROPERTY(bool canScanAgain READ canScanAgain NOTIFY changed)
    Q_PROPERTY(QString scanAgainHelp READ scanAgainHelp NOTIFY changed)

public:
    explicit StorageMapPagePresenter(QObject* parent = nullptr);
    ~StorageMapPagePresenter() override;

    DashboardPresenter* dashboard() const { return dashboard_; }
    void setDashboard(DashboardPresenter* dashboard);
    StorageHeatmapPresenter* heatmap() { return &heatmap_; }

    bool hasContent() const { return hasContent_; }
    bool canScanAgain() const { return canScanAgain_; }
    QString scanAgainHelp() const { return scanAgainHelp_; }

    /// Only where the button is enabled.
    Q_INVOKABLE void scanAgain();

signals:
    void dashboardChanged();
    void changed();

private:
    void refresh();
    void refreshButton();

    QPointer<DashboardPresenter> dashboard_;
    StorageHeatmapPresenter heatmap_;
    std::vector<QMetaObject::Connection> connections_;
    bool hasContent_ = false;
    bool canScanAgain_ = false;
    QString scanAgainHelp_;
};

} // namespace korvane

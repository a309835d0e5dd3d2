#pragma once

#include "KorvaneUI/Views/System/SystemCopy.h"

#include <QObject>
#include <QPointer>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

namespace korvane {

class DashboardPresenter;
class MacResourceReliefViewModel;

/// The relief panel of the CPU page ("cpu") or of the memory page ("memory"). Both show the one relief view
/// model, so a tick or a result on one shows on the other.
class ResourceReliefPresenter : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(
        korvane::DashboardPresenter* dashboard READ dashboard WRITE setDashboard NOTIFY dashboardChanged)
    Q_PROPERTY(QString metric READ metric WRITE setMetric NOTIFY changed)

    Q_PROPERTY(QString title READ title NOTIFY changed)
    Q_PROPERTY(QString descriptionText READ descriptionText NOTIFY changed)
    /// False shows the notice in place of the list.
    Q_PROPERTY(bool canRequestQuitOtherApplications READ canRequestQuitOtherApplications NOTIFY changed)
    /// The first eight, each with `id`, `name`, `subtitle`, `share`, `shareLabel`, `selected` and
    /// `actionable`.
    Q_PROPERTY(QVariantList rows READ rows NOTIFY changed)
    /// Every result of the last request, each with `message`, `spokenMessage`, `symbol` and `tint`.
    Q_PROPERTY(QVariantList results READ results NOTIFY changed)
    Q_PROPERTY(QString requestButtonTitle READ requestButtonTitle NOTIFY changed)
    Q_PROPERTY(bool canRequestQuit READ canRequestQuit NOTIFY changed)

public:
    explicit ResourceReliefPresenter(QObject* parent = nullptr);

    DashboardPresenter* dashboard() const { return dashboard_; }
    void setDashboard(DashboardPresenter* dashboard);
    QString metric() const { return metric_; }
    void setMetric(const QString& metric);

    QString title() const { return title_; }
    QString descriptionText() const { return description_; }
    bool canRequestQuitOtherApplications() const;
    QVariantList rows() const { return rows_; }
    QVariantList results() const { return results_; }
    QString requestButtonTitle() const { return requestButtonTitle_; }
    bool canRequestQuit() const;

    Q_INVOKABLE void setSelected(const QString& id, bool selected);
    Q_INVOKABLE void refresh();
    /// The notice's refresh: the list, then the system's figures.
    Q_INVOKABLE void refreshAppsAndMetrics();
    /// Only raises the confirmation.
    Q_INVOKABLE void requestQuit();
    Q_INVOKABLE void openActivityMonitor();

    static constexpr int shownRowLimit = 8;

signals:
    void dashboardChanged();
    void changed();

private:
    MacResourceReliefViewModel* relief() const;
    void update();

    QPointer<DashboardPresenter> dashboard_;
    QString metric_ = QStringLiteral("cpu");
    std::vector<QMetaObject::Connection> connections_;

    QString title_, description_, requestButtonTitle_;
    QVariantList rows_, results_;
};

} // namespace korvane

#pragma once

#include <QObject>
#include <QPointer>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

namespace korvane {

class DashboardPresenter;

/// The steps of the iOS storage guide in the dashboard's language. The guide only explains: it reads no saved
/// progress and changes nothing.
class IOSGuidePresenter : public QObject {
    Q_OBJECT
    QML_ELEMENT

    Q_PROPERTY(
        korvane::DashboardPresenter* dashboard READ dashboard WRITE setDashboard NOTIFY dashboardChanged)
    /// Each {id, symbol, title, actorTitle, sourceTitle, isAppleSupported, path, detail, supportedAction,
    /// safetyNote}, in the order of the steps.
    Q_PROPERTY(QVariantList steps READ steps NOTIFY stepsChanged)

public:
    using QObject::QObject;

    DashboardPresenter* dashboard() const { return dashboard_; }
    void setDashboard(DashboardPresenter* dashboard);
    const QVariantList& steps() const { return steps_; }

signals:
    void dashboardChanged();
    void stepsChanged();

private:
    void reload();

    QPointer<DashboardPresenter> dashboard_;
    QVariantList steps_;
};

} // namespace korvane

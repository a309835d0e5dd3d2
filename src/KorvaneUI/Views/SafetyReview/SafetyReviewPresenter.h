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

/// The recurring safety review card: the review cadence and when the next review is due, the review
/// profiles, and what was moved to the Trash apart from what was recovered. It keeps nothing but three
/// settings, and never selects, scans or deletes anything. The card makes one for its dashboard.
class SafetyReviewPresenter : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(
        korvane::DashboardPresenter* dashboard READ dashboard WRITE setDashboard NOTIFY dashboardChanged)

    Q_PROPERTY(QString statusText READ statusText NOTIFY changed)
    /// Each with `title`: off, weekly, every 30 days.
    Q_PROPERTY(QVariantList cadenceOptions READ cadenceOptions NOTIFY changed)
    Q_PROPERTY(int cadenceIndex READ cadenceIndex NOTIFY changed)
    /// Each with `title`, `summary`, `safetyNote` and `selected`, in the built-in order.
    Q_PROPERTY(QVariantList profiles READ profiles NOTIFY changed)
    Q_PROPERTY(QString movedToTrashText READ movedToTrashText NOTIFY changed)
    Q_PROPERTY(QString recoveredText READ recoveredText NOTIFY changed)

public:
    explicit SafetyReviewPresenter(QObject* parent = nullptr);
    ~SafetyReviewPresenter() override;

    DashboardPresenter* dashboard() const { return dashboard_; }
    void setDashboard(DashboardPresenter* dashboard);

    /// The figures as they stand now; empty without a dashboard.
    MacDashboardHomeMetrics metrics() const;

    QString statusText() const { return statusText_; }
    QVariantList cadenceOptions() const { return cadenceOptions_; }
    int cadenceIndex() const { return cadenceIndex_; }
    QVariantList profiles() const { return profiles_; }
    QString movedToTrashText() const { return movedToTrashText_; }
    QString recoveredText() const { return recoveredText_; }

    Q_INVOKABLE void chooseCadence(int index);
    Q_INVOKABLE void reviewCandidates();
    Q_INVOKABLE void markReviewed();
    Q_INVOKABLE void chooseProfile(int index);

signals:
    void dashboardChanged();
    void changed();

private:
    void refresh();

    QPointer<DashboardPresenter> dashboard_;
    std::unique_ptr<CleanupReviewPreferencesStore> preferences_;
    QString statusText_;
    QVariantList cadenceOptions_;
    int cadenceIndex_ = 0;
    QVariantList profiles_;
    QString movedToTrashText_;
    QString recoveredText_;
};

} // namespace korvane

#pragma once

#include "KorvaneUI/Views/Outcome/BeforeAfterReport.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>

namespace korvane {

class DashboardPresenter;

/// What the last cleanup of the dashboard did, against what it was asked to do. Pages that place the
/// last-cleanup card or the before-and-after card read it.
class BeforeAfterReportPresenter : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by PagePresenters")

    Q_PROPERTY(bool hasLastCleanup READ hasLastCleanup NOTIFY changed)
    Q_PROPERTY(QString lastCleanupTitle READ lastCleanupTitle NOTIFY changed)
    Q_PROPERTY(QString lastCleanupFigure READ lastCleanupFigure NOTIFY changed)
    Q_PROPERTY(QString lastCleanupCaption READ lastCleanupCaption NOTIFY changed)

    Q_PROPERTY(bool hasReport READ hasReport NOTIFY changed)
    Q_PROPERTY(QString expectedLabel READ expectedLabel NOTIFY changed)
    Q_PROPERTY(QString expectedText READ expectedText NOTIFY changed)
    Q_PROPERTY(QString doneLabel READ doneLabel NOTIFY changed)
    Q_PROPERTY(QString doneSymbol READ doneSymbol NOTIFY changed)
    Q_PROPERTY(QString doneText READ doneText NOTIFY changed)
    Q_PROPERTY(QString pendingLabel READ pendingLabel NOTIFY changed)
    Q_PROPERTY(QString pendingText READ pendingText NOTIFY changed)
    Q_PROPERTY(double outcomeRatio READ outcomeRatio NOTIFY changed)
    Q_PROPERTY(QString outcomeTint READ outcomeTint NOTIFY changed)
    Q_PROPERTY(QString pendingTint READ pendingTint NOTIFY changed)
    Q_PROPERTY(QString explanation READ explanation NOTIFY changed)
    Q_PROPERTY(QString accessibilitySummary READ accessibilitySummary NOTIFY changed)

public:
    /// Whose cleanups it reports: the cleanup page's, or the insight pages'.
    enum class Source { cleanup, insights };

    BeforeAfterReportPresenter(DashboardPresenter& dashboard, QObject* parent = nullptr)
        : BeforeAfterReportPresenter(dashboard, Source::cleanup, parent) {}
    BeforeAfterReportPresenter(DashboardPresenter& dashboard, Source source, QObject* parent = nullptr);

    const std::optional<LastCleanupSummary>& lastCleanup() const { return lastCleanup_; }
    const std::optional<BeforeAfterFigures>& figures() const { return figures_; }

    bool hasLastCleanup() const { return lastCleanup_.has_value(); }
    QString lastCleanupTitle() const { return lastCleanup_ ? lastCleanup_->title : QString(); }
    QString lastCleanupFigure() const { return lastCleanup_ ? lastCleanup_->figureText : QString(); }
    QString lastCleanupCaption() const { return lastCleanup_ ? lastCleanup_->caption : QString(); }

    bool hasReport() const { return figures_.has_value(); }
    QString expectedLabel() const { return field(&BeforeAfterFigures::expectedLabel); }
    QString expectedText() const { return field(&BeforeAfterFigures::expectedText); }
    QString doneLabel() const { return field(&BeforeAfterFigures::doneLabel); }
    QString doneSymbol() const { return field(&BeforeAfterFigures::doneSymbol); }
    QString doneText() const { return field(&BeforeAfterFigures::doneText); }
    QString pendingLabel() const { return field(&BeforeAfterFigures::pendingLabel); }
    QString pendingText() const { return field(&BeforeAfterFigures::pendingText); }
    double outcomeRatio() const { return figures_ ? figures_->outcomeRatio : 0; }
    QString outcomeTint() const { return field(&BeforeAfterFigures::outcomeTint); }
    QString pendingTint() const { return field(&BeforeAfterFigures::pendingTint); }
    QString explanation() const { return field(&BeforeAfterFigures::explanation); }
    QString accessibilitySummary() const { return field(&BeforeAfterFigures::accessibilitySummary); }

signals:
    void changed();

private:
    void refresh();
    QString field(QString BeforeAfterFigures::*member) const {
        return figures_ ? (*figures_).*member : QString();
    }

    DashboardPresenter& dashboard_;
    const Source source_;
    std::optional<LastCleanupSummary> lastCleanup_;
    std::optional<BeforeAfterFigures> figures_;
};

} // namespace korvane

#pragma once

#include "CleanerCore/Cleanup/CleanResult.h"
#include "Host/FileURL.h"
#include "KorvaneUI/Views/Outcome/FailedItemListModel.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>

#include <optional>
#include <string>

namespace korvane {

class DashboardPresenter;

/// What the cleanup section shows, once for each result, after everything went to the Trash: the size
/// moved, a way back, and what a way back could not restore.
class CleanupSuccessPresenter : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by PagePresenters")

    /// The router shows the view in place of the cleanup section's content while this holds.
    Q_PROPERTY(bool shown READ shown NOTIFY changed)
    Q_PROPERTY(QString message READ message NOTIFY changed)
    Q_PROPERTY(QString movedSizeText READ movedSizeText NOTIFY changed)
    Q_PROPERTY(QString reclaimedSizeText READ reclaimedSizeText NOTIFY changed)
    Q_PROPERTY(bool canUndo READ canUndo NOTIFY changed)
    Q_PROPERTY(QString undoToolTip READ undoToolTip NOTIFY changed)
    Q_PROPERTY(bool canOpenTrash READ canOpenTrash NOTIFY changed)
    /// A restore from this view left items in the Trash.
    Q_PROPERTY(bool hasRestoreFailure READ hasRestoreFailure NOTIFY changed)
    Q_PROPERTY(QString restoreFailureMessage READ restoreFailureMessage NOTIFY changed)
    Q_PROPERTY(QString restoreCountsText READ restoreCountsText NOTIFY changed)
    Q_PROPERTY(korvane::FailedItemListModel* restoreFailures READ restoreFailures CONSTANT)
    /// What else went wrong here: an entry that could not be saved, or an undo that could not start.
    Q_PROPERTY(QString problemText READ problemText NOTIFY changed)

public:
    explicit CleanupSuccessPresenter(DashboardPresenter& dashboard, QObject* parent = nullptr);

    bool shown() const;
    QString message() const;
    QString movedSizeText() const;
    QString reclaimedSizeText() const;
    bool canUndo() const;
    QString undoToolTip() const { return undoToolTip_; }
    bool canOpenTrash() const;
    bool hasRestoreFailure() const { return restoreFailures_.rowCount() > 0; }
    QString restoreFailureMessage() const;
    QString restoreCountsText() const;
    FailedItemListModel* restoreFailures() { return &restoreFailures_; }
    QString problemText() const;

    /// Puts back what can be put back. The view goes while that runs.
    Q_INVOKABLE void undo();
    /// Selects the moved items in the file manager, the first fifty of them.
    Q_INVOKABLE void openTrash();
    /// Hides the view until another result comes, or another move to the Trash is confirmed.
    Q_INVOKABLE void dismiss();
    /// Hides the view as dismiss() does, and leaves for the restore history.
    Q_INVOKABLE void viewRestoreHistory();

signals:
    void changed();

private:
    void refresh();

    DashboardPresenter& dashboard_;
    QString undoToolTip_;
    FailedItemListModel restoreFailures_;
};

} // namespace korvane

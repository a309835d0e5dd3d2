#pragma once

#include "CleanerCore/Cleanup/CleanResult.h"
#include "KorvaneUI/Views/Onboarding/OnboardingDesktop.h"
#include "KorvaneUI/Views/Outcome/FailedItemListModel.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>

#include <optional>
#include <string>

namespace korvane {

class DashboardPresenter;

/// Names one cleanup result by its items and its size, in any order of the items. None for a result that
/// is not wholly a move to the Trash: a failed, cancelled or partly unrecorded one.
std::optional<std::string> cleanupSuccessSignature(const std::optional<CleanResult>& result);

/// A path for display, with the home written as "~".
QString abbreviatedPath(const FileURL& url, const FileURL& home);

/// What the cleanup section shows, once for each result, after everything went to the Trash: the size
/// moved, a way back, and what a way back could not restore.
class CleanupSuccessPresenter : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by OnboardingPresenters")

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

public:
    static constexpr int maximumRevealedItems = 50;

    CleanupSuccessPresenter(DashboardPresenter& dashboard, OnboardingDesktop desktop,
                            QObject* parent = nullptr);

    std::optional<std::string> signature() const;
    bool shown() const { return shown_; }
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

    /// Puts back what can be put back. The view goes while that runs.
    Q_INVOKABLE void undo();
    /// Selects the moved items in the file manager, the first fifty of them.
    Q_INVOKABLE void openTrash();
    /// Hides the view until another result comes, or another move to the Trash is confirmed.
    Q_INVOKABLE void dismiss();

signals:
    void changed();

private:
    void refresh();

    DashboardPresenter& dashboard_;
    OnboardingDesktop desktop_;
    std::optional<std::string> dismissedSignature_;
    bool shown_ = false;
    QString undoToolTip_;
    FailedItemListModel restoreFailures_;
};

} // namespace korvane

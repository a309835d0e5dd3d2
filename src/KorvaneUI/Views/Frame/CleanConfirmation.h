#pragma once

#include "KorvaneUI/State/Cleaner/CandidateSelection.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>

#include <optional>

namespace korvane {

class CleanerViewModel;
class DashboardPresenter;

/// The move to the Trash, between the button and the dialog: what the dialog counted is what moves.
class CleanConfirmation : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the dashboard")
    Q_PROPERTY(bool isShowingCleanConfirmation READ isShowingCleanConfirmation NOTIFY changed)
    Q_PROPERTY(
        QString moveToTrashConfirmationMessageText READ moveToTrashConfirmationMessageText NOTIFY changed)

public:
    CleanConfirmation(DashboardPresenter& dashboard, CleanerViewModel& viewModel, QObject* parent = nullptr);
    /// The dashboard's own, made on first use.
    static CleanConfirmation& of(DashboardPresenter& dashboard);

    bool isShowingCleanConfirmation() const { return isShowingCleanConfirmation_; }
    const std::optional<SelectionSnapshot>& pendingCleanSelection() const { return pendingCleanSelection_; }
    const std::optional<CleanupSelectionPreview>& pendingCleanPreview() const { return pendingCleanPreview_; }
    QString moveToTrashConfirmationMessageText() const;

    /// The cleanup page is shown, something is selected, and nothing runs.
    bool canMoveSelectedToTrash() const;
    Q_INVOKABLE void beginMoveSelectedToTrash();
    Q_INVOKABLE void confirmMoveSelectedToTrash();
    Q_INVOKABLE void cancelMoveSelectedToTrash();

signals:
    void changed();
    /// A cleanup starts, so that its outcome is shown even after an earlier one was dismissed.
    void cleanupConfirmed();

private:
    DashboardPresenter& dashboard_;
    CleanerViewModel& viewModel_;
    bool isShowingCleanConfirmation_ = false;
    std::optional<SelectionSnapshot> pendingCleanSelection_;
    std::optional<CleanupSelectionPreview> pendingCleanPreview_;
};

} // namespace korvane

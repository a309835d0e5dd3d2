#pragma once

#include "CleanerCore/Audit/CleanupAuditChain.h"
#include "CleanerCore/Cleanup/CleanupRestoreCenterSnapshot.h"
#include "KorvaneUI/State/Cleaner/CandidateList.h"
#include "KorvaneUI/Views/History/RestoreItemListModel.h"

#include <QObject>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

namespace korvane {

class DashboardPresenter;

/// The restore history page: what the last recorded cleanup moved to the Trash and which of it may be put
/// back, the last restore, and the whole cleanup history with the state of its chain. It lives as long as
/// the dashboard, so the ticks and the length of the history survive a change of section.
class RestoreHistoryPresenter : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by PagePresenters")

    // The restore center.
    Q_PROPERTY(QString countersText READ countersText NOTIFY changed)
    /// Empty unless the items come from the history.
    Q_PROPERTY(QString sourceNote READ sourceNote NOTIFY changed)
    Q_PROPERTY(korvane::RestoreItemListModel* items READ items CONSTANT)
    Q_PROPERTY(QString selectionSummary READ selectionSummary NOTIFY changed)
    Q_PROPERTY(bool showsSelectAll READ showsSelectAll NOTIFY changed)
    Q_PROPERTY(QString selectAllTitle READ selectAllTitle NOTIFY changed)
    Q_PROPERTY(bool showsRestoreButton READ showsRestoreButton NOTIFY changed)
    Q_PROPERTY(QString restoreButtonTitle READ restoreButtonTitle NOTIFY changed)
    Q_PROPERTY(bool canRestore READ canRestore NOTIFY changed)
    Q_PROPERTY(bool busy READ busy NOTIFY changed)
    Q_PROPERTY(QString restoreMessage READ restoreMessage NOTIFY changed)

    // The last restore.
    Q_PROPERTY(bool showsLastRestore READ showsLastRestore NOTIFY changed)
    Q_PROPERTY(QString lastRestoreFigure READ lastRestoreFigure NOTIFY changed)
    Q_PROPERTY(QString lastRestoreCaption READ lastRestoreCaption NOTIFY changed)

    // The cleanup history.
    /// "loading", "empty" or "list".
    Q_PROPERTY(QString historyState READ historyState NOTIFY changed)
    Q_PROPERTY(QString integrityText READ integrityText NOTIFY changed)
    Q_PROPERTY(bool integrityBroken READ integrityBroken NOTIFY changed)
    /// Each with `operation`, `source`, `date`, `details` and `accessibleLabel`.
    Q_PROPERTY(QVariantList historyRows READ historyRows NOTIFY changed)
    Q_PROPERTY(bool showsHistoryToggle READ showsHistoryToggle NOTIFY changed)
    Q_PROPERTY(QString historyToggleTitle READ historyToggleTitle NOTIFY changed)

public:
    explicit RestoreHistoryPresenter(DashboardPresenter& dashboard, QObject* parent = nullptr);

    QString countersText() const { return countersText_; }
    QString sourceNote() const { return sourceNote_; }
    RestoreItemListModel* items() { return &items_; }
    QString selectionSummary() const;
    bool showsSelectAll() const { return !eligibleIDs_.empty(); }
    QString selectAllTitle() const;
    bool showsRestoreButton() const { return snapshot_.allowsRestoreAttempts && !eligibleIDs_.empty(); }
    QString restoreButtonTitle() const;
    bool canRestore() const;
    bool busy() const;

    bool showsLastRestore() const;
    /// Why a restore asked for here did not bring everything back; empty once another run begins.
    QString restoreMessage() const;
    QString lastRestoreFigure() const;
    QString lastRestoreCaption() const;

    QString historyState() const;
    QString integrityText() const;
    /// Also for a log that could not be read.
    bool integrityBroken() const;
    QVariantList historyRows() const { return historyRows_; }
    bool showsHistoryToggle() const { return entries_.size() >= 6; }
    QString historyToggleTitle() const;

    const CleanupRestoreCenterSnapshot& snapshot() const { return snapshot_; }
    const std::vector<CleanupAuditEntry>& entries() const { return entries_; }
    const CleanupAuditChainReport& chainReport() const { return chainReport_; }
    /// The ticked items that may be restored.
    CandidateIDs selectedEligibleIDs() const;
    /// How often the chain was verified: once for each change of the history.
    int chainVerificationCount() const { return chainVerifications_; }

    Q_INVOKABLE void toggle(int row);
    /// Ticks every eligible item, or clears them once all are ticked.
    Q_INVOKABLE void toggleAll();
    Q_INVOKABLE void restoreSelected();
    Q_INVOKABLE void revealOriginal(int row);
    Q_INVOKABLE void revealTrash(int row);
    Q_INVOKABLE void toggleHistoryLength();
    Q_INVOKABLE void exportHistory(const QString& format, bool redacted);

signals:
    void changed();

private:
    void refreshEntries();
    void refreshSnapshot();
    void refreshRows();
    void refreshTexts();
    const CleanedItem* itemAt(int row) const;

    DashboardPresenter& dashboard_;
    RestoreItemListModel items_;
    CleanupRestoreCenterSnapshot snapshot_;
    CandidateIDs eligibleIDs_;
    CandidateIDs selectedIDs_;
    std::vector<CleanupAuditEntry> entries_;
    bool restoreAskedHere_ = false;
    CleanupAuditChainReport chainReport_;
    qint64 waitingEntryCount_ = 0;
    int chainVerifications_ = 0;
    bool showingAllHistory_ = false;

    QString countersText_;
    QString sourceNote_;
    QVariantList historyRows_;
};

} // namespace korvane

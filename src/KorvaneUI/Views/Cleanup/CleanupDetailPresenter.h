#pragma once

#include "CleanerCore/Cleanup/CleanupSelectionPreview.h"
#include "CleanerCore/Scan/ScanReport.h"
#include "KorvaneUI/Copy/AppLanguage.h"

#include <QColor>
#include <QObject>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

#include <optional>

namespace korvane {

class CleanerViewModel;
class DashboardPresenter;

/// The panel beside the candidate list: what the selection amounts to, the safety rules that held, how the
/// last cleanup went, and the move button.
class CleanupDetailPresenter : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the cleanup page")

    Q_PROPERTY(QString summaryLine READ summaryLine NOTIFY previewChanged)
    Q_PROPERTY(QColor previewTint READ previewTint NOTIFY previewChanged)
    /// Each with `text`, `role` and `accessibleName`, in the levels' order.
    Q_PROPERTY(QVariantList confidenceChips READ confidenceChips NOTIFY previewChanged)
    Q_PROPERTY(QString confidenceSummary READ confidenceSummary NOTIFY previewChanged)
    Q_PROPERTY(QString reportNote READ reportNote NOTIFY previewChanged)
    /// Each with `title`, `value` and `role`.
    Q_PROPERTY(QVariantList reportCells READ reportCells NOTIFY previewChanged)
    /// Each with `symbol`, `tint` and `text`: three at most.
    Q_PROPERTY(QVariantList categoryRows READ categoryRows NOTIFY previewChanged)
    /// Empty unless more than three categories are selected.
    Q_PROPERTY(QString remainingCategoriesLine READ remainingCategoriesLine NOTIFY previewChanged)

    /// Each with `text`, `tint` and `symbol`.
    Q_PROPERTY(QVariantList safetyChecks READ safetyChecks NOTIFY safetyChecksChanged)
    Q_PROPERTY(double safetyBadgeOpacity READ safetyBadgeOpacity NOTIFY safetyChecksChanged)

    /// none, notice, error, revealNotice, result or report
    Q_PROPERTY(QString statusKind READ statusKind NOTIFY statusChanged)
    Q_PROPERTY(QString statusTitle READ statusTitle NOTIFY statusChanged)
    Q_PROPERTY(QString statusSymbol READ statusSymbol NOTIFY statusChanged)
    Q_PROPERTY(QColor statusTint READ statusTint NOTIFY statusChanged)
    /// Above a notice or error of a run: how many items moved, and whether the run is on record.
    Q_PROPERTY(QString statusLead READ statusLead NOTIFY statusChanged)
    Q_PROPERTY(QString statusText READ statusText NOTIFY statusChanged)
    /// The status as it is read out: a name in it as it is, neither marked nor isolated.
    Q_PROPERTY(QString statusSpokenText READ statusSpokenText NOTIFY statusChanged)
    /// What the last cleanup or restore could not move: each with `name` and `reason`.
    Q_PROPERTY(QVariantList failedItems READ failedItems NOTIFY statusChanged)
    Q_PROPERTY(QString moreFailedItemsText READ moreFailedItemsText NOTIFY statusChanged)

    Q_PROPERTY(bool canMoveSelectedToTrash READ canMoveSelectedToTrash NOTIFY moveChanged)
    Q_PROPERTY(QString okTitle READ okTitle NOTIFY statusChanged)

public:
    /// The failed items listed under the message; the rest are counted.
    static constexpr int listedFailedItems = 20;

    CleanupDetailPresenter(CleanerViewModel& viewModel, DashboardPresenter& dashboard,
                           QObject* parent = nullptr);

    QString summaryLine() const { return summaryLine_; }
    QColor previewTint() const { return previewTint_; }
    QVariantList confidenceChips() const { return confidenceChips_; }
    QString confidenceSummary() const { return confidenceSummary_; }
    QString reportNote() const { return reportNote_; }
    QVariantList reportCells() const { return reportCells_; }
    QVariantList categoryRows() const { return categoryRows_; }
    QString remainingCategoriesLine() const { return remainingCategoriesLine_; }

    QVariantList safetyChecks() const { return safetyChecks_; }
    double safetyBadgeOpacity() const;

    QString statusKind() const { return statusKind_; }
    QString okTitle() const;
    /// The reveal notice's "OK".
    Q_INVOKABLE void dismissRevealNotice();
    QString statusTitle() const { return statusTitle_; }
    QString statusSymbol() const { return statusSymbol_; }
    QColor statusTint() const { return statusTint_; }
    QString statusLead() const { return statusLead_; }
    QString statusText() const { return statusText_; }
    QString statusSpokenText() const { return statusSpokenText_.value_or(statusText_); }
    QVariantList failedItems() const { return failedItems_; }
    QString moreFailedItemsText() const { return moreFailedItemsText_; }

    bool canMoveSelectedToTrash() const;

signals:
    void previewChanged();
    void safetyChecksChanged();
    void statusChanged();
    void moveChanged();

private:
    void refreshPreview();
    void refreshSafetyChecks();
    void refreshStatus();
    void refreshAll();

    CleanerViewModel& viewModel_;
    DashboardPresenter& dashboard_;

    QString summaryLine_;
    QColor previewTint_;
    QVariantList confidenceChips_;
    QString confidenceSummary_;
    QString reportNote_;
    QVariantList reportCells_;
    QVariantList categoryRows_;
    QString remainingCategoriesLine_;
    QVariantList safetyChecks_;
    QString statusKind_ = QStringLiteral("none");
    QString statusTitle_, statusSymbol_, statusLead_, statusText_;
    std::optional<QString> statusSpokenText_;
    QColor statusTint_;
    QVariantList failedItems_;
    QString moreFailedItemsText_;
};

/// The safety checks card's rows, each with `text`, `tint` and `symbol`: the cleanup page and the home show
/// it.
QVariantList safetyCheckRows(const ScanReport& report, AppLanguage language, bool dark);

/// The colour of a category in the preview.
QColor categoryTint(CleanupCategory category, bool dark);
/// Caution while anything but safe items is selected.
QColor selectionPreviewTint(const CleanupSafetyBreakdown& breakdown, bool dark);

} // namespace korvane

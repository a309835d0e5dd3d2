#pragma once

#include "KorvaneUI/State/Insights/MacInsightFileSection.h"
#include "KorvaneUI/Views/Frame/DashboardPresenter.h"
#include "KorvaneUI/Views/Insights/InsightFileRows.h"
#include "KorvaneUI/Views/Outcome/BeforeAfterReportPresenter.h"

#include <QObject>
#include <QPointer>
#include <QStringList>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

#include <memory>

namespace korvane {

/// The page of one insight file section: its list (files, or duplicate groups), the list's header, and the
/// review-and-clean panel beside it. The page makes one for its dashboard and section.
class InsightSectionPresenter : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(
        korvane::DashboardPresenter* dashboard READ dashboard WRITE setDashboard NOTIFY dashboardChanged)
    /// largeFiles, downloads, duplicates or security
    Q_PROPERTY(QString section READ section WRITE setSection NOTIFY dashboardChanged)
    Q_PROPERTY(korvane::InsightFileListModel* files READ files NOTIFY dashboardChanged)
    Q_PROPERTY(korvane::DuplicateGroupListModel* groups READ groups NOTIFY dashboardChanged)
    Q_PROPERTY(korvane::BeforeAfterReportPresenter* cleanupReport READ cleanupReport NOTIFY dashboardChanged)

    // The list's header and empty state.
    Q_PROPERTY(QString title READ title NOTIFY headerChanged)
    Q_PROPERTY(QString countSummary READ countSummary NOTIFY headerChanged)
    Q_PROPERTY(QString toggleTitle READ toggleTitle NOTIFY headerChanged)
    Q_PROPERTY(QString toggleSymbol READ toggleSymbol NOTIFY headerChanged)
    Q_PROPERTY(bool canToggle READ canToggle NOTIFY headerChanged)
    Q_PROPERTY(QString selectionPill READ selectionPill NOTIFY headerChanged)
    Q_PROPERTY(bool hasSelection READ hasSelection NOTIFY headerChanged)
    Q_PROPERTY(QString emptyTitle READ emptyTitle NOTIFY headerChanged)
    Q_PROPERTY(QString emptyMessage READ emptyMessage NOTIFY headerChanged)
    Q_PROPERTY(QString emptySymbol READ emptySymbol NOTIFY headerChanged)

    // The review-and-clean panel.
    Q_PROPERTY(QString guidance READ guidance NOTIFY headerChanged)
    Q_PROPERTY(bool canScanAgain READ canScanAgain NOTIFY headerChanged)
    Q_PROPERTY(QString scanAgainHelp READ scanAgainHelp NOTIFY headerChanged)
    Q_PROPERTY(QString largeFileCountText READ largeFileCountText NOTIFY headerChanged)
    Q_PROPERTY(QStringList reviewSteps READ reviewSteps NOTIFY headerChanged)
    Q_PROPERTY(QString selectedSizeText READ selectedSizeText NOTIFY headerChanged)
    Q_PROPERTY(QString selectedCountCaption READ selectedCountCaption NOTIFY headerChanged)
    Q_PROPERTY(QString moveTitle READ moveTitle NOTIFY headerChanged)
    Q_PROPERTY(bool canMoveToTrash READ canMoveToTrash NOTIFY headerChanged)
    /// Each `title`, `symbol` and `text`.
    Q_PROPERTY(QVariantList safetyNotes READ safetyNotes NOTIFY headerChanged)

    // The status of the last scan and cleanup.
    Q_PROPERTY(int skippedCount READ skippedCount NOTIFY statusChanged)
    Q_PROPERTY(QString heldBackText READ heldBackText NOTIFY statusChanged)
    Q_PROPERTY(QVariantMap skippedSummary READ skippedSummary NOTIFY statusChanged)
    Q_PROPERTY(QVariantMap skippedDetail READ skippedDetail NOTIFY statusChanged)
    Q_PROPERTY(int permissionSkippedCount READ permissionSkippedCount NOTIFY statusChanged)
    Q_PROPERTY(QString permissionGuidance READ permissionGuidance NOTIFY statusChanged)
    /// The access checklist's rows: a review step for each kind of access problem, then grant and rescan.
    Q_PROPERTY(QVariantList accessGuidanceSteps READ accessGuidanceSteps NOTIFY statusChanged)
    /// "notice", "error" or empty.
    Q_PROPERTY(QString messageKind READ messageKind NOTIFY statusChanged)
    Q_PROPERTY(QString messageText READ messageText NOTIFY statusChanged)
    /// What the move that the message follows did, where it follows one.
    Q_PROPERTY(QString messageCaption READ messageCaption NOTIFY statusChanged)

public:
    explicit InsightSectionPresenter(QObject* parent = nullptr);
    ~InsightSectionPresenter() override;

    DashboardPresenter* dashboard() const { return dashboard_; }
    void setDashboard(DashboardPresenter* dashboard);
    QString section() const { return QString::fromLatin1(rawValue(section_)); }
    MacInsightFileSection fileSection() const { return section_; }
    void setSection(const QString& section);
    InsightFileListModel* files() const { return files_.get(); }
    DuplicateGroupListModel* groups() const { return groups_.get(); }
    BeforeAfterReportPresenter* cleanupReport() const;

    QString title() const { return header_.title; }
    QString countSummary() const { return header_.countSummary; }
    QString toggleTitle() const { return header_.toggleTitle; }
    QString toggleSymbol() const { return header_.toggleSymbol; }
    bool canToggle() const { return header_.canToggle; }
    QString selectionPill() const { return header_.selectionPill; }
    bool hasSelection() const { return header_.selectedCount > 0; }
    QString emptyTitle() const { return header_.emptyTitle; }
    QString emptyMessage() const { return header_.emptyMessage; }
    QString emptySymbol() const { return header_.emptySymbol; }
    QString guidance() const { return header_.guidance; }
    bool canScanAgain() const { return header_.canScanAgain; }
    QString scanAgainHelp() const { return header_.scanAgainHelp; }
    QString largeFileCountText() const { return header_.largeFileCount; }
    QStringList reviewSteps() const { return header_.reviewSteps; }
    QString selectedSizeText() const { return header_.selectedSize; }
    QString selectedCountCaption() const { return header_.selectedCaption; }
    QString moveTitle() const { return header_.moveTitle; }
    bool canMoveToTrash() const { return header_.canMove; }
    QVariantList safetyNotes() const { return header_.safetyNotes; }

    int skippedCount() const { return status_.skippedCount; }
    QString heldBackText() const { return status_.heldBack; }
    QVariantMap skippedSummary() const { return status_.summary; }
    QVariantMap skippedDetail() const { return status_.detail; }
    int permissionSkippedCount() const { return status_.permissionCount; }
    QString permissionGuidance() const { return status_.permissionGuidance; }
    QVariantList accessGuidanceSteps() const { return status_.accessGuidanceSteps; }
    QString messageKind() const { return status_.messageKind; }
    QString messageText() const { return status_.messageText; }
    QString messageCaption() const { return status_.messageCaption; }

    /// Select All, or Clear once every selectable file is ticked.
    Q_INVOKABLE void toggleAll();
    Q_INVOKABLE void scanAgain();
    Q_INVOKABLE void beginMoveToTrash();

signals:
    void dashboardChanged();
    void headerChanged();
    void statusChanged();

private:
    struct Header {
        QString title, countSummary, toggleTitle, toggleSymbol, selectionPill;
        QString emptyTitle, emptyMessage, emptySymbol, guidance, scanAgainHelp, largeFileCount;
        QStringList reviewSteps;
        QString selectedSize, selectedCaption, moveTitle;
        QVariantList safetyNotes;
        std::int64_t selectedCount = 0;
        bool canToggle = false;
        bool clears = false;
        bool canScanAgain = false;
        bool canMove = false;
    };
    struct Status {
        int skippedCount = 0;
        QString heldBack;
        QVariantMap summary, detail;
        int permissionCount = 0;
        QString permissionGuidance, messageKind, messageText, messageCaption;
        QVariantList accessGuidanceSteps;
    };

    void rebuild();
    void refreshHeader();
    void refreshStatus();
    void refreshRows();

    QPointer<DashboardPresenter> dashboard_;
    MacInsightFileSection section_ = MacInsightFileSection::largeFiles;
    std::unique_ptr<InsightFileListModel> files_;
    std::unique_ptr<DuplicateGroupListModel> groups_;
    std::vector<QMetaObject::Connection> connections_;
    Header header_;
    Status status_;
};

} // namespace korvane

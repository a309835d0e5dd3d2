#pragma once

#include "CleanerCore/Scan/ScanReport.h"
#include "Host/HomeLayout.h"
#include "KorvaneUI/Copy/AppLanguage.h"
#include "KorvaneUI/State/Access/MacAccessPolicy.h"

#include <QObject>
#include <QPointer>
#include <QVariantList>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

namespace korvane {

class DashboardPresenter;

/// The Review & Evidence page: why the first candidates were offered, where the candidates' bytes sit, the
/// storage evidence, the project folders' build products, and the categories, safety model, skipped items and
/// export of the scan. The page makes one for its dashboard; everything is worked out again when a source
/// changes.
class EvidencePresenter : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(
        korvane::DashboardPresenter* dashboard READ dashboard WRITE setDashboard NOTIFY dashboardChanged)

    /// Nothing may change the selection or the ignore list while a scan, cleanup or restore runs.
    Q_PROPERTY(bool busy READ busy NOTIFY changed)

    /// Each with `id`, `path`, `ruleText`, `observationChip`, `observationKind`, `observationText`,
    /// `safetyChip`, `safetyKind`, `safetyText`, `conclusionChip`, `conclusionKind`, `conclusionText`,
    /// `volumeText` and `accessText`; the first three candidates at most.
    Q_PROPERTY(QVariantList verdictEntries READ verdictEntries NOTIFY changed)

    // The flame graph.
    Q_PROPERTY(QString flameGraphSummary READ flameGraphSummary NOTIFY changed)
    Q_PROPERTY(int flameGraphRows READ flameGraphRows NOTIFY changed)
    /// Each with `id`, `label`, `depth`, `start`, `width` (fractions of the graph), `isOther`, `sizeText`
    /// and `accessibleValue`, each node before its descendants.
    Q_PROPERTY(QVariantList flameGraphSegments READ flameGraphSegments NOTIFY changed)
    Q_PROPERTY(bool flameGraphOverflow READ flameGraphOverflow NOTIFY changed)

    /// Each with `id`, `title`, `detail`, `subtitle`, `symbol`, `tint` and, for a point that leads somewhere,
    /// `section` and `openTitle`.
    Q_PROPERTY(QVariantList timelineTiles READ timelineTiles NOTIFY changed)

    // The project build and cache review.
    Q_PROPERTY(bool hasProjectOpportunities READ hasProjectOpportunities NOTIFY changed)
    Q_PROPERTY(QString projectSizeText READ projectSizeText NOTIFY changed)
    Q_PROPERTY(QString projectCountText READ projectCountText NOTIFY changed)
    Q_PROPERTY(QString projectOlderText READ projectOlderText NOTIFY changed)
    /// Each with `id`, `title`, `sizeText`, `path`, `activityText`, `guidanceText` and `uncertain`; three at
    /// most.
    Q_PROPERTY(QVariantList projectRows READ projectRows NOTIFY changed)
    Q_PROPERTY(QString projectEmptyMessage READ projectEmptyMessage NOTIFY changed)

    // Categories, access and export.
    /// Each with `category`, `title`, `explanation`, `symbol`, `tint` ("accent" or "caution") and, for
    /// developer data, `guidanceTitle`, `guidanceBody` and `guidanceAccessibleName`.
    Q_PROPERTY(QVariantList categoryGuide READ categoryGuide NOTIFY changed)
    Q_PROPERTY(int skippedCount READ skippedCount NOTIFY changed)
    Q_PROPERTY(QString skippedSentence READ skippedSentence NOTIFY changed)
    Q_PROPERTY(QVariantMap skippedSummary READ skippedSummary NOTIFY changed)
    Q_PROPERTY(QVariantMap skippedDetail READ skippedDetail NOTIFY changed)
    Q_PROPERTY(bool canExportCleanupScan READ canExportCleanupScan NOTIFY changed)
    Q_PROPERTY(bool canExportInsightReport READ canExportInsightReport NOTIFY changed)

public:
    explicit EvidencePresenter(QObject* parent = nullptr);
    ~EvidencePresenter() override;

    DashboardPresenter* dashboard() const { return dashboard_; }
    void setDashboard(DashboardPresenter* dashboard);

    bool busy() const { return state_.busy; }
    QVariantList verdictEntries() const { return state_.verdictEntries; }
    QString flameGraphSummary() const { return state_.flameGraphSummary; }
    int flameGraphRows() const { return state_.flameGraphRows; }
    QVariantList flameGraphSegments() const { return state_.flameGraphSegments; }
    bool flameGraphOverflow() const { return state_.flameGraphOverflow; }
    QVariantList timelineTiles() const { return state_.timelineTiles; }
    bool hasProjectOpportunities() const { return !state_.projectRows.isEmpty(); }
    QString projectSizeText() const { return state_.projectSizeText; }
    QString projectCountText() const { return state_.projectCountText; }
    QString projectOlderText() const { return state_.projectOlderText; }
    QVariantList projectRows() const { return state_.projectRows; }
    QString projectEmptyMessage() const { return state_.projectEmptyMessage; }
    QVariantList categoryGuide() const { return state_.categoryGuide; }
    int skippedCount() const { return state_.skippedCount; }
    QString skippedSentence() const { return state_.skippedSentence; }
    QVariantMap skippedSummary() const { return state_.skippedSummary; }
    QVariantMap skippedDetail() const { return state_.skippedDetail; }
    bool canExportCleanupScan() const { return state_.canExportCleanupScan; }
    bool canExportInsightReport() const { return state_.canExportInsightReport; }

    /// Ticks the candidate and opens the cleanup list; an id that the report no longer holds ticks nothing.
    Q_INVOKABLE void selectInCleanupList(const QString& id);
    /// For the candidate's default time: a week for what needs a manual review, else until shown again.
    Q_INVOKABLE void hide(const QString& id);
    Q_INVOKABLE void reveal(const QString& id);
    Q_INVOKABLE void open(const QString& section);
    /// "json" or "csv", full or redacted.
    Q_INVOKABLE void exportCleanupScan(const QString& format, bool redacted);
    Q_INVOKABLE void exportInsightReport(const QString& format, bool redacted);

signals:
    void dashboardChanged();
    void changed();

private:
    struct State {
        bool busy = false;
        QVariantList verdictEntries;
        QString flameGraphSummary;
        int flameGraphRows = 0;
        QVariantList flameGraphSegments;
        bool flameGraphOverflow = false;
        QVariantList timelineTiles;
        QString projectSizeText, projectCountText, projectOlderText, projectEmptyMessage;
        QVariantList projectRows;
        QVariantList categoryGuide;
        int skippedCount = 0;
        QString skippedSentence;
        QVariantMap skippedSummary, skippedDetail;
        bool canExportCleanupScan = false;
        bool canExportInsightReport = false;
    };

    void refresh();
    const CleanupCandidate* candidate(const QString& id) const;

    QPointer<DashboardPresenter> dashboard_;
    State state_;
};

/// One candidate's evidence table: the rule, what was observed, the safety check and the conclusion, with its
/// volume and the scan access of the whole program.
QVariantMap verdictEvidence(const CleanupCandidate& candidate, const HomeLayout& layout,
                            const MacAccessPolicy& access, AppLanguage language, Date now);

/// The categories of the report's candidates, each once, in the categories' own order.
std::vector<CleanupCategory> categoryGuideCategories(const ScanReport& report);

} // namespace korvane

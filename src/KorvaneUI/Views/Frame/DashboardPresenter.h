#pragma once

#include "CleanerCore/Export/ExportFrame.h"
#include "CleanerCore/Export/ReportExportRedaction.h"
#include "CleanerCore/Scan/CleanupScanMode.h"
#include "Host/FileError.h"
#include "KorvaneUI/Copy/AppLanguage.h"
#include "KorvaneUI/Copy/KorvaneCopy.h"
#include "KorvaneUI/Design/KorvaneTheme.h"
#include "KorvaneUI/State/Access/MacAccessPolicy.h"
#include "KorvaneUI/State/Access/MacDistributionRuntime.h"
#include "KorvaneUI/State/Access/MacFullDiskAccessProbe.h"
#include "KorvaneUI/State/Cleaner/CandidateSelection.h"
#include "KorvaneUI/State/Dashboard/DiskCapacitySnapshot.h"
#include "KorvaneUI/State/Dashboard/MacDashboardSection.h"
#include "KorvaneUI/State/Insights/MacInsightFileSection.h"
#include "KorvaneUI/State/Stores/HomeAccessBookmark.h"
#include "KorvaneUI/Views/Frame/DashboardDesktop.h"
#include "KorvaneUI/Views/Frame/MacCleanerDashboardDependencies.h"

#include <QObject>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

#include <functional>
#include <utility>

namespace korvane {

/// Names one cleanup result by its items and its size, in any order of the items. None for a result that
/// is not wholly a move to the Trash: a failed, cancelled or partly unrecorded one.
std::optional<std::string> cleanupSuccessSignature(const std::optional<CleanResult>& result);

/// A path for display, with the home written as "~".
QString abbreviatedPath(const FileURL& url, const FileURL& home);

class CopyContext;
class MacInsightsViewModel;

/// A notice or an alert, already in the interface's language. Each one is new, so the same texts show again.
struct FinderRevealMessage {
    std::uint64_t id = 0;
    QString title;
    QString message;
    /// The message as it is read out: the names in it as they are, neither marked nor isolated.
    QString spokenMessage;

    bool operator==(const FinderRevealMessage&) const = default;
};
using FinderRevealNotice = FinderRevealMessage;
using FinderRevealAlert = FinderRevealMessage;

/// What every page of the dashboard shares: the settings that shape it, the section shown, the state that
/// outlives a page, and the actions that pages of several areas call. Pages never reach into each other.
class DashboardPresenter : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the application")

    Q_PROPERTY(QString section READ section NOTIFY sectionChanged)
    /// The sections that the rail offers: `id`, `title`, `symbol`, and whether it stands at the `bottom` or
    /// in the `overflow` menu.
    Q_PROPERTY(QVariantList railSections READ railSections NOTIFY railChanged)
    /// The overflow menu's title, with the number of security findings when there are any.
    Q_PROPERTY(QString railOverflowTitle READ railOverflowTitle NOTIFY railChanged)
    Q_PROPERTY(int securityBadgeCount READ securityBadgeCount NOTIFY railChanged)
    Q_PROPERTY(QString sectionTitle READ sectionTitle NOTIFY sectionTitleChanged)
    /// A card of the settings page that it is to open and scroll to once it shows: "" or "ignoreList".
    Q_PROPERTY(QString settingsPlace READ settingsPlace NOTIFY settingsPlaceChanged)
    Q_PROPERTY(bool onboardingCompleted READ onboardingCompleted NOTIFY onboardingCompletedChanged)
    /// The updater's box: `available`, `prompt`, `waiting`, `checkForUpdates()`, `relaunch()`,
    /// `dismissPrompt()`.
    Q_PROPERTY(QObject* updateAction READ updateAction CONSTANT)
    Q_PROPERTY(QString language READ language WRITE setLanguage NOTIFY languageChanged)
    Q_PROPERTY(QString appearanceMode READ appearanceMode WRITE setAppearanceMode NOTIFY appearanceChanged)
    Q_PROPERTY(QString textScale READ textScale WRITE setTextScale NOTIFY appearanceChanged)
    Q_PROPERTY(bool effectiveDark READ effectiveDark NOTIFY appearanceChanged)
    Q_PROPERTY(bool systemDark READ systemDark WRITE setSystemDark NOTIFY appearanceChanged)
    Q_PROPERTY(QString scanMode READ scanMode WRITE setScanMode NOTIFY scanModeChanged)
    /// Why a setting could not be saved, until dismissed.
    Q_PROPERTY(QString settingsError READ settingsError NOTIFY settingsErrorChanged)

    // What the content column shows.
    /// "onboarding", or the page: "home", "progress" (of the home's or the restore history's scan, cleanup or
    /// restore), "restoreHistory", "preScan", "homeAccess", "cleanup", "success", "allSkipped",
    /// "noCandidates", "settings", "reviewEvidence", "system", "cpuAnalysis", "memoryAnalysis", "iosGuide",
    /// and for the insight sections "insightPreScan", "insightProgress", "heatmap" or "insightFiles".
    Q_PROPERTY(QString contentPage READ contentPage NOTIFY routeChanged)
    Q_PROPERTY(bool showsAccessCard READ showsAccessCard NOTIFY routeChanged)
    Q_PROPERTY(int permissionSkippedCount READ permissionSkippedCount NOTIFY routeChanged)
    Q_PROPERTY(bool busy READ isBusy NOTIFY routeChanged)
    /// A cleanup or a restore runs: a change of the scan mode or of the access would cut it short.
    Q_PROPERTY(bool cleaningOrRestoring READ isCleaningOrRestoring NOTIFY routeChanged)
    Q_PROPERTY(bool canAddFolders READ canAddFolders NOTIFY routeChanged)
    Q_PROPERTY(bool insightsBusy READ insightsBusy NOTIFY routeChanged)
    Q_PROPERTY(bool insightsCleaning READ insightsCleaning NOTIFY routeChanged)
    Q_PROPERTY(bool canStartInsightScan READ canStartInsightScan NOTIFY routeChanged)
    Q_PROPERTY(bool canExportInsightReport READ canExportInsightReport NOTIFY routeChanged)

    // The toolbar.
    Q_PROPERTY(bool showsAccessButton READ showsAccessButton NOTIFY routeChanged)
    Q_PROPERTY(QString accessButtonTitle READ accessButtonTitle NOTIFY routeChanged)
    Q_PROPERTY(QString accessButtonSymbol READ accessButtonSymbol NOTIFY routeChanged)
    Q_PROPERTY(bool showsScanButton READ showsScanButton NOTIFY routeChanged)
    Q_PROPERTY(QString scanButtonTitle READ scanButtonTitle NOTIFY routeChanged)
    Q_PROPERTY(bool scanButtonEnabled READ scanButtonEnabled NOTIFY routeChanged)
    Q_PROPERTY(QString scanButtonToolTip READ scanButtonToolTip NOTIFY routeChanged)

    // The dialogs and the reveal notice.
    Q_PROPERTY(bool cleanConfirmationShown READ isShowingCleanConfirmation NOTIFY cleanConfirmationChanged)
    Q_PROPERTY(QString cleanConfirmationMessage READ moveToTrashConfirmationMessageText NOTIFY
                   cleanConfirmationChanged)
    Q_PROPERTY(bool reliefConfirmationShown READ isShowingResourceReliefConfirmation NOTIFY
                   reliefConfirmationChanged)
    Q_PROPERTY(
        QString reliefConfirmationMessage READ reliefConfirmationMessage NOTIFY reliefConfirmationChanged)
    Q_PROPERTY(QString reliefConfirmationButtonTitle READ reliefConfirmationButtonTitle NOTIFY
                   reliefConfirmationChanged)
    Q_PROPERTY(bool alertShown READ alertShown NOTIFY alertChanged)
    Q_PROPERTY(QString alertTitle READ alertTitle NOTIFY alertChanged)
    Q_PROPERTY(QString alertMessage READ alertMessage NOTIFY alertChanged)
    Q_PROPERTY(QString alertSpokenMessage READ alertSpokenMessage NOTIFY alertChanged)
    Q_PROPERTY(bool revealNoticeShown READ revealNoticeShown NOTIFY revealNoticeChanged)
    Q_PROPERTY(QString revealNoticeTitle READ revealNoticeTitle NOTIFY revealNoticeChanged)
    Q_PROPERTY(QString revealNoticeMessage READ revealNoticeMessage NOTIFY revealNoticeChanged)
    // The insight pages' move to the Trash.
    Q_PROPERTY(bool insightCleanConfirmationShown READ isShowingInsightCleanConfirmation NOTIFY
                   insightCleanConfirmationChanged)
    Q_PROPERTY(QString insightCleanConfirmationTitle READ insightCleanConfirmationTitle NOTIFY
                   insightCleanConfirmationChanged)
    Q_PROPERTY(QString insightCleanConfirmationButtonTitle READ insightCleanConfirmationButtonTitle NOTIFY
                   insightCleanConfirmationChanged)
    Q_PROPERTY(QString insightCleanConfirmationMessage READ insightCleanConfirmationMessage NOTIFY
                   insightCleanConfirmationChanged)
    /// The last thing said to the screen reader.
    Q_PROPERTY(QString announcement READ announcement NOTIFY announcementChanged)

public:
    DashboardPresenter(MacCleanerDashboardDependencies dependencies, KorvaneTheme& theme, CopyContext& copy,
                       MacDistributionRuntime distribution = {},
                       DashboardDesktop desktop = DashboardDesktop::live(), QObject* parent = nullptr);
    ~DashboardPresenter() override;

    const MacCleanerDashboardDependencies& dependencies() const { return dependencies_; }
    /// The insights view model, which the insights, home and system pages share.
    MacInsightsViewModel& insights() const { return *dependencies_.insightsViewModel; }
    /// The user's home, which paths are shown against.
    FileURL realHome() const;
    /// A path for display, with the home written as "~".
    QString abbreviatedPath(const FileURL& url) const;
    const MacDistributionRuntime& distribution() const { return distribution_; }
    bool isDirectDistribution() const { return distribution_.isDirectDistribution(); }
    KorvaneCopy copy() const { return KorvaneCopy(language_); }

    // The section.
    QString section() const;
    /// The section whose page shows: one whose page does not exist yet opens the home page.
    MacDashboardSection selectedSection() const;
    Q_INVOKABLE void select(const QString& section);
    void select(MacDashboardSection section);
    QVariantList railSections() const;
    QString railOverflowTitle() const;
    int securityBadgeCount() const;
    QString sectionTitle() const;
    /// Whether the program has a page for the section.
    static bool hasPage(MacDashboardSection section);
    /// Whether a button may lead to the section: only when its page exists.
    Q_INVOKABLE bool offers(const QString& section) const;
    /// A section chosen from the rail's More menu, which shows no selection: the page is announced instead.
    Q_INVOKABLE void chooseOverflowSection(const QString& section);
    /// The settings, at the ignore list.
    Q_INVOKABLE void openIgnoreList();
    QString settingsPlace() const { return settingsPlace_; }
    /// The settings page has gone to its place.
    Q_INVOKABLE void settingsPlaceShown();

    // The settings.
    bool onboardingCompleted() const { return onboardingCompleted_; }
    QObject* updateAction() const;
    QString language() const { return QString::fromLatin1(rawValue(language_)); }
    AppLanguage appLanguage() const { return language_; }
    void setLanguage(const QString& language);
    QString appearanceMode() const { return QString::fromLatin1(rawValue(appearanceMode_)); }
    void setAppearanceMode(const QString& mode);
    QString textScale() const { return QString::fromLatin1(rawValue(textScale_)); }
    void setTextScale(const QString& scale);
    bool effectiveDark() const;
    bool systemDark() const { return systemDark_; }
    void setSystemDark(bool dark);
    QString scanMode() const { return QString::fromLatin1(rawValue(scanMode_)); }
    CleanupScanMode cleanupScanMode() const { return scanMode_; }
    void setScanMode(const QString& mode);
    /// The stored mode, made valid for this build.
    void normalizeScanModeIfNeeded();
    /// A mode that the settings could not store, such as the build's first-launch default on a read-only
    /// disk: the failure is shown, and the mode holds for this run while nothing is stored in its place.
    void holdUnsavedScanMode(CleanupScanMode mode, const FileError& error);
    QString settingsError() const { return settingsError_; }
    Q_INVOKABLE void dismissSettingsError();
    /// Reads every setting again, after another part of the program wrote one.
    void reloadSettings();

    // The route.
    QString contentPage() const { return contentPage_; }
    bool showsAccessCard() const;
    int permissionSkippedCount() const { return permissionSkippedCount_; }
    bool isBusy() const;
    bool isCleaningOrRestoring() const;
    bool hasHomeAccessBookmark() const;
    bool canAddFolders() const { return !isBusy(); }
    MacAccessPolicy accessPolicy() const;
    MacFullDiskAccessStatus fullDiskAccessStatus() const { return fullDiskAccessStatus_; }
    /// Whether the cleanup page shows the success view of the last cleanup.
    bool shouldShowCleanupSuccess() const;
    /// None when the last result does not call for a success view.
    std::optional<std::string> cleanupSuccessSignature() const;
    Q_INVOKABLE void dismissCleanupSuccess();
    /// Hides the view as Done does, and shows the restore history.
    Q_INVOKABLE void viewRestoreHistoryFromCleanupSuccess();
    const std::optional<std::string>& dismissedCleanupSuccessSignature() const {
        return dismissedCleanupSuccessSignature_;
    }

    // The toolbar.
    bool showsAccessButton() const;
    QString accessButtonTitle() const;
    QString accessButtonSymbol() const;
    bool showsScanButton() const;
    QString scanButtonTitle() const;
    bool scanButtonEnabled() const;
    QString scanButtonToolTip() const;
    Q_INVOKABLE void pressAccessButton();
    Q_INVOKABLE void pressScanButton();

    // Scans and access.
    Q_INVOKABLE void startCleanupScan();
    Q_INVOKABLE void cancelCleanerOperation();
    /// An insight scan of the home, or of the granted one.
    Q_INVOKABLE void startInsightsScan();
    Q_INVOKABLE void cancelInsightScan();
    void refreshFullDiskAccessStatus();
    /// The stores load before any page that would show their messages is open, so what they could not read
    /// is told at once, wherever the window opens.
    void tellOfUnreadableSavedData();
    /// The first run's primary action: a scan, or first the home-folder picker where one is needed.
    Q_INVOKABLE void completeOnboarding();
    /// "Set Up Later": only ends the first run.
    Q_INVOKABLE void postponeOnboarding();
    Q_INVOKABLE bool chooseHomeFolder();
    Q_INVOKABLE void revokeHomeAccess();
    /// The capacity of the home's volume, read on a worker.
    void refreshDiskCapacity();
    const DiskCapacitySnapshot& diskSnapshot() const { return diskSnapshot_; }
    Q_INVOKABLE void openFullDiskAccessSettings();
    Q_INVOKABLE void openActivityMonitor();
    /// One path a line, exactly as shown; nothing happens when there is nothing to copy.
    Q_INVOKABLE void copyPathsToPasteboard(const QStringList& paths);

    // Moving to the Trash and back.
    /// The cleanup page is shown, something is selected, and nothing runs.
    bool canMoveSelectedToTrash() const;
    Q_INVOKABLE void beginMoveSelectedToTrash();
    Q_INVOKABLE void confirmMoveSelectedToTrash();
    Q_INVOKABLE void cancelMoveSelectedToTrash();
    bool isShowingCleanConfirmation() const { return isShowingCleanConfirmation_; }
    const std::optional<SelectionSnapshot>& pendingCleanSelection() const { return pendingCleanSelection_; }
    const std::optional<CleanupSelectionPreview>& pendingCleanPreview() const { return pendingCleanPreview_; }
    QString moveToTrashConfirmationMessageText() const;
    Q_INVOKABLE void restoreLastCleanResult();
    void handleRestoreOutcome(const CandidateIDs& ids);
    Q_INVOKABLE void revealLastCleanedItemsInTrash();
    /// Selects the item in the file manager, else opens the folder that held it, else says why not.
    void revealInFinder(const FileURL& path);

    // Quit requests to other applications.
    /// Raises the confirmation; nothing is sent before it is confirmed.
    Q_INVOKABLE void beginResourceReliefRequest();
    Q_INVOKABLE void confirmResourceReliefRequest();
    Q_INVOKABLE void cancelResourceReliefRequest();
    bool isShowingResourceReliefConfirmation() const { return isShowingResourceReliefConfirmation_; }
    QString reliefConfirmationMessage() const;
    QString reliefConfirmationButtonTitle() const;

    // Folders and exports.
    Q_INVOKABLE void addCustomScanFolders();
    /// After a scan, while nothing runs.
    bool canExportCleanupScan() const;
    bool canExportInsightReport() const;
    void exportCleanupScanResult(ScanResultExportFormat format, ReportExportPrivacyMode privacyMode);
    void exportInsightReport(ScanResultExportFormat format, ReportExportPrivacyMode privacyMode);
    /// Both histories, as long as there is an entry.
    void exportCleanupHistory(ScanResultExportFormat format, ReportExportPrivacyMode privacyMode);
    /// "json" or "csv", full or redacted; for the export menus.
    Q_INVOKABLE void exportCleanupScanResult(const QString& format, bool redacted);
    Q_INVOKABLE void exportInsightReport(const QString& format, bool redacted);
    Q_INVOKABLE void exportCleanupHistory(const QString& format, bool redacted);

    // The current scan's skipped items, for the lists that show them.
    Q_INVOKABLE QVariantMap skippedItemsDetail(int limit = 6) const;
    Q_INVOKABLE QVariantMap skippedItemsSafetySummary() const;

    // The alert and the notice.
    const std::optional<FinderRevealAlert>& finderRevealAlert() const { return finderRevealAlert_; }
    const std::optional<FinderRevealNotice>& finderRevealNotice() const { return finderRevealNotice_; }
    bool alertShown() const { return finderRevealAlert_.has_value(); }
    QString alertTitle() const { return finderRevealAlert_ ? finderRevealAlert_->title : QString(); }
    QString alertMessage() const { return finderRevealAlert_ ? finderRevealAlert_->message : QString(); }
    QString alertSpokenMessage() const {
        return finderRevealAlert_ ? finderRevealAlert_->spokenMessage : QString();
    }
    Q_INVOKABLE void dismissAlert();
    bool revealNoticeShown() const { return finderRevealNotice_.has_value(); }
    QString revealNoticeTitle() const { return finderRevealNotice_ ? finderRevealNotice_->title : QString(); }
    QString revealNoticeMessage() const {
        return finderRevealNotice_ ? finderRevealNotice_->message : QString();
    }
    Q_INVOKABLE void dismissRevealNotice();

    QString announcement() const { return announcement_; }
    void announce(const QString& text);

    // The insight pages.
    bool insightsBusy() const;
    bool insightsCleaning() const;
    /// In this build, or with a saved home grant.
    bool canStartInsightScan() const { return isDirectDistribution() || hasHomeAccessBookmark(); }
    /// Only raises the confirmation: nothing moves until it is confirmed.
    void beginInsightClean(MacInsightFileSection section);
    Q_INVOKABLE void confirmInsightClean();
    Q_INVOKABLE void cancelInsightClean();
    bool isShowingInsightCleanConfirmation() const { return isShowingInsightCleanConfirmation_; }
    const std::optional<MacInsightFileSection>& pendingInsightSection() const {
        return pendingInsightSection_;
    }
    QString insightCleanConfirmationTitle() const;
    QString insightCleanConfirmationButtonTitle() const;
    QString insightCleanConfirmationMessage() const;

    /// Waits for nothing: true once no export runs.
    bool isSettled() const { return runningExports_ == 0; }

signals:
    void sectionChanged();
    void sectionTitleChanged();
    void settingsPlaceChanged();
    void onboardingCompletedChanged();
    void languageChanged();
    void railChanged();
    void appearanceChanged();
    void scanModeChanged();
    void settingsErrorChanged();
    void routeChanged();
    void cleanConfirmationChanged();
    void reliefConfirmationChanged();
    void insightCleanConfirmationChanged();
    void alertChanged();
    void revealNoticeChanged();
    void announcementChanged();
    void diskSnapshotChanged();
    void fullDiskAccessStatusChanged();
    void settled();

private:
    /// False, with the reason shown, when the settings could not be written.
    bool store(std::string_view key, std::string_view value);
    void showSettingsFailure(const FileError& error);
    void applyTheme();
    void updateRoute();
    QString computedContentPage() const;
    QString insightContentPage() const;
    void followInsights();
    /// `spoken` where the message holds a name, which is drawn marked and isolated.
    void setAlert(const QString& title, const QString& message, const std::optional<QString>& spoken = {});
    void setNotice(const QString& title, const QString& message, const std::optional<QString>& spoken = {});
    void revealExport(const FileURL& file);
    /// Opens the folder in the file manager; when nothing can open it, now or later, the alert says so.
    void openFolderOrSayWhy(const FileURL& folder);
    /// Runs `work` on a worker and `done` here with its result, unless this presenter is gone by then.
    template <class Result>
    void runInBackground(std::function<Result()> work, std::function<void(Result)> done);
    /// Asks where, then has `write` replace that file on a worker; a failure becomes the alert.
    void writeExport(const QString& panelTitle, const QString& panelMessage, const std::string& suggestedName,
                     ScanResultExportFormat format, std::function<void(const FileURL&)> write,
                     std::function<QString(const KorvaneCopy&, const QString&)> failureMessage);
    std::optional<ResolvedHomeAccessBookmark> resolveHomeAccess(bool& stop);

    MacCleanerDashboardDependencies dependencies_;
    KorvaneTheme& theme_;
    CopyContext& copy_;
    const MacDistributionRuntime distribution_;
    const DashboardDesktop desktop_;

    AppLanguage language_ = AppLanguage::english;
    KorvaneAppearanceMode appearanceMode_ = KorvaneAppearanceMode::system;
    KorvaneTextScale textScale_ = KorvaneTextScale::large;
    CleanupScanMode scanMode_ = CleanupScanMode::standard;
    std::optional<CleanupScanMode> unsavedScanMode_;
    bool onboardingCompleted_ = false;
    bool systemDark_ = false;
    QString settingsError_;

    QString contentPage_;
    QString settingsPlace_;
    int permissionSkippedCount_ = 0;

    bool isShowingCleanConfirmation_ = false;
    bool isShowingResourceReliefConfirmation_ = false;
    std::optional<SelectionSnapshot> pendingCleanSelection_;
    std::optional<CleanupSelectionPreview> pendingCleanPreview_;
    bool isShowingInsightCleanConfirmation_ = false;
    std::optional<MacInsightFileSection> pendingInsightSection_;
    std::optional<FinderRevealAlert> finderRevealAlert_;
    /// Until the history has loaded, for the launch's alert.
    QMetaObject::Connection waitingForHistory_;
    bool hasToldOfUnreadableHistory_ = false;
    std::optional<FinderRevealNotice> finderRevealNotice_;
    std::uint64_t nextMessageID_ = 1;
    std::optional<std::string> dismissedCleanupSuccessSignature_;
    DiskCapacitySnapshot diskSnapshot_;
    MacFullDiskAccessStatus fullDiskAccessStatus_ = MacFullDiskAccessStatus::unknown;
    /// Until the first probe answers, the home is taken as listable: no card flashes at each launch.
    bool hasAccessProbeAnswer_ = false;
    int accessProbes_ = 0;
    int answeredAccessProbe_ = 0;
    QString announcement_;
    int runningExports_ = 0;
    mutable std::optional<QVariantList> railSections_;
    mutable std::pair<AppLanguage, int> railSectionsKey_{};
};

} // namespace korvane

#pragma once

#include "KorvaneUI/Views/Settings/IgnoredItemListModel.h"

#include <QObject>
#include <QPointer>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

namespace korvane {

class DashboardPresenter;

/// The settings page: access, the cleanup's rules, language, appearance, text size, the scan's settings, the
/// ignore list and, when there is something to say, the access guidance. The page makes one for its
/// dashboard; every text is worked out again when one of its sources changes.
class SettingsPresenter : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(
        korvane::DashboardPresenter* dashboard READ dashboard WRITE setDashboard NOTIFY dashboardChanged)

    // The permission status card.
    Q_PROPERTY(QString accessTitle READ accessTitle NOTIFY changed)
    Q_PROPERTY(QString accessDetail READ accessDetail NOTIFY changed)
    /// The detail as it is read out: the folder in it as it is, neither marked nor isolated.
    Q_PROPERTY(QString accessSpokenDetail READ accessSpokenDetail NOTIFY changed)
    Q_PROPERTY(QString accessPillText READ accessPillText NOTIFY changed)
    Q_PROPERTY(QString accessPillKind READ accessPillKind NOTIFY changed)
    /// A home-folder grant is saved, so it can be revoked.
    Q_PROPERTY(bool showsRevoke READ showsRevoke NOTIFY changed)
    /// Off while a cleanup or a restore runs.
    Q_PROPERTY(bool canRevoke READ canRevoke NOTIFY changed)

    // The protected-paths sheet.
    Q_PROPERTY(bool protectedPathsShown READ protectedPathsShown NOTIFY protectedPathsShownChanged)
    Q_PROPERTY(QString accessPanelTitle READ accessPanelTitle NOTIFY changed)
    /// Empty when the panel shows none.
    Q_PROPERTY(QString accessPanelDetail READ accessPanelDetail NOTIFY changed)
    /// Empty without a grant.
    Q_PROPERTY(QString accessGrantedStatus READ accessGrantedStatus NOTIFY changed)
    Q_PROPERTY(QString accessSpokenGrantedStatus READ accessSpokenGrantedStatus NOTIFY changed)
    /// The home-folder store's last failure, as it worded it; empty when there is none.
    Q_PROPERTY(QString accessError READ accessError NOTIFY changed)

    // Language, appearance and text size: `id` and `title` of each choice.
    Q_PROPERTY(QVariantList languages READ languages CONSTANT)
    Q_PROPERTY(int languageIndex READ languageIndex NOTIFY changed)
    Q_PROPERTY(QVariantList appearanceModes READ appearanceModes NOTIFY changed)
    Q_PROPERTY(int appearanceIndex READ appearanceIndex NOTIFY changed)
    /// For the tiles: whether each mode's tile shows the dark look, in the modes' order.
    Q_PROPERTY(QVariantList appearancePreviewsDark READ appearancePreviewsDark NOTIFY changed)
    Q_PROPERTY(QVariantList textScales READ textScales NOTIFY changed)
    Q_PROPERTY(int textScaleIndex READ textScaleIndex NOTIFY changed)
    /// In points, from the setting alone: the steps between the scales.
    Q_PROPERTY(int textPreviewPixelSize READ textPreviewPixelSize NOTIFY changed)
    Q_PROPERTY(QString textPreviewLabel READ textPreviewLabel NOTIFY changed)

    // The scan settings.
    Q_PROPERTY(QVariantList scanModeOptions READ scanModeOptions NOTIFY changed)
    Q_PROPERTY(int scanModeIndex READ scanModeIndex NOTIFY changed)
    Q_PROPERTY(QString scanModeHint READ scanModeHint NOTIFY changed)
    /// Off while a cleanup or a restore runs, which a new mode would cut short.
    Q_PROPERTY(bool scanModeEnabled READ scanModeEnabled NOTIFY changed)
    Q_PROPERTY(bool showsAggressiveWarning READ showsAggressiveWarning NOTIFY changed)
    /// Each with `name` and `path`, in the store's order.
    Q_PROPERTY(QVariantList folders READ folders NOTIFY changed)
    /// Adding and removing folders wait while anything runs.
    Q_PROPERTY(bool canEditFolders READ canEditFolders NOTIFY changed)
    Q_PROPERTY(QString folderError READ folderError NOTIFY changed)
    /// Why the ignore list was not saved, next to the buttons that change it.
    Q_PROPERTY(QString ignoreListError READ ignoreListError NOTIFY changed)

    // The ignore list.
    Q_PROPERTY(korvane::IgnoredItemListModel* ignoredItems READ ignoredItems CONSTANT)
    Q_PROPERTY(int ignoredCount READ ignoredCount NOTIFY changed)

    // The access guidance card.
    Q_PROPERTY(bool showsAccessGuidance READ showsAccessGuidance NOTIFY changed)
    Q_PROPERTY(QString accessGuidanceTitle READ accessGuidanceTitle NOTIFY changed)
    Q_PROPERTY(QString accessGuidanceBody READ accessGuidanceBody NOTIFY changed)
    /// The checklist's rows, as `accessGuidanceRows` makes them.
    Q_PROPERTY(QVariantList accessSteps READ accessSteps NOTIFY changed)

public:
    explicit SettingsPresenter(QObject* parent = nullptr);
    ~SettingsPresenter() override;

    DashboardPresenter* dashboard() const { return dashboard_; }
    void setDashboard(DashboardPresenter* dashboard);

    QString accessTitle() const { return state_.accessTitle; }
    QString accessDetail() const { return state_.accessDetail; }
    QString accessSpokenDetail() const { return state_.accessSpokenDetail; }
    QString accessPillText() const { return state_.accessPillText; }
    QString accessPillKind() const { return state_.accessPillKind; }
    bool showsRevoke() const { return state_.showsRevoke; }
    bool canRevoke() const { return state_.canRevoke; }
    bool protectedPathsShown() const { return protectedPathsShown_; }
    QString accessPanelTitle() const { return state_.accessPanelTitle; }
    QString accessPanelDetail() const { return state_.accessPanelDetail; }
    QString accessGrantedStatus() const { return state_.accessGrantedStatus; }
    QString accessSpokenGrantedStatus() const { return state_.accessSpokenGrantedStatus; }
    QString accessError() const { return state_.accessError; }
    QVariantList languages() const;
    int languageIndex() const { return state_.languageIndex; }
    QVariantList appearanceModes() const { return state_.appearanceModes; }
    int appearanceIndex() const { return state_.appearanceIndex; }
    QVariantList appearancePreviewsDark() const { return state_.appearancePreviewsDark; }
    QVariantList textScales() const { return state_.textScales; }
    int textScaleIndex() const { return state_.textScaleIndex; }
    int textPreviewPixelSize() const { return state_.textPreviewPixelSize; }
    QString textPreviewLabel() const { return state_.textPreviewLabel; }
    QVariantList scanModeOptions() const { return state_.scanModeOptions; }
    int scanModeIndex() const { return state_.scanModeIndex; }
    QString scanModeHint() const { return state_.scanModeHint; }
    bool scanModeEnabled() const { return state_.scanModeEnabled; }
    bool showsAggressiveWarning() const { return state_.showsAggressiveWarning; }
    QVariantList folders() const { return state_.folders; }
    bool canEditFolders() const { return state_.canEditFolders; }
    QString folderError() const { return state_.folderError; }
    QString ignoreListError() const { return state_.ignoreListError; }
    IgnoredItemListModel* ignoredItems() { return &ignoredItems_; }
    int ignoredCount() const { return ignoredItems_.rowCount(); }
    bool showsAccessGuidance() const { return state_.showsAccessGuidance; }
    QString accessGuidanceTitle() const { return state_.accessGuidanceTitle; }
    QString accessGuidanceBody() const { return state_.accessGuidanceBody; }
    QVariantList accessSteps() const { return state_.accessSteps; }

    Q_INVOKABLE void revokeAccess();
    Q_INVOKABLE void showProtectedPaths();
    Q_INVOKABLE void closeProtectedPaths();
    Q_INVOKABLE void openPrivacySettings();
    Q_INVOKABLE void chooseLanguage(int index);
    Q_INVOKABLE void chooseAppearance(int index);
    Q_INVOKABLE void chooseTextScale(int index);
    Q_INVOKABLE void chooseScanMode(int index);
    Q_INVOKABLE void addFolders();
    Q_INVOKABLE void revealFolder(int index);
    /// A new scan follows a removal that was saved.
    Q_INVOKABLE void removeFolder(int index);
    /// The item comes back with a new scan, which starts when the list was saved.
    Q_INVOKABLE void showAgain(int row);
    /// A new scan starts in any case.
    Q_INVOKABLE void clearIgnoreList();

signals:
    void dashboardChanged();
    void changed();
    void protectedPathsShownChanged();

private:
    struct State {
        QString accessTitle, accessDetail, accessSpokenDetail, accessPillText, accessPillKind;
        bool showsRevoke = false;
        bool canRevoke = false;
        QString accessPanelTitle, accessPanelDetail, accessGrantedStatus, accessSpokenGrantedStatus,
            accessError;
        int languageIndex = 0;
        QVariantList appearanceModes;
        int appearanceIndex = 0;
        QVariantList appearancePreviewsDark;
        QVariantList textScales;
        int textScaleIndex = 0;
        int textPreviewPixelSize = 15;
        QString textPreviewLabel;
        QVariantList scanModeOptions;
        int scanModeIndex = 0;
        QString scanModeHint;
        bool scanModeEnabled = true;
        bool showsAggressiveWarning = false;
        QVariantList folders;
        bool canEditFolders = false;
        QString folderError;
        QString ignoreListError;
        bool showsAccessGuidance = false;
        QString accessGuidanceTitle, accessGuidanceBody;
        QVariantList accessSteps;
    };

    void refresh();
    void refreshIgnoredItems();

    QPointer<DashboardPresenter> dashboard_;
    State state_;
    bool protectedPathsShown_ = false;
    IgnoredItemListModel ignoredItems_;
};

} // namespace korvane

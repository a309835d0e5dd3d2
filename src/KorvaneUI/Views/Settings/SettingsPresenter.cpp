#include "KorvaneUI/Views/Settings/SettingsPresenter.h"

#include "Host/Text.h"
#include "KorvaneUI/Copy/KorvaneCopy.h"
#include "KorvaneUI/Design/ShownName.h"
#include "KorvaneUI/State/Advice/StoragePermissionAdvisor.h"
#include "KorvaneUI/State/Cleaner/CleanerViewModel.h"
#include "KorvaneUI/State/Insights/MacInsightsViewModel.h"
#include "KorvaneUI/State/Stores/CleanupIgnoreStore.h"
#include "KorvaneUI/State/Stores/CustomScanFolderStore.h"
#include "KorvaneUI/State/Stores/HomeAccessBookmarkStore.h"
#include "KorvaneUI/Views/Frame/DashboardDisplayCopy.h"
#include "KorvaneUI/Views/Frame/DashboardPresenter.h"
#include "KorvaneUI/Views/Frame/SkippedItemsViews.h"

#include <algorithm>

namespace korvane {
namespace {

QVariantList choices(const auto& values, AppLanguage language) {
    QVariantList list;
    for (const auto value : values)
        list.append(QVariantMap{{QStringLiteral("id"), QString::fromLatin1(rawValue(value))},
                                {QStringLiteral("title"), title(value, language)}});
    return list;
}

template <class Value>
int indexOf(const Value value) {
    const auto values = allCases<Value>();
    return static_cast<int>(std::ranges::find(values, value) - values.begin());
}

} // namespace

SettingsPresenter::SettingsPresenter(QObject* parent) : QObject(parent) {}

SettingsPresenter::~SettingsPresenter() = default;

void SettingsPresenter::setDashboard(DashboardPresenter* dashboard) {
    if (dashboard == dashboard_)
        return;
    if (dashboard_)
        disconnect(dashboard_, nullptr, this, nullptr);
    dashboard_ = dashboard;
    if (dashboard_) {
        const auto& dependencies = dashboard_->dependencies();
        const auto refresh = [this] { this->refresh(); };
        for (const auto signal :
             {&DashboardPresenter::appearanceChanged, &DashboardPresenter::scanModeChanged,
              &DashboardPresenter::routeChanged, &DashboardPresenter::fullDiskAccessStatusChanged})
            connect(dashboard_, signal, this, refresh);
        connect(dashboard_, &DashboardPresenter::languageChanged, this, [this] {
            this->refresh();
            refreshIgnoredItems();
        });
        CleanerViewModel& cleaner = *dependencies.cleanerViewModel;
        connect(&cleaner, &CleanerViewModel::phaseChanged, this, refresh);
        connect(&cleaner.list(), &CandidateList::reportChanged, this, refresh);
        connect(&cleaner, &CleanerViewModel::ignoredItemsChanged, this, [this] {
            refreshIgnoredItems();
            this->refresh();
        });
        if (dependencies.ignoreStore)
            connect(dependencies.ignoreStore.get(), &SettingsStore::lastErrorMessageChanged, this, refresh);
        CustomScanFolderStore& folders = *dependencies.customFolderStore;
        connect(&folders, &CustomScanFolderStore::foldersChanged, this, refresh);
        connect(&folders, &SettingsStore::lastErrorMessageChanged, this, refresh);
        HomeAccessBookmarkStore& access = *dependencies.homeAccessBookmarkStore;
        connect(&access, &HomeAccessBookmarkStore::bookmarkChanged, this, refresh);
        connect(&access, &SettingsStore::lastErrorMessageChanged, this, refresh);
        if (MacInsightsViewModel* insights = dependencies.insightsViewModel.get())
            connect(insights, &MacInsightsViewModel::reportChanged, this, refresh);
    }
    refreshIgnoredItems();
    refresh();
    emit dashboardChanged();
}

QVariantList SettingsPresenter::languages() const {
    QVariantList languages;
    for (const AppLanguage language : allCases<AppLanguage>())
        languages.append(QVariantMap{{QStringLiteral("id"), QString::fromLatin1(rawValue(language))},
                                     {QStringLiteral("name"), nativeName(language)}});
    return languages;
}

void SettingsPresenter::refreshIgnoredItems() {
    if (!dashboard_) {
        ignoredItems_.setItems({}, AppLanguage::english, {});
        return;
    }
    const auto& dependencies = dashboard_->dependencies();
    ignoredItems_.setItems(dependencies.cleanerViewModel->ignoredItems(), dashboard_->appLanguage(),
                           dependencies.fileManager->layout().home);
}

void SettingsPresenter::refresh() {
    State state;
    if (!dashboard_) {
        state_ = std::move(state);
        emit changed();
        return;
    }
    const auto& dependencies = dashboard_->dependencies();
    const AppLanguage language = dashboard_->appLanguage();
    const KorvaneCopy copy(language);
    const FileURL home = dependencies.fileManager->layout().home;
    const bool direct = dashboard_->isDirectDistribution();
    const HomeAccessBookmarkStore& accessStore = *dependencies.homeAccessBookmarkStore;
    const auto& bookmark = accessStore.bookmark();
    const bool running = dashboard_->isCleaningOrRestoring();
    // Drawn marked and isolated, read as it is.
    const QString grantedPath = bookmark ? QString::fromStdString(bookmark->fallbackPath.text()) : QString();

    // The permission status card.
    if (direct) {
        const bool passed = dashboard_->fullDiskAccessStatus() == MacFullDiskAccessStatus::probePassed;
        state.accessTitle = copy.text("전체 디스크 접근", "Full Disk Access");
        state.accessDetail = passed ? copy.text("보호된 사용자 위치 읽기 테스트 통과",
                                                "Protected user-location read check passed")
                                    : copy.text("시스템 설정에서 Korvane을 추가한 뒤 켜세요",
                                                "Add Korvane in System Settings, then turn it on");
        state.accessPillText = passed ? copy.text("읽기 테스트 통과", "Check passed")
                                      : copy.text("설정 확인", "Review Settings");
        state.accessPillKind = passed ? QStringLiteral("safe") : QStringLiteral("neutral");
        state.accessSpokenDetail = state.accessDetail;
    } else {
        state.accessTitle = copy.text("선택 폴더 접근", "Selected folder access");
        // The path goes into the sentence before the sentence is translated.
        const auto saved = [&](const QString& path) {
            return copy.filledText("북마크 저장됨: {0}", "Bookmark saved: {0}", path);
        };
        state.accessDetail = bookmark ? saved(isolatedName(grantedPath))
                                      : copy.text("홈 폴더 북마크 또는 설정 확인 필요",
                                                  "Home bookmark or Settings review needed");
        state.accessSpokenDetail = bookmark ? saved(grantedPath) : state.accessDetail;
        state.accessPillText =
            bookmark ? copy.text("북마크 저장됨", "Bookmark saved") : copy.text("사용자 확인", "User review");
        state.accessPillKind = bookmark ? QStringLiteral("safe") : QStringLiteral("neutral");
    }
    state.showsRevoke = bookmark.has_value();
    state.canRevoke = !running;

    // The protected-paths sheet.
    const MacAccessPolicy policy = dashboard_->accessPolicy();
    state.accessPanelTitle = policy.panelTitle(language);
    state.accessPanelDetail = policy.panelDetail(language);
    if (bookmark) {
        state.accessGrantedStatus = copy.homeAccessGrantedStatus(isolatedName(grantedPath));
        state.accessSpokenGrantedStatus = copy.homeAccessGrantedStatus(grantedPath);
    }
    state.accessError = accessStore.lastErrorMessage().value_or(QString());

    // Language, appearance and text size.
    state.languageIndex = indexOf(language);
    state.appearanceModes = choices(allCases<KorvaneAppearanceMode>(), language);
    const auto mode = appearanceModeFromRawValue(dashboard_->appearanceMode().toStdString());
    state.appearanceIndex = indexOf(mode);
    // The system's tile shows the look in force: the system's own, or the one pinned.
    state.appearancePreviewsDark = {dashboard_->effectiveDark(), false, true};
    state.textScales = choices(allCases<KorvaneTextScale>(), language);
    const auto scale = textScaleFromRawValue(dashboard_->textScale().toStdString());
    state.textScaleIndex = indexOf(scale);
    state.textPreviewPixelSize = scaledFontSize(15, scale);
    state.textPreviewLabel = textScalePreviewLabel(title(scale, language), language);

    // The scan settings.
    const auto modes = availableModes(direct);
    for (const CleanupScanMode scanMode : modes)
        state.scanModeOptions.append(
            QVariantMap{{QStringLiteral("id"), QString::fromLatin1(rawValue(scanMode))},
                        {QStringLiteral("title"), copy.scanModeTitle(scanMode)}});
    const CleanupScanMode scanMode = dashboard_->cleanupScanMode();
    state.scanModeIndex = static_cast<int>(std::ranges::find(modes, scanMode) - modes.begin());
    state.scanModeHint = copy.scanModeHelp(direct);
    state.scanModeEnabled = !running;
    state.showsAggressiveWarning = scanMode == CleanupScanMode::aggressive;
    const CustomScanFolderStore& folderStore = *dependencies.customFolderStore;
    for (const CustomScanFolder& folder : folderStore.folders())
        state.folders.append(
            QVariantMap{{QStringLiteral("name"), QString::fromStdString(displayText(folder.displayName))},
                        {QStringLiteral("path"), abbreviatedPath(folder.fallbackPath, home)}});
    state.canEditFolders = !dashboard_->isBusy();
    state.folderError = folderStore.lastErrorMessage().value_or(QString());
    if (dependencies.ignoreStore)
        state.ignoreListError = dependencies.ignoreStore->lastErrorMessage().value_or(QString());

    // The access guidance: the last scans' skips for want of access, or the added folders.
    std::vector<SkippedItem> skipped = StoragePermissionAdvisor::permissionRelatedItems(
        dependencies.cleanerViewModel->report().skippedItems);
    if (const MacInsightsViewModel* insights = dependencies.insightsViewModel.get())
        std::ranges::move(StoragePermissionAdvisor::permissionRelatedItems(insights->report().skippedItems),
                          std::back_inserter(skipped));
    const auto skippedCount = static_cast<qint64>(skipped.size());
    const bool hasFolders = !folderStore.folders().empty();
    state.showsAccessGuidance = skippedCount > 0 || hasFolders;
    state.accessGuidanceTitle = copy.accessGuidanceTitle(skippedCount, hasFolders);
    state.accessGuidanceBody = copy.accessGuidanceBody(skippedCount, hasFolders);
    const auto diagnoses = StoragePermissionAdvisor::diagnoses(skipped);
    const auto steps = StoragePermissionAdvisor::wizardSteps(diagnoses, hasFolders);
    state.accessSteps = accessGuidanceRows(steps, language, home);

    state_ = std::move(state);
    emit changed();
}

void SettingsPresenter::revokeAccess() {
    if (dashboard_ && state_.canRevoke)
        dashboard_->revokeHomeAccess();
}

void SettingsPresenter::showProtectedPaths() {
    if (std::exchange(protectedPathsShown_, true))
        return;
    emit protectedPathsShownChanged();
}

void SettingsPresenter::closeProtectedPaths() {
    if (!std::exchange(protectedPathsShown_, false))
        return;
    emit protectedPathsShownChanged();
}

void SettingsPresenter::openPrivacySettings() {
    if (dashboard_)
        dashboard_->openFullDiskAccessSettings();
}

void SettingsPresenter::chooseLanguage(int index) {
    const auto cases = allCases<AppLanguage>();
    if (dashboard_ && index >= 0 && index < std::ssize(cases))
        dashboard_->setLanguage(QString::fromLatin1(rawValue(cases[static_cast<std::size_t>(index)])));
}

void SettingsPresenter::chooseAppearance(int index) {
    if (dashboard_ && index >= 0 && index < state_.appearanceModes.size())
        dashboard_->setAppearanceMode(state_.appearanceModes[index].toMap()[QStringLiteral("id")].toString());
}

void SettingsPresenter::chooseTextScale(int index) {
    if (dashboard_ && index >= 0 && index < state_.textScales.size())
        dashboard_->setTextScale(state_.textScales[index].toMap()[QStringLiteral("id")].toString());
}

void SettingsPresenter::chooseScanMode(int index) {
    if (dashboard_ && state_.scanModeEnabled && index >= 0 && index < state_.scanModeOptions.size())
        dashboard_->setScanMode(state_.scanModeOptions[index].toMap()[QStringLiteral("id")].toString());
}

void SettingsPresenter::addFolders() {
    if (dashboard_ && !dashboard_->isBusy())
        dashboard_->addCustomScanFolders();
}

void SettingsPresenter::revealFolder(int index) {
    if (!dashboard_)
        return;
    const auto& folders = dashboard_->dependencies().customFolderStore->folders();
    if (index >= 0 && index < std::ssize(folders))
        dashboard_->revealInFinder(folders[static_cast<std::size_t>(index)].fallbackPath);
}

void SettingsPresenter::removeFolder(int index) {
    if (!dashboard_ || dashboard_->isBusy())
        return;
    CustomScanFolderStore& store = *dashboard_->dependencies().customFolderStore;
    if (index < 0 || index >= std::ssize(store.folders()))
        return;
    const Uuid id = store.folders()[static_cast<std::size_t>(index)].id;
    if (store.removeFolder(id))
        dashboard_->startCleanupScan();
}

void SettingsPresenter::showAgain(int row) {
    const IgnoredCleanupItem* item = ignoredItems_.item(row);
    if (!dashboard_ || !item)
        return;
    // The id is copied: showing the item again changes the list that holds it.
    const std::string id = item->id;
    if (dashboard_->dependencies().cleanerViewModel->showIgnoredItemAgain(id))
        dashboard_->startCleanupScan();
}

void SettingsPresenter::clearIgnoreList() {
    if (!dashboard_)
        return;
    dashboard_->dependencies().cleanerViewModel->showAllIgnoredItemsAgain();
    dashboard_->startCleanupScan();
}

} // namespace korvane

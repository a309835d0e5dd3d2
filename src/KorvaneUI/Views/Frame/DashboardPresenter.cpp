#include "KorvaneUI/Views/Frame/DashboardPresenter.h"

#include "CleanerCore/Support/Totals.h"
#include "Desktop/UserDefaults.h"
#include "Host/Text.h"
#include "KorvaneUI/Copy/KorvaneCopy.h"
#include "KorvaneUI/State/Advice/StoragePermissionAdvisor.h"
#include "KorvaneUI/State/Cleaner/CleanerViewModel.h"
#include "KorvaneUI/State/Dashboard/MacDashboardCoordinator.h"
#include "KorvaneUI/State/Insights/MacInsightsViewModel.h"
#include "KorvaneUI/State/Stores/CustomScanFolderStore.h"
#include "KorvaneUI/State/Stores/HomeAccessBookmarkStore.h"
#include "KorvaneUI/State/Update/KorvaneUpdate.h"
#include "KorvaneUI/Views/Frame/CopyContext.h"
#include "KorvaneUI/Views/Frame/SkippedItemsViews.h"

#include <algorithm>
#include <array>
#include <climits>

namespace korvane {
namespace {

constexpr std::string_view appearanceKey = "korvane.appearanceMode";
constexpr std::string_view textScaleKey = "korvane.textScale";
constexpr std::string_view scanModeKey = "korvane.macScanMode";
constexpr std::string_view onboardingKey = "korvane.macOnboardingCompleted.v1";

// The sections whose pages the program has, in the rail's order. A page adds itself here; until then neither
// the rail nor any button offers its section.
constexpr std::array railSectionList{MacDashboardSection::dashboard,      MacDashboardSection::cleanup,
                                     MacDashboardSection::reviewEvidence, MacDashboardSection::restoreHistory,
                                     MacDashboardSection::heatmap,        MacDashboardSection::largeFiles,
                                     MacDashboardSection::duplicates,     MacDashboardSection::system};
// The rest of the analysis pages, behind the rail's "More".
constexpr std::array railOverflowList{MacDashboardSection::downloads, MacDashboardSection::security,
                                      MacDashboardSection::cpuAnalysis, MacDashboardSection::memoryAnalysis};
// The rail's last button, apart from the others.
constexpr std::array railBottomList{MacDashboardSection::settings};

// " · " and the count, after the title has been translated.
QString withBadge(const QString& title, int count) {
    return count > 0 ? title + QStringLiteral(" · ") + QString::number(count) : title;
}

// A section whose page the program lacks opens the home page, as one that cannot be reached does.
MacDashboardSection shownSection(MacDashboardSection section) {
    return DashboardPresenter::hasPage(section) ? section : MacDashboardSection::dashboard;
}

QVariantMap railEntry(MacDashboardSection section, QString title, bool bottom, bool overflow = false) {
    return {{QStringLiteral("id"), QString::fromLatin1(rawValue(section))},
            {QStringLiteral("title"), std::move(title)},
            {QStringLiteral("symbol"), QString::fromLatin1(systemImage(section))},
            {QStringLiteral("bottom"), bottom},
            {QStringLiteral("overflow"), overflow}};
}

} // namespace

std::optional<std::string> cleanupSuccessSignature(const std::optional<CleanResult>& result) {
    if (!result || result->wasCancelled || !result->failedItems.empty() || result->cleanedItems.empty() ||
        !std::ranges::all_of(result->cleanedItems, &CleanedItem::wasMovedToTrash))
        return std::nullopt;
    std::vector<std::string> ids;
    for (const CleanedItem& item : result->cleanedItems)
        ids.push_back(item.candidate.id);
    std::ranges::sort(ids);
    std::string signature;
    for (const std::string& id : ids)
        signature += (signature.empty() ? "" : "|") + id;
    const std::int64_t bytes = saturatingSum(result->cleanedItems, &CleanedItem::sizeBytes);
    return signature + "#bytes:" + std::to_string(bytes);
}

QString abbreviatedPath(const FileURL& url, const FileURL& home) {
    if (!home.isFileSystemRoot() && url.isAtOrInside(home)) {
        const std::string below = url == home ? std::string() : "/" + url.relativePath(home);
        return QString::fromStdString(nameText("~" + below));
    }
    return QString::fromStdString(url.text());
}

DashboardPresenter::DashboardPresenter(MacCleanerDashboardDependencies dependencies, KorvaneTheme& theme,
                                       CopyContext& copy, MacDistributionRuntime distribution,
                                       DashboardDesktop desktop, QObject* parent)
    : QObject(parent), dependencies_(std::move(dependencies)), theme_(theme), copy_(copy),
      distribution_(std::move(distribution)), desktop_(std::move(desktop)) {
    reloadSettings();
    normalizeScanModeIfNeeded();

    connect(dependencies_.coordinator.get(), &MacDashboardCoordinator::selectedSectionChanged, this, [this] {
        emit sectionChanged();
        emit sectionTitleChanged();
        updateRoute();
    });
    connect(dependencies_.defaults.get(), &UserDefaults::changed, this, [this](const QString& key) {
        if (key.startsWith(u"korvane.dashboardLaunch.")) {
            dependencies_.coordinator->applyPendingLaunchDestination();
            return;
        }
        reloadSettings();
    });
    CleanerViewModel& viewModel = *dependencies_.cleanerViewModel;
    connect(&viewModel, &CleanerViewModel::phaseChanged, this, [this] {
        // Every cleanup that starts gets its own success view, even one that looks like the dismissed one.
        if (dependencies_.cleanerViewModel->phase() == CleanerViewModel::Phase::cleaning)
            dismissedCleanupSuccessSignature_.reset();
        updateRoute();
    });
    connect(&viewModel, &CleanerViewModel::resultsChanged, this, &DashboardPresenter::updateRoute);
    // The launch says at once what it could not record, whichever page shows.
    const auto showRecoveryNotice = [this] {
        if (const auto& notice = dependencies_.auditRecorder->recoveryNotice())
            setAlert(this->copy().text("정리 기록", "Cleanup History"), *notice);
    };
    connect(dependencies_.auditRecorder.get(), &CleanupAuditRecorder::recoveryNoticeChanged, this,
            showRecoveryNotice);
    showRecoveryNotice();
    connect(dependencies_.homeAccessBookmarkStore.get(), &HomeAccessBookmarkStore::bookmarkChanged, this,
            &DashboardPresenter::updateRoute);
    if (desktop_.followColorScheme)
        desktop_.followColorScheme(this, [this](bool dark) { setSystemDark(dark); });
    followInsights();
    connect(this, &DashboardPresenter::languageChanged, this, &DashboardPresenter::railChanged);
    connect(&insights(), &MacInsightsViewModel::reportChanged, this,
            [this, count = securityBadgeCount()]() mutable {
                if (std::exchange(count, securityBadgeCount()) != count)
                    emit railChanged();
            });
    refreshFullDiskAccessStatus();
    updateRoute();
}

DashboardPresenter::~DashboardPresenter() = default;

void DashboardPresenter::reloadSettings() {
    const UserDefaults& defaults = *dependencies_.defaults;
    const auto read = [&](std::string_view key) { return defaults.string(key).value_or(""); };

    const AppLanguage language = currentLanguage(defaults);
    const auto appearance = appearanceModeFromRawValue(read(appearanceKey));
    const auto scale = textScaleFromRawValue(read(textScaleKey));
    const auto mode = fromRawValue<CleanupScanMode>(read(scanModeKey))
                          .value_or(unsavedScanMode_.value_or(CleanupScanMode::standard));
    const bool onboarded = read(onboardingKey) == "true";

    if (language != language_) {
        language_ = language;
        copy_.setLanguage(language);
        emit languageChanged();
        emit sectionTitleChanged();
        emit routeChanged();
        emit cleanConfirmationChanged();
        emit insightCleanConfirmationChanged();
    }
    if (appearance != appearanceMode_ || scale != textScale_) {
        appearanceMode_ = appearance;
        textScale_ = scale;
        emit appearanceChanged();
    }
    if (mode != scanMode_) {
        scanMode_ = mode;
        emit scanModeChanged();
        normalizeScanModeIfNeeded();
    }
    if (onboarded && !onboardingCompleted_) {
        onboardingCompleted_ = true;
        emit onboardingCompletedChanged();
        updateRoute();
    }
    copy_.setLanguage(language_);
    applyTheme();
}

QString DashboardPresenter::section() const {
    return QString::fromLatin1(rawValue(selectedSection()));
}

MacDashboardSection DashboardPresenter::selectedSection() const {
    return shownSection(dependencies_.coordinator->selectedSection());
}

QObject* DashboardPresenter::updateAction() const {
    return dependencies_.updateAction.get();
}

bool DashboardPresenter::hasPage(MacDashboardSection section) {
    return std::ranges::find(railSectionList, section) != railSectionList.end() ||
           std::ranges::find(railOverflowList, section) != railOverflowList.end() ||
           std::ranges::find(railBottomList, section) != railBottomList.end();
}

bool DashboardPresenter::offers(const QString& section) const {
    const auto value = fromRawValue<MacDashboardSection>(section.toStdString());
    return value && hasPage(*value);
}

void DashboardPresenter::select(const QString& section) {
    if (const auto value = fromRawValue<MacDashboardSection>(section.toStdString()))
        select(*value);
}

void DashboardPresenter::select(MacDashboardSection section) {
    if (!onboardingCompleted_)
        return;
    dependencies_.coordinator->select(section);
}

void DashboardPresenter::chooseOverflowSection(const QString& section) {
    if (!onboardingCompleted_)
        return;
    select(section);
    announce(sectionTitle());
}

void DashboardPresenter::openIgnoreList() {
    if (!onboardingCompleted_)
        return;
    settingsPlace_ = QStringLiteral("ignoreList");
    emit settingsPlaceChanged();
    select(MacDashboardSection::settings);
}

void DashboardPresenter::settingsPlaceShown() {
    if (settingsPlace_.isEmpty())
        return;
    settingsPlace_.clear();
    emit settingsPlaceChanged();
}

// Made once for each language and badge: QML reads the whole list again at every look into it, and may
// look while a language change is still being told, before the rail hears of it.
QVariantList DashboardPresenter::railSections() const {
    const std::pair key{language_, securityBadgeCount()};
    if (railSections_ && railSectionsKey_ == key)
        return *railSections_;
    railSectionsKey_ = key;
    QVariantList& sections = railSections_.emplace();
    for (const MacDashboardSection section : railSectionList)
        sections.append(railEntry(section, korvane::sectionTitle(section, language_), false));
    for (const MacDashboardSection section : railOverflowList) {
        QString title = korvane::sectionTitle(section, language_);
        if (section == MacDashboardSection::security)
            title = withBadge(title, securityBadgeCount());
        sections.append(railEntry(section, std::move(title), false, true));
    }
    for (const MacDashboardSection section : railBottomList)
        sections.append(railEntry(section, korvane::sectionTitle(section, language_), true));
    return sections;
}

QString DashboardPresenter::railOverflowTitle() const {
    return withBadge(copy().text("더 보기", "More"), securityBadgeCount());
}

int DashboardPresenter::securityBadgeCount() const {
    return static_cast<int>(std::min<std::size_t>(insights().report().securityFindings.size(), INT_MAX));
}

QString DashboardPresenter::sectionTitle() const {
    return korvane::sectionTitle(selectedSection(), language_);
}

void DashboardPresenter::setLanguage(const QString& language) {
    const auto value = fromRawValue<AppLanguage>(language.toStdString());
    if (!value || *value == language_)
        return;
    if (store(languageStorageKey, rawValue(*value)))
        reloadSettings();
}

void DashboardPresenter::setAppearanceMode(const QString& mode) {
    const auto value = fromRawValue<KorvaneAppearanceMode>(mode.toStdString());
    if (value && *value != appearanceMode_ && store(appearanceKey, rawValue(*value)))
        reloadSettings();
}

void DashboardPresenter::setTextScale(const QString& scale) {
    const auto value = fromRawValue<KorvaneTextScale>(scale.toStdString());
    if (value && *value != textScale_ && store(textScaleKey, rawValue(*value)))
        reloadSettings();
}

bool DashboardPresenter::effectiveDark() const {
    switch (appearanceMode_) {
    case KorvaneAppearanceMode::system: return systemDark_;
    case KorvaneAppearanceMode::light: return false;
    case KorvaneAppearanceMode::dark: return true;
    }
    Q_UNREACHABLE();
}

void DashboardPresenter::setSystemDark(bool dark) {
    if (systemDark_ == dark)
        return;
    systemDark_ = dark;
    applyTheme();
    emit appearanceChanged();
}

void DashboardPresenter::setScanMode(const QString& mode) {
    // A new mode drops the current scan, and with it a cleanup or restore that runs.
    if (isCleaningOrRestoring())
        return;
    const auto value = fromRawValue<CleanupScanMode>(mode.toStdString());
    if (value && *value != scanMode_ && store(scanModeKey, rawValue(*value)))
        reloadSettings();
}

void DashboardPresenter::normalizeScanModeIfNeeded() {
    const CleanupScanMode resolvedMode = resolved(scanMode_, isDirectDistribution());
    if (resolvedMode != scanMode_ && store(scanModeKey, rawValue(resolvedMode)))
        reloadSettings();
}

void DashboardPresenter::dismissSettingsError() {
    if (settingsError_.isEmpty())
        return;
    settingsError_.clear();
    emit settingsErrorChanged();
}

bool DashboardPresenter::store(std::string_view key, std::string_view value) {
    try {
        dependencies_.defaults->set(key, value);
        return true;
    } catch (const FileError& error) {
        showSettingsFailure(error);
        return false;
    }
}

void DashboardPresenter::showSettingsFailure(const FileError& error) {
    settingsError_ = copy().text("설정을 저장하지 못했습니다: ", "Could not save the setting: ") +
                     QString::fromStdString(displayText(error.what()));
    emit settingsErrorChanged();
    // Said where it is seen.
    setAlert(copy().text("설정을 저장하지 못함", "Could Not Save Settings"), settingsError_);
}

void DashboardPresenter::holdUnsavedScanMode(CleanupScanMode mode, const FileError& error) {
    // Each appearance of the window tries again; the failure is said once.
    if (unsavedScanMode_ == mode)
        return;
    showSettingsFailure(error);
    unsavedScanMode_ = mode;
    reloadSettings();
}

void DashboardPresenter::applyTheme() {
    theme_.setDark(effectiveDark());
    theme_.setTextScale(textScale_);
    theme_.setLanguageTag(rawValue(language_));
}

// The route

bool DashboardPresenter::isBusy() const {
    return dependencies_.cleanerViewModel->isBusy();
}

bool DashboardPresenter::isCleaningOrRestoring() const {
    const auto phase = dependencies_.cleanerViewModel->phase();
    return phase == CleanerViewModel::Phase::cleaning || phase == CleanerViewModel::Phase::restoring;
}

bool DashboardPresenter::hasHomeAccessBookmark() const {
    return dependencies_.homeAccessBookmarkStore->bookmark().has_value();
}

MacAccessPolicy DashboardPresenter::accessPolicy() const {
    return {.supportsDirectDistributionScans = isDirectDistribution(),
            .hasHomeAccessBookmark = hasHomeAccessBookmark(),
            .isBusy = isBusy(),
            .fullDiskAccessStatus = fullDiskAccessStatus_};
}

bool DashboardPresenter::showsAccessCard() const {
    if (!onboardingCompleted_)
        return false;
    return isDirectDistribution()
               ? hasAccessProbeAnswer_ && fullDiskAccessStatus_ != MacFullDiskAccessStatus::probePassed
               : !hasHomeAccessBookmark();
}

std::optional<std::string> DashboardPresenter::cleanupSuccessSignature() const {
    return korvane::cleanupSuccessSignature(dependencies_.cleanerViewModel->lastCleanResult());
}

bool DashboardPresenter::shouldShowCleanupSuccess() const {
    if (selectedSection() != MacDashboardSection::cleanup)
        return false;
    if (dependencies_.cleanerViewModel->phase() != CleanerViewModel::Phase::finished)
        return false;
    const auto signature = cleanupSuccessSignature();
    return signature && dismissedCleanupSuccessSignature_ != signature;
}

void DashboardPresenter::dismissCleanupSuccess() {
    dismissedCleanupSuccessSignature_ = cleanupSuccessSignature();
    updateRoute();
}

void DashboardPresenter::viewRestoreHistoryFromCleanupSuccess() {
    dismissedCleanupSuccessSignature_ = cleanupSuccessSignature();
    select(MacDashboardSection::restoreHistory);
    updateRoute();
}

QString DashboardPresenter::computedContentPage() const {
    if (!onboardingCompleted_)
        return QStringLiteral("onboarding");
    if (const QString insightPage = insightContentPage(); !insightPage.isEmpty())
        return insightPage;
    // The coordinator never selects this section; the route stands for a caller that may.
    if (dependencies_.coordinator->selectedSection() == MacDashboardSection::iosGuide)
        return QStringLiteral("iosGuide");
    if (selectedSection() == MacDashboardSection::settings)
        return QStringLiteral("settings");
    const CleanerViewModel& viewModel = *dependencies_.cleanerViewModel;
    if (selectedSection() == MacDashboardSection::dashboard)
        return viewModel.isBusy() ? QStringLiteral("progress") : QStringLiteral("home");
    if (selectedSection() == MacDashboardSection::restoreHistory)
        return viewModel.isBusy() ? QStringLiteral("progress") : QStringLiteral("restoreHistory");
    if (selectedSection() == MacDashboardSection::reviewEvidence)
        return QStringLiteral("reviewEvidence");
    switch (selectedSection()) {
    case MacDashboardSection::system:
    case MacDashboardSection::cpuAnalysis:
    case MacDashboardSection::memoryAnalysis: return QString::fromLatin1(rawValue(selectedSection()));
    default: break;
    }
    switch (viewModel.phase()) {
    case CleanerViewModel::Phase::idle:
        return !viewModel.isBusy() && accessPolicy().canStartScan() ? QStringLiteral("preScan")
                                                                    : QStringLiteral("homeAccess");
    case CleanerViewModel::Phase::scanning:
    case CleanerViewModel::Phase::cleaning:
    case CleanerViewModel::Phase::restoring: return QStringLiteral("cleanup");
    case CleanerViewModel::Phase::ready:
    case CleanerViewModel::Phase::finished: break;
    }
    if (shouldShowCleanupSuccess() && viewModel.lastCleanResult())
        return QStringLiteral("success");
    const bool hasCandidates = !viewModel.report().candidates.empty();
    if (!hasCandidates && permissionSkippedCount_ > 0)
        return QStringLiteral("allSkipped");
    return hasCandidates ? QStringLiteral("cleanup") : QStringLiteral("noCandidates");
}

void DashboardPresenter::updateRoute() {
    permissionSkippedCount_ = static_cast<int>(StoragePermissionAdvisor::permissionRelatedItems(
                                                   dependencies_.cleanerViewModel->report().skippedItems)
                                                   .size());
    contentPage_ = computedContentPage();
    emit routeChanged();
}

// The toolbar

bool DashboardPresenter::showsAccessButton() const {
    return onboardingCompleted_ && accessPolicy().showsAccessButton();
}

QString DashboardPresenter::accessButtonTitle() const {
    return korvane::accessButtonTitle(accessPolicy().primaryAccessCTA(), language_);
}

QString DashboardPresenter::accessButtonSymbol() const {
    switch (accessPolicy().primaryAccessCTA()) {
    case MacAccessPolicy::PrimaryAccessCTA::grantHomeFolder: return QStringLiteral("lock.open");
    case MacAccessPolicy::PrimaryAccessCTA::changeHomeFolder: return QStringLiteral("folder.badge.gearshape");
    case MacAccessPolicy::PrimaryAccessCTA::openFullDiskAccessSettings:
        return QStringLiteral("externaldrive.badge.gearshape");
    }
    Q_UNREACHABLE();
}

bool DashboardPresenter::showsScanButton() const {
    return onboardingCompleted_ && selectedSection() != MacDashboardSection::dashboard;
}

QString DashboardPresenter::scanButtonTitle() const {
    return accessPolicy().toolbarScanButtonTitle(language_);
}
bool DashboardPresenter::scanButtonEnabled() const {
    return accessPolicy().canStartScan();
}
QString DashboardPresenter::scanButtonToolTip() const {
    return accessPolicy().scanGuidance(language_).value_or(scanButtonTitle());
}

void DashboardPresenter::pressAccessButton() {
    if (accessPolicy().primaryAccessCTA() == MacAccessPolicy::PrimaryAccessCTA::openFullDiskAccessSettings)
        openFullDiskAccessSettings();
    else
        chooseHomeFolder();
}

void DashboardPresenter::pressScanButton() {
    if (!scanButtonEnabled())
        return;
    select(MacDashboardSection::cleanup);
    startCleanupScan();
}

QVariantMap DashboardPresenter::skippedItemsDetail(int limit) const {
    return korvane::skippedItemsDetail(dependencies_.cleanerViewModel->report().skippedItems, limit,
                                       language_, dependencies_.fileManager->layout().home);
}

QVariantMap DashboardPresenter::skippedItemsSafetySummary() const {
    return korvane::skippedItemsSafetySummary(dependencies_.cleanerViewModel->report().skippedItems,
                                              language_);
}

// The alert and the notice

void DashboardPresenter::setAlert(const QString& title, const QString& message,
                                  const std::optional<QString>& spoken) {
    finderRevealAlert_ = FinderRevealAlert{nextMessageID_++, title, message, spoken.value_or(message)};
    emit alertChanged();
    announce(title);
}

void DashboardPresenter::setNotice(const QString& title, const QString& message,
                                   const std::optional<QString>& spoken) {
    finderRevealNotice_ = FinderRevealNotice{nextMessageID_++, title, message, spoken.value_or(message)};
    emit revealNoticeChanged();
    announce(title);
}

void DashboardPresenter::dismissAlert() {
    if (!finderRevealAlert_)
        return;
    finderRevealAlert_.reset();
    emit alertChanged();
}

void DashboardPresenter::dismissRevealNotice() {
    if (!finderRevealNotice_)
        return;
    finderRevealNotice_.reset();
    emit revealNoticeChanged();
}

void DashboardPresenter::announce(const QString& text) {
    if (text.isEmpty())
        return;
    announcement_ = text;
    emit announcementChanged();
    if (desktop_.announce)
        desktop_.announce(text);
}

} // namespace korvane

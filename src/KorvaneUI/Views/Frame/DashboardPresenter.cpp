#include "KorvaneUI/Views/Frame/DashboardPresenter.h"

#include "Desktop/UserDefaults.h"
#include "KorvaneUI/Copy/KorvaneCopy.h"
#include "KorvaneUI/State/Dashboard/MacDashboardCoordinator.h"
#include "KorvaneUI/Views/Frame/CopyContext.h"

#include <array>

namespace korvane {
namespace {

constexpr std::string_view appearanceKey = "korvane.appearanceMode";
constexpr std::string_view textScaleKey = "korvane.textScale";
constexpr std::string_view scanModeKey = "korvane.macScanMode";
constexpr std::string_view onboardingKey = "korvane.macOnboardingCompleted.v1";

// The pages that exist so far, in the rail's order. Home is not among them yet, so `dashboard` opens the
// cleanup page.
constexpr std::array railOrder{MacDashboardSection::cleanup};

MacDashboardSection shownSection(MacDashboardSection section) {
    return section == MacDashboardSection::dashboard ? MacDashboardSection::cleanup : section;
}

} // namespace

DashboardPresenter::DashboardPresenter(MacCleanerDashboardDependencies dependencies, KorvaneTheme& theme,
                                       CopyContext& copy, MacDistributionRuntime distribution, QObject* parent)
    : QObject(parent), dependencies_(std::move(dependencies)), theme_(theme), copy_(copy),
      distribution_(std::move(distribution)) {
    reloadSettings();
    connect(dependencies_.coordinator.get(), &MacDashboardCoordinator::selectedSectionChanged, this, [this] {
        emit sectionChanged();
        emit sectionTitleChanged();
    });
    connect(dependencies_.defaults.get(), &UserDefaults::changed, this, [this](const QString& key) {
        if (key.startsWith(u"korvane.dashboardLaunch.")) {
            dependencies_.coordinator->applyPendingLaunchDestination();
            return;
        }
        reloadSettings();
    });
}

void DashboardPresenter::reloadSettings() {
    const UserDefaults& defaults = *dependencies_.defaults;
    const auto read = [&](std::string_view key) { return defaults.string(key).value_or(""); };

    const AppLanguage language = currentLanguage(defaults);
    const auto appearance = appearanceModeFromRawValue(read(appearanceKey));
    const auto scale = textScaleFromRawValue(read(textScaleKey));
    const auto mode = fromRawValue<CleanupScanMode>(read(scanModeKey)).value_or(CleanupScanMode::standard);
    const bool onboarded = read(onboardingKey) == "true";

    if (language != language_) {
        language_ = language;
        copy_.setLanguage(language);
        emit languageChanged();
        emit sectionTitleChanged();
    }
    if (appearance != appearanceMode_ || scale != textScale_) {
        appearanceMode_ = appearance;
        textScale_ = scale;
        emit appearanceChanged();
    }
    if (mode != scanMode_) {
        scanMode_ = mode;
        emit scanModeChanged();
    }
    if (onboarded != onboardingCompleted_) {
        onboardingCompleted_ = onboarded;
        emit onboardingCompletedChanged();
    }
    copy_.setLanguage(language_);
    applyTheme();
}

QString DashboardPresenter::section() const { return QString::fromLatin1(rawValue(selectedSection())); }

MacDashboardSection DashboardPresenter::selectedSection() const {
    return shownSection(dependencies_.coordinator->selectedSection());
}

void DashboardPresenter::select(const QString& section) {
    if (const auto value = fromRawValue<MacDashboardSection>(section.toStdString())) select(*value);
}

void DashboardPresenter::select(MacDashboardSection section) {
    if (!onboardingCompleted_) return;
    dependencies_.coordinator->select(section);
}

QVariantList DashboardPresenter::railSections() const {
    QVariantList sections;
    for (const MacDashboardSection section : railOrder)
        sections.append(QVariantMap{{QStringLiteral("id"), QString::fromLatin1(rawValue(section))},
                                    {QStringLiteral("title"), korvane::sectionTitle(section, language_)},
                                    {QStringLiteral("symbol"), QString::fromLatin1(systemImage(section))}});
    return sections;
}

QString DashboardPresenter::sectionTitle() const { return korvane::sectionTitle(selectedSection(), language_); }

void DashboardPresenter::completeOnboarding() {
    if (onboardingCompleted_) return;
    // Even when the flag cannot be saved, this launch goes on: the user is not held on the first screen.
    store(onboardingKey, "true");
    onboardingCompleted_ = true;
    emit onboardingCompletedChanged();
}

void DashboardPresenter::setLanguage(const QString& language) {
    const auto value = fromRawValue<AppLanguage>(language.toStdString());
    if (!value || *value == language_) return;
    if (store(languageStorageKey, rawValue(*value))) reloadSettings();
}

void DashboardPresenter::setAppearanceMode(const QString& mode) {
    const auto value = fromRawValue<KorvaneAppearanceMode>(mode.toStdString());
    if (value && *value != appearanceMode_ && store(appearanceKey, rawValue(*value))) reloadSettings();
}

void DashboardPresenter::setTextScale(const QString& scale) {
    const auto value = fromRawValue<KorvaneTextScale>(scale.toStdString());
    if (value && *value != textScale_ && store(textScaleKey, rawValue(*value))) reloadSettings();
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
    if (systemDark_ == dark) return;
    systemDark_ = dark;
    applyTheme();
    emit appearanceChanged();
}

void DashboardPresenter::setScanMode(const QString& mode) {
    const auto value = fromRawValue<CleanupScanMode>(mode.toStdString());
    if (value && *value != scanMode_ && store(scanModeKey, rawValue(*value))) reloadSettings();
}

void DashboardPresenter::normalizeScanModeIfNeeded() {
    const CleanupScanMode resolvedMode = resolved(scanMode_, isDirectDistribution());
    if (resolvedMode != scanMode_ && store(scanModeKey, rawValue(resolvedMode))) reloadSettings();
}

QString DashboardPresenter::fullDiskAccessStatusText() const {
    switch (fullDiskAccessStatus_) {
    case MacFullDiskAccessStatus::unknown: return QStringLiteral("unknown");
    case MacFullDiskAccessStatus::needsReview: return QStringLiteral("needsReview");
    case MacFullDiskAccessStatus::probePassed: return QStringLiteral("probePassed");
    }
    Q_UNREACHABLE();
}

void DashboardPresenter::refreshFullDiskAccessStatus() {
    const auto status = MacFullDiskAccessProbe::currentStatus(distribution_, *dependencies_.fileManager);
    if (status == fullDiskAccessStatus_)
        return;
    fullDiskAccessStatus_ = status;
    emit fullDiskAccessStatusChanged();
}

void DashboardPresenter::dismissSettingsError() {
    if (settingsError_.isEmpty()) return;
    settingsError_.clear();
    emit settingsErrorChanged();
}

bool DashboardPresenter::store(std::string_view key, std::string_view value) {
    try {
        dependencies_.defaults->set(key, value);
        return true;
    } catch (const FileError& error) {
        settingsError_ = KorvaneCopy(language_).text("설정을 저장하지 못했습니다: ", "Could not save the setting: ") +
                         QString::fromStdString(error.what());
        emit settingsErrorChanged();
        return false;
    }
}

void DashboardPresenter::applyTheme() {
    theme_.setDark(effectiveDark());
    theme_.setTextScale(textScale_);
}

} // namespace korvane

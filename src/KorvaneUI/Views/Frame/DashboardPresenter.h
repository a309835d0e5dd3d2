#pragma once

#include "CleanerCore/Scan/CleanupScanMode.h"
#include "KorvaneUI/Copy/AppLanguage.h"
#include "KorvaneUI/Design/KorvaneTheme.h"
#include "KorvaneUI/State/Access/MacDistributionRuntime.h"
#include "KorvaneUI/State/Access/MacFullDiskAccessProbe.h"
#include "KorvaneUI/State/Dashboard/MacDashboardSection.h"
#include "KorvaneUI/Views/Frame/MacCleanerDashboardDependencies.h"

#include <QObject>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

namespace korvane {

class CopyContext;

/// What every page of the dashboard shares: the settings that shape it, the section shown, and the state
/// that outlives a page. Pages get it from the frame and never reach into each other.
class DashboardPresenter : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the application")

    Q_PROPERTY(QString section READ section NOTIFY sectionChanged)
    /// The sections that the rail offers: `id`, `title` and `symbol` of each.
    Q_PROPERTY(QVariantList railSections READ railSections NOTIFY languageChanged)
    Q_PROPERTY(QString sectionTitle READ sectionTitle NOTIFY sectionTitleChanged)
    Q_PROPERTY(bool onboardingCompleted READ onboardingCompleted NOTIFY onboardingCompletedChanged)
    Q_PROPERTY(QString language READ language WRITE setLanguage NOTIFY languageChanged)
    Q_PROPERTY(QString appearanceMode READ appearanceMode WRITE setAppearanceMode NOTIFY appearanceChanged)
    Q_PROPERTY(QString textScale READ textScale WRITE setTextScale NOTIFY appearanceChanged)
    Q_PROPERTY(bool effectiveDark READ effectiveDark NOTIFY appearanceChanged)
    Q_PROPERTY(bool systemDark READ systemDark WRITE setSystemDark NOTIFY appearanceChanged)
    Q_PROPERTY(QString scanMode READ scanMode WRITE setScanMode NOTIFY scanModeChanged)
    /// Why a setting could not be saved, until dismissed.
    Q_PROPERTY(QString settingsError READ settingsError NOTIFY settingsErrorChanged)
    /// "unknown", "needsReview" or "probePassed": whether the home folder could be listed when last probed.
    Q_PROPERTY(QString fullDiskAccessStatus READ fullDiskAccessStatusText NOTIFY fullDiskAccessStatusChanged)

public:
    DashboardPresenter(MacCleanerDashboardDependencies dependencies, KorvaneTheme& theme, CopyContext& copy,
                       MacDistributionRuntime distribution = {}, QObject* parent = nullptr);

    const MacCleanerDashboardDependencies& dependencies() const { return dependencies_; }
    const MacDistributionRuntime& distribution() const { return distribution_; }
    bool isDirectDistribution() const { return distribution_.isDirectDistribution(); }

    QString section() const;
    MacDashboardSection selectedSection() const;
    Q_INVOKABLE void select(const QString& section);
    void select(MacDashboardSection section);
    QVariantList railSections() const;
    QString sectionTitle() const;

    bool onboardingCompleted() const { return onboardingCompleted_; }
    Q_INVOKABLE void completeOnboarding();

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

    MacFullDiskAccessStatus fullDiskAccessStatus() const { return fullDiskAccessStatus_; }
    QString fullDiskAccessStatusText() const;
    /// Probes again; the direct build only, the others stay unknown.
    void refreshFullDiskAccessStatus();

    QString settingsError() const { return settingsError_; }
    Q_INVOKABLE void dismissSettingsError();

    /// Reads every setting again, after another part of the program wrote one.
    void reloadSettings();

signals:
    void sectionChanged();
    void sectionTitleChanged();
    void onboardingCompletedChanged();
    void languageChanged();
    void appearanceChanged();
    void scanModeChanged();
    void settingsErrorChanged();
    void fullDiskAccessStatusChanged();

private:
    /// False, with the reason shown, when the settings could not be written.
    bool store(std::string_view key, std::string_view value);
    void applyTheme();

    MacCleanerDashboardDependencies dependencies_;
    KorvaneTheme& theme_;
    CopyContext& copy_;
    const MacDistributionRuntime distribution_;

    AppLanguage language_ = AppLanguage::english;
    KorvaneAppearanceMode appearanceMode_ = KorvaneAppearanceMode::system;
    KorvaneTextScale textScale_ = KorvaneTextScale::large;
    CleanupScanMode scanMode_ = CleanupScanMode::standard;
    bool onboardingCompleted_ = false;
    bool systemDark_ = false;
    MacFullDiskAccessStatus fullDiskAccessStatus_ = MacFullDiskAccessStatus::unknown;
    QString settingsError_;
};

} // namespace korvane

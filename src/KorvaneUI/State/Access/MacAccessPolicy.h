#pragma once

#include "KorvaneUI/Copy/AppLanguage.h"
#include "KorvaneUI/State/Access/MacFullDiskAccessProbe.h"

#include <QString>

#include <optional>

namespace korvane {

/// Whether a scan may start, and what to offer the user until it may. Made afresh whenever it is needed.
struct MacAccessPolicy {
    enum class PrimaryAccessCTA { grantHomeFolder, changeHomeFolder, openFullDiskAccessSettings };

    bool supportsDirectDistributionScans = false;
    bool hasHomeAccessBookmark = false;
    /// Of the view model whose scan is at stake.
    bool isBusy = false;
    MacFullDiskAccessStatus fullDiskAccessStatus = MacFullDiskAccessStatus::unknown;

    PrimaryAccessCTA primaryAccessCTA() const;
    bool showsAccessButton() const;
    bool canStartScan() const;

    QString onboardingScanButtonTitle(AppLanguage language) const;
    QString toolbarScanButtonTitle(AppLanguage language) const;
    /// Why the scan button is disabled, when granting access would enable it.
    std::optional<QString> scanGuidance(AppLanguage language) const;
    QString panelTitle(AppLanguage language) const;
    /// Empty when there is nothing to explain.
    QString panelDetail(AppLanguage language) const;

    bool operator==(const MacAccessPolicy&) const = default;
};

QString accessButtonTitle(MacAccessPolicy::PrimaryAccessCTA action, AppLanguage language);

} // namespace korvane

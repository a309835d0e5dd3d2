#pragma once

#include "Host/FileURL.h"

#include <QString>

#include <functional>
#include <optional>
#include <vector>

namespace korvane {

class DashboardPresenter;

/// What the first-run, access and outcome pages ask of the desktop and of the dashboard's scan. Each can be
/// replaced, so that a test needs no dialog, no file manager and no engine.
struct OnboardingDesktop {
    /// A modal picker for one folder, starting at `start`. None when cancelled.
    std::function<std::optional<FileURL>(const FileURL& start, const QString& title, const QString& message)>
        chooseFolder;
    /// Shows a folder's contents in the file manager.
    std::function<void(const FileURL& folder)> openFolder;
    /// Shows the items selected in the file manager; never opens them.
    std::function<void(const std::vector<FileURL>& items)> revealItems;
    /// The dashboard's cleanup scan, with its scan mode, custom folders and home grant.
    std::function<void()> startCleanupScan;

    static OnboardingDesktop live(DashboardPresenter& dashboard);
};

} // namespace korvane

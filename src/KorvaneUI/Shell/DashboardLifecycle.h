#pragma once

#include "KorvaneUI/State/Cleaner/CleanerViewModel.h"
#include "KorvaneUI/State/Insights/MacInsightsViewModel.h"

#include <QObject>

namespace korvane {

class AccessibilityAnnouncer;
class DashboardPresenter;

/// What happens around the dashboard being on screen: the settings made valid before anything scans, the
/// checks each time it appears or the program comes back to the front, and what is said aloud.
class DashboardLifecycle : public QObject {
    Q_OBJECT

public:
    DashboardLifecycle(DashboardPresenter& presenter, AccessibilityAnnouncer& announcer,
                       QObject* parent = nullptr);

    /// Before the window and before the launch probe: a default scan mode applied later would reset a
    /// scan that had already started.
    void prepareLaunch();
    /// Each time the dashboard comes on screen. The first time also starts following changes.
    void runAppearTask();
    /// When the program becomes the active one again: access may have been granted meanwhile.
    void applicationBecameActive();

private:
    void followChanges();
    void announceStatusMessage(const std::optional<QString>& message);

    DashboardPresenter& presenter_;
    CleanerViewModel& cleaner_;
    AccessibilityAnnouncer& announcer_;
    bool following_ = false;
    CleanerViewModel::Phase lastPhase_;
    MacInsightsViewModel::Phase lastInsightsPhase_ = MacInsightsViewModel::Phase::idle;
    std::optional<QString> lastNotice_;
    std::optional<QString> lastError_;
};

} // namespace korvane

#pragma once

#include "KorvaneUI/Copy/AppLanguage.h"
#include "KorvaneUI/State/Operations/ViewModelAsyncOperationCoordinator.h"
#include "KorvaneUI/State/Tray/KorvaneMenuBarReminderScheduling.h"
#include "KorvaneUI/State/Tray/KorvaneMenuBarStatus.h"

#include <QObject>
#include <QString>
#include <QTimer>

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

namespace korvane {

class UserDefaults;

/// Monotonic, in nanoseconds.
std::uint64_t steadyUptimeNanoseconds();

struct KorvaneMenuBarStatusModelConfiguration {
    std::chrono::nanoseconds backgroundRefreshInterval = std::chrono::seconds(60);
    std::chrono::nanoseconds visibleRefreshInterval = std::chrono::seconds(5);
    KorvaneMenuBarReminderPolicy reminderPolicy = KorvaneMenuBarReminderPolicy::make();
    bool startPolling = true;
    bool checkAuthorizationAtLaunch = true;
    Clock now = Date::now;
    /// Monotonic, in nanoseconds.
    std::function<std::uint64_t()> uptime = steadyUptimeNanoseconds;
};

/// The tray's state: the latest status, its reminders, and the reminder switch. It polls every minute, and
/// every five seconds while the popover shows, and delivers at most one notification an interval.
class KorvaneMenuBarStatusModel : public QObject {
    Q_OBJECT

public:
    inline static constexpr std::string_view remindersEnabledKey = "korvane.menuBarRemindersEnabled";
    inline static constexpr std::string_view lastDeliveredKey = "korvane.menuBarReminderLastDeliveredAt";

    /// Called on a worker.
    using SnapshotProvider = std::function<KorvaneMenuBarStatusSnapshot()>;
    using LanguageProvider = std::function<AppLanguage()>;
    /// Monotonic, in nanoseconds.
    using Uptime = std::function<std::uint64_t()>;

    using Configuration = KorvaneMenuBarStatusModelConfiguration;

    KorvaneMenuBarStatusModel(KorvaneMenuBarStatusSnapshot firstSnapshot, SnapshotProvider snapshotProvider,
                              std::unique_ptr<KorvaneMenuBarReminderScheduling> scheduler,
                              UserDefaults& defaults, LanguageProvider languageProvider,
                              Configuration configuration = {}, QObject* parent = nullptr);
    ~KorvaneMenuBarStatusModel() override;

    const KorvaneMenuBarStatusSnapshot& snapshot() const { return snapshot_; }
    const std::vector<KorvaneMenuBarReminder>& activeReminders() const { return activeReminders_; }
    bool remindersEnabled() const { return remindersEnabled_; }
    bool reminderPermissionDenied() const { return reminderPermissionDenied_; }
    const std::optional<Date>& lastReminderDeliveredAt() const { return lastReminderDeliveredAt_; }
    const std::optional<QString>& lastReminderError() const { return lastReminderError_; }

    bool isRefreshing() const { return isRefreshing_; }
    bool isDeliveringReminder() const { return isDeliveringReminder_; }
    /// The period in force, or none before polling starts.
    std::optional<std::chrono::nanoseconds> pollingInterval() const;

    void startPolling(std::chrono::nanoseconds interval);
    void popoverDidAppear();
    void popoverDidDisappear();
    void refreshNow();
    void setRemindersEnabled(bool enabled);
    void deliverRemindersIfNeeded();
    void refreshReminderAuthorization();
    void handleReminderPermissionDenied();

    /// The notification's identifier for these reminders.
    static QString notificationIdentifier(const std::vector<KorvaneMenuBarReminder>& reminders);

signals:
    void snapshotChanged();
    void activeRemindersChanged();
    void remindersChanged();
    /// After each refresh and its delivery check.
    void refreshed();
    /// After a delivery's answer, whatever it was.
    void deliveryFinished();

private:
    void store(std::string_view key, std::string_view value);
    bool intervalAllows(Date now) const;
    void finishDelivery();
    void setSwitch(bool enabled, bool denied);

    KorvaneMenuBarStatusSnapshot snapshot_;
    std::vector<KorvaneMenuBarReminder> activeReminders_;
    bool remindersEnabled_ = false;
    bool reminderPermissionDenied_ = false;
    std::optional<Date> lastReminderDeliveredAt_;
    std::optional<QString> lastReminderError_;

    const std::chrono::nanoseconds backgroundInterval_;
    const std::chrono::nanoseconds visibleInterval_;
    const KorvaneMenuBarReminderPolicy policy_;
    const SnapshotProvider snapshotProvider_;
    const std::unique_ptr<KorvaneMenuBarReminderScheduling> scheduler_;
    UserDefaults& defaults_;
    const Clock now_;
    const Uptime uptime_;
    const LanguageProvider languageProvider_;

    QTimer pollingTimer_;
    bool isRefreshing_ = false;
    bool isDeliveringReminder_ = false;
    std::int64_t reminderPreferenceGeneration_ = 0;
    int visiblePollingReferenceCount_ = 0;
    std::optional<std::uint64_t> lastRefreshStartedAtNanoseconds_;
    bool isPollingEnabled_ = false;
    ViewModelAsyncOperationCoordinator refreshes_;
};

} // namespace korvane

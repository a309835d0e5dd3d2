#include "Desktop/DesktopNotifications.h"
#include "KorvaneUI/State/Tray/KorvaneMenuBarReminderScheduling.h"

#include <QTimer>

namespace korvane {
namespace {

/// The notification service on the session bus; turning reminders on needs it to run or be startable.
class DesktopNotificationReminderScheduler final : public KorvaneMenuBarReminderScheduling {
public:
    void hasAuthorization(Answer answer) override { notifications_.isServiceAvailable(std::move(answer)); }
    // The desktop asks nobody: a service that is there may be used.
    void requestAuthorization(Answer answer) override {
        notifications_.isServiceAvailable(std::move(answer));
    }
    void deliver(const QString& title, const QString& body, const QString& identifier,
                 Delivered delivered) override {
        notifications_.notify(title, body, identifier, std::move(delivered));
    }

private:
    DesktopNotifications notifications_;
};

/// Without a session bus nothing can be shown, so nothing is ever allowed.
class DisabledMenuBarReminderScheduler final : public KorvaneMenuBarReminderScheduling {
public:
    void hasAuthorization(Answer answer) override {
        later([answer] { answer(false); });
    }
    void requestAuthorization(Answer answer) override {
        later([answer] { answer(false); });
    }
    void deliver(const QString&, const QString&, const QString&, Delivered delivered) override {
        later([delivered] { delivered(std::nullopt); });
    }

private:
    static void later(std::function<void()> call) { QTimer::singleShot(0, std::move(call)); }
};

} // namespace

std::unique_ptr<KorvaneMenuBarReminderScheduling> makeReminderScheduler() {
    if (DesktopNotifications::hasSessionBus())
        return std::make_unique<DesktopNotificationReminderScheduler>();
    return std::make_unique<DisabledMenuBarReminderScheduler>();
}

} // namespace korvane

#pragma once

#include <QString>

#include <functional>
#include <memory>
#include <optional>

namespace korvane {

/// The desktop's notifications, as the tray's reminders need them. Every answer comes later, on the
/// interface thread; none is ever given before the call returns.
class KorvaneMenuBarReminderScheduling {
public:
    using Answer = std::function<void(bool)>;
    /// None on success, else the reason in the desktop's words.
    using Delivered = std::function<void(std::optional<QString> error)>;

    virtual ~KorvaneMenuBarReminderScheduling() = default;

    virtual void hasAuthorization(Answer answer) = 0;
    virtual void requestAuthorization(Answer answer) = 0;
    virtual void deliver(const QString& title, const QString& body, const QString& identifier,
                         Delivered delivered) = 0;
};

/// The desktop's notification service when there is a session bus; otherwise one that is never allowed.
std::unique_ptr<KorvaneMenuBarReminderScheduling> makeReminderScheduler();

} // namespace korvane

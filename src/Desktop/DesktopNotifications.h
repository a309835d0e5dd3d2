#pragma once

#include <QObject>
#include <QString>

#include <functional>
#include <optional>

namespace korvane {

/// The desktop's notification service, `org.freedesktop.Notifications` on the session bus. Every answer
/// comes from the event loop; the interface thread never waits for the bus.
class DesktopNotifications : public QObject {
    Q_OBJECT

public:
    using QObject::QObject;

    static bool hasSessionBus();

    /// True when the service runs, or the bus can start it.
    void isServiceAvailable(std::function<void(bool)> answer);
    /// Shows one notification at once. The answer holds the bus's error, if any.
    void notify(const QString& title, const QString& body, const QString& identifier,
                std::function<void(std::optional<QString>)> delivered);
};

} // namespace korvane

#include "Desktop/DesktopNotifications.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusVariant>
#include <QStringList>
#include <QTimer>
#include <QVariantMap>

namespace korvane {
namespace {

const QString notificationsService = QStringLiteral("org.freedesktop.Notifications");
const QString notificationsPath = QStringLiteral("/org/freedesktop/Notifications");
const QString busService = QStringLiteral("org.freedesktop.DBus");
const QString busPath = QStringLiteral("/org/freedesktop/DBus");

/// Calls `method` on the bus itself and hands its first answer on, or nothing after an error.
void askBus(QObject* context, const QString& method, const QVariantList& arguments,
            std::function<void(std::optional<QVariant>)> answer) {
    auto message = QDBusMessage::createMethodCall(busService, busPath, busService, method);
    message.setArguments(arguments);
    auto* watcher = new QDBusPendingCallWatcher(QDBusConnection::sessionBus().asyncCall(message), context);
    QObject::connect(watcher, &QDBusPendingCallWatcher::finished, context,
                     [answer = std::move(answer)](QDBusPendingCallWatcher* call) {
                         call->deleteLater();
                         const QDBusMessage reply = call->reply();
                         if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().isEmpty())
                             answer(std::nullopt);
                         else
                             answer(reply.arguments().constFirst());
                     });
}

} // namespace

bool DesktopNotifications::hasSessionBus() {
    return QDBusConnection::sessionBus().isConnected();
}

void DesktopNotifications::isServiceAvailable(std::function<void(bool)> answer) {
    if (!hasSessionBus()) {
        QTimer::singleShot(0, this, [answer = std::move(answer)] { answer(false); });
        return;
    }
    askBus(this, QStringLiteral("NameHasOwner"), {notificationsService},
           [this, answer = std::move(answer)](std::optional<QVariant> owned) {
               if (owned && owned->toBool()) {
                   answer(true);
                   return;
               }
               askBus(this, QStringLiteral("ListActivatableNames"), {},
                      [answer](std::optional<QVariant> names) {
                          answer(names && names->toStringList().contains(notificationsService));
                      });
           });
}

void DesktopNotifications::notify(const QString& title, const QString& body, const QString& identifier,
                                  std::function<void(std::optional<QString>)> delivered) {
    if (!hasSessionBus()) {
        QTimer::singleShot(0, this, [delivered = std::move(delivered)] {
            delivered(QStringLiteral("No session bus is available."));
        });
        return;
    }
    auto message = QDBusMessage::createMethodCall(notificationsService, notificationsPath,
                                                  notificationsService, QStringLiteral("Notify"));
    const QVariantMap hints{{QStringLiteral("desktop-entry"), QStringLiteral(KORVANE_APP_ID)},
                            {QStringLiteral("sound-name"), QStringLiteral("message-new-instant")},
                            {QStringLiteral("x-korvane-identifier"), identifier}};
    message << QStringLiteral("Korvane") << uint(0) << QStringLiteral("korvane") << title << body
            << QStringList() << hints << int(-1);
    auto* watcher = new QDBusPendingCallWatcher(QDBusConnection::sessionBus().asyncCall(message), this);
    connect(watcher, &QDBusPendingCallWatcher::finished, this,
            [delivered = std::move(delivered)](QDBusPendingCallWatcher* call) {
                call->deleteLater();
                const QDBusMessage reply = call->reply();
                if (reply.type() == QDBusMessage::ErrorMessage)
                    delivered(reply.errorMessage().isEmpty() ? reply.errorName() : reply.errorMessage());
                else
                    delivered(std::nullopt);
            });
}

} // namespace korvane

#include "Desktop/SystemColorScheme.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QEvent>
#include <QGuiApplication>
#include <QPalette>

namespace korvane {
namespace {

const QString portalService = QStringLiteral("org.freedesktop.portal.Desktop");
const QString portalPath = QStringLiteral("/org/freedesktop/portal/desktop");
const QString settingsInterface = QStringLiteral("org.freedesktop.portal.Settings");
const QString appearanceGroup = QStringLiteral("org.freedesktop.appearance");
const QString colorSchemeKey = QStringLiteral("color-scheme");

/// The older `Read` wraps the value in one more variant than `ReadOne`.
std::optional<uint> unwrap(QVariant value) {
    for (int depth = 0; depth < 3 && value.canConvert<QDBusVariant>(); ++depth)
        value = value.value<QDBusVariant>().variant();
    bool ok = false;
    const uint number = value.toUInt(&ok);
    return ok ? std::optional(number) : std::nullopt;
}

} // namespace

SystemColorScheme::SystemColorScheme(QObject* parent) : QObject(parent) {
    lastDark_ = isDark();
    QCoreApplication::instance()->installEventFilter(this);
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected())
        return;
    bus.connect(portalService, portalPath, settingsInterface, QStringLiteral("SettingChanged"), this,
                SLOT(portalSettingChanged(QDBusMessage)));
    readPortal();
}

std::optional<bool> SystemColorScheme::darkFromPortalValue(uint value) {
    switch (value) {
    case 1: return true;
    case 2: return false;
    default: return std::nullopt;
    }
}

bool SystemColorScheme::isDarkPalette() {
    // Without a graphical application there is no palette to read.
    if (!qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
        return false;
    const QPalette palette = QGuiApplication::palette();
    return palette.color(QPalette::Window).lightness() < palette.color(QPalette::WindowText).lightness();
}

bool SystemColorScheme::isDark() const {
    return portalPreference_.value_or(isDarkPalette());
}

void SystemColorScheme::readPortal() {
    auto message = QDBusMessage::createMethodCall(portalService, portalPath, settingsInterface,
                                                  QStringLiteral("ReadOne"));
    message << appearanceGroup << colorSchemeKey;
    auto* watcher = new QDBusPendingCallWatcher(QDBusConnection::sessionBus().asyncCall(message), this);
    connect(watcher, &QDBusPendingCallWatcher::finished, this, [this](QDBusPendingCallWatcher* call) {
        call->deleteLater();
        const QDBusMessage reply = call->reply();
        if (reply.type() == QDBusMessage::ReplyMessage && !reply.arguments().isEmpty()) {
            const auto value = unwrap(reply.arguments().constFirst());
            setPortalPreference(value ? darkFromPortalValue(*value) : std::nullopt);
            return;
        }
        // A portal older than `ReadOne`.
        auto older = QDBusMessage::createMethodCall(portalService, portalPath, settingsInterface,
                                                    QStringLiteral("Read"));
        older << appearanceGroup << colorSchemeKey;
        auto* fallback = new QDBusPendingCallWatcher(QDBusConnection::sessionBus().asyncCall(older), this);
        connect(fallback, &QDBusPendingCallWatcher::finished, this, [this](QDBusPendingCallWatcher* second) {
            second->deleteLater();
            const QDBusMessage answer = second->reply();
            if (answer.type() != QDBusMessage::ReplyMessage || answer.arguments().isEmpty())
                return;
            const auto value = unwrap(answer.arguments().constFirst());
            setPortalPreference(value ? darkFromPortalValue(*value) : std::nullopt);
        });
    });
}

void SystemColorScheme::portalSettingChanged(const QDBusMessage& message) {
    const QVariantList arguments = message.arguments();
    if (arguments.size() != 3 || arguments[0].toString() != appearanceGroup ||
        arguments[1].toString() != colorSchemeKey)
        return;
    const auto number = unwrap(arguments[2]);
    setPortalPreference(number ? darkFromPortalValue(*number) : std::nullopt);
}

void SystemColorScheme::setPortalPreference(std::optional<bool> dark) {
    portalPreference_ = dark;
    if (isDark() == lastDark_)
        return;
    lastDark_ = isDark();
    emit darkChanged();
}

bool SystemColorScheme::eventFilter(QObject* watched, QEvent* event) {
    if (watched == QCoreApplication::instance() && event->type() == QEvent::ApplicationPaletteChange &&
        isDark() != lastDark_) {
        lastDark_ = isDark();
        emit darkChanged();
    }
    return QObject::eventFilter(watched, event);
}

} // namespace korvane

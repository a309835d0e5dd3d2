#include "Desktop/ColorScheme.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QGuiApplication>
#include <QPalette>

namespace korvane {
namespace {

const QString portalService = QStringLiteral("org.freedesktop.portal.Desktop");
const QString portalPath = QStringLiteral("/org/freedesktop/portal/desktop");
const QString settingsInterface = QStringLiteral("org.freedesktop.portal.Settings");
const QString appearanceGroup = QStringLiteral("org.freedesktop.appearance");
const QString colorSchemeKey = QStringLiteral("color-scheme");

// The portal wraps the value once more than it says.
uint unwrapped(QVariant value) {
    while (value.canConvert<QDBusVariant>() && value.userType() == qMetaTypeId<QDBusVariant>())
        value = value.value<QDBusVariant>().variant();
    return value.toUInt();
}

} // namespace

ColorSchemeWatcher::ColorSchemeWatcher(QObject* parent) : QObject(parent) {
    if (QCoreApplication::instance())
        QCoreApplication::instance()->installEventFilter(this);
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected())
        return;
    bus.connect(portalService, portalPath, settingsInterface, QStringLiteral("SettingChanged"), this,
                SLOT(portalSettingChanged(QString, QString, QDBusVariant)));
    QDBusMessage read =
        QDBusMessage::createMethodCall(portalService, portalPath, settingsInterface, QStringLiteral("Read"));
    read << appearanceGroup << colorSchemeKey;
    auto* watcher = new QDBusPendingCallWatcher(bus.asyncCall(read, 5000), this);
    connect(watcher, &QDBusPendingCallWatcher::finished, this, [this](QDBusPendingCallWatcher* finished) {
        const QDBusPendingReply<QVariant> reply = *finished;
        if (!reply.isError())
            setPortalPreference(darkFromPortalValue(unwrapped(reply.value())));
        finished->deleteLater();
    });
}

bool ColorSchemeWatcher::eventFilter(QObject* watched, QEvent* event) {
    if (watched == QCoreApplication::instance() && event->type() == QEvent::ApplicationPaletteChange &&
        !portalPrefersDark_)
        emit changed();
    return false;
}

bool ColorSchemeWatcher::prefersDark() const {
    if (portalPrefersDark_)
        return *portalPrefersDark_;
    return QGuiApplication::palette().color(QPalette::Window).lightness() < 128;
}

std::optional<bool> ColorSchemeWatcher::darkFromPortalValue(uint value) {
    if (value == 1)
        return true;
    if (value == 2)
        return false;
    return std::nullopt;
}

void ColorSchemeWatcher::portalSettingChanged(const QString& group, const QString& key,
                                              const QDBusVariant& value) {
    if (group == appearanceGroup && key == colorSchemeKey)
        setPortalPreference(darkFromPortalValue(unwrapped(value.variant())));
}

void ColorSchemeWatcher::setPortalPreference(std::optional<bool> dark) {
    const bool before = prefersDark();
    portalPrefersDark_ = dark;
    if (prefersDark() != before)
        emit changed();
}

} // namespace korvane

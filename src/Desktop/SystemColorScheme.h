#pragma once

#include <QDBusMessage>
#include <QObject>

#include <optional>

namespace korvane {

/// Whether the desktop asks for dark colours: the portal's colour scheme when it states one, else the
/// lightness of the application palette. It never waits for the bus.
class SystemColorScheme : public QObject {
    Q_OBJECT

public:
    explicit SystemColorScheme(QObject* parent = nullptr);

    bool isDark() const;

    /// The portal's value: 1 asks for dark, 2 for light, anything else states nothing.
    static std::optional<bool> darkFromPortalValue(uint value);
    static bool isDarkPalette();

signals:
    void darkChanged();

private:
    Q_SLOT void portalSettingChanged(const QDBusMessage& message);
    bool eventFilter(QObject* watched, QEvent* event) override;
    void readPortal();
    void setPortalPreference(std::optional<bool> dark);

    std::optional<bool> portalPreference_;
    bool lastDark_ = false;
};

} // namespace korvane

#pragma once

#include <QDBusVariant>
#include <QObject>

#include <optional>

namespace korvane {

/// Whether the desktop prefers dark colours: the portal's `color-scheme`, else the lightness of the
/// application's palette. Follows a change of either. Nothing waits for the portal.
class ColorSchemeWatcher : public QObject {
    Q_OBJECT

public:
    explicit ColorSchemeWatcher(QObject* parent = nullptr);

    bool prefersDark() const;

    /// The portal's number for a preference: 1 dark, 2 light, 0 none.
    static std::optional<bool> darkFromPortalValue(uint value);

signals:
    void changed();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private slots:
    void portalSettingChanged(const QString& group, const QString& key, const QDBusVariant& value);

private:
    void setPortalPreference(std::optional<bool> dark);

    std::optional<bool> portalPrefersDark_;
};

} // namespace korvane

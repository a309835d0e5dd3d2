#pragma once

#include "KorvaneUI/State/Dashboard/KorvaneDashboardLaunchRequest.h"

#include <QObject>
#include <QPointer>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

#include <functional>

namespace korvane {

class CopyContext;
class KorvaneMenuBarStatusModel;

/// The popover's texts and actions, worked out from the tray's model whenever it or the language changes.
/// It reads the model and calls only its visibility hooks and its reminder switch.
class KorvaneMenuBarStatusPresenter : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the shell")

    Q_PROPERTY(QString updatedText READ updatedText NOTIFY changed)
    Q_PROPERTY(QString freeSpaceText READ freeSpaceText NOTIFY changed)
    Q_PROPERTY(QString usedSpaceText READ usedSpaceText NOTIFY changed)
    /// Each {title, symbol, value, fraction (or -1 without a bar), caution}: CPU, memory, heat.
    Q_PROPERTY(QVariantList metrics READ metrics NOTIFY changed)
    /// Each {kind, symbol, message, reviewTitle, destination}, in the policy's order.
    Q_PROPERTY(QVariantList reminders READ reminders NOTIFY changed)
    Q_PROPERTY(bool reminderPermissionDenied READ reminderPermissionDenied NOTIFY changed)
    Q_PROPERTY(bool remindersEnabled READ remindersEnabled NOTIFY changed)
    Q_PROPERTY(QString lastReminderError READ lastReminderError NOTIFY changed)

public:
    using OpenDashboard = std::function<void(KorvaneDashboardLaunchDestination)>;

    KorvaneMenuBarStatusPresenter(KorvaneMenuBarStatusModel& model, OpenDashboard openDashboard,
                                  std::function<void()> quit, QObject* parent = nullptr);

    const QString& updatedText() const { return updatedText_; }
    const QString& freeSpaceText() const { return freeSpaceText_; }
    const QString& usedSpaceText() const { return usedSpaceText_; }
    const QVariantList& metrics() const { return metrics_; }
    const QVariantList& reminders() const { return reminders_; }
    bool reminderPermissionDenied() const;
    bool remindersEnabled() const;
    QString lastReminderError() const;

    /// A destination's raw value; "dashboard" for the main button.
    Q_INVOKABLE void openDashboard(const QString& destination);
    Q_INVOKABLE void quit();
    Q_INVOKABLE void setRemindersEnabled(bool enabled);
    Q_INVOKABLE void popoverDidAppear();
    Q_INVOKABLE void popoverDidDisappear();

signals:
    void changed();

private:
    void reload();

    KorvaneMenuBarStatusModel& model_;
    const OpenDashboard openDashboard_;
    const std::function<void()> quit_;
    QString updatedText_;
    QString freeSpaceText_;
    QString usedSpaceText_;
    QVariantList metrics_;
    QVariantList reminders_;
};

} // namespace korvane

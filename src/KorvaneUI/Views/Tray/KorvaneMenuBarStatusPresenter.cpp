#include "KorvaneUI/Views/Tray/KorvaneMenuBarStatusPresenter.h"

#include "KorvaneUI/State/Tray/KorvaneMenuBarStatusModel.h"
#include "KorvaneUI/State/Tray/KorvaneMenuBarStrings.h"
#include "KorvaneUI/Views/Frame/CopyContext.h"

namespace korvane {
namespace {

struct ReminderRoute {
    const char* symbol;
    KorvaneDashboardLaunchDestination destination;
};

ReminderRoute route(KorvaneMenuBarReminder::Kind kind) {
    using Kind = KorvaneMenuBarReminder::Kind;
    using Destination = KorvaneDashboardLaunchDestination;
    switch (kind) {
    case Kind::lowDiskSpace: return {"internaldrive", Destination::cleanupReview};
    case Kind::highMemoryPressure: return {"memorychip", Destination::memoryReview};
    case Kind::thermalPressure: return {"thermometer.medium", Destination::systemReview};
    }
    return {"internaldrive", Destination::dashboard};
}

QVariantMap metric(const QString& title, const char* symbol, const QString& value, double fraction,
                   bool caution) {
    return {{QStringLiteral("title"), title},
            {QStringLiteral("symbol"), QString::fromLatin1(symbol)},
            {QStringLiteral("value"), value},
            {QStringLiteral("fraction"), fraction},
            {QStringLiteral("caution"), caution}};
}

} // namespace

KorvaneMenuBarStatusPresenter::KorvaneMenuBarStatusPresenter(KorvaneMenuBarStatusModel& model,
                                                             OpenDashboard openDashboard,
                                                             std::function<void()> quit, QObject* parent)
    : QObject(parent), model_(model), openDashboard_(std::move(openDashboard)), quit_(std::move(quit)) {
    connect(&model_, &KorvaneMenuBarStatusModel::snapshotChanged, this,
            &KorvaneMenuBarStatusPresenter::reload);
    connect(&model_, &KorvaneMenuBarStatusModel::activeRemindersChanged, this,
            &KorvaneMenuBarStatusPresenter::reload);
    connect(&model_, &KorvaneMenuBarStatusModel::remindersChanged, this,
            &KorvaneMenuBarStatusPresenter::changed);
    connect(CopyContext::instance(), &CopyContext::changed, this, &KorvaneMenuBarStatusPresenter::reload);
    reload();
}

void KorvaneMenuBarStatusPresenter::reload() {
    const KorvaneMenuBarStrings strings{CopyContext::instance()->language()};
    const KorvaneCopy copy(strings.language);
    const KorvaneMenuBarStatusSnapshot& snapshot = model_.snapshot();
    updatedText_ = strings.updatedText(snapshot);
    freeSpaceText_ = strings.freeSpaceText(snapshot);
    usedSpaceText_ = strings.usedSpaceText(snapshot);

    const std::string& thermal = snapshot.systemSnapshot.thermalState;
    metrics_ = {metric(QStringLiteral("CPU"), "cpu.fill", menuBarPercentText(snapshot.cpuLoadFraction()),
                       snapshot.cpuLoadFraction(), false),
                metric(copy.text(QStringLiteral("메모리"), QStringLiteral("Memory")), "memorychip.fill",
                       menuBarPercentText(snapshot.memoryUsedFraction()), snapshot.memoryUsedFraction(),
                       false),
                // The tint follows the raw label, so a "Fair" machine shows caution before any reminder.
                metric(copy.text(QStringLiteral("발열"), QStringLiteral("Thermal")), "thermometer.medium",
                       localizedThermalState(thermal, strings.language), -1,
                       thermal == "Critical" || thermal == "Serious" || thermal == "Fair")};

    reminders_.clear();
    for (const KorvaneMenuBarReminder& reminder : model_.activeReminders()) {
        const ReminderRoute target = route(reminder.kind);
        reminders_.append(
            QVariantMap{{QStringLiteral("kind"), QString::fromLatin1(rawValue(reminder.kind))},
                        {QStringLiteral("symbol"), QString::fromLatin1(target.symbol)},
                        {QStringLiteral("message"), strings.reminderMessage(reminder, snapshot)},
                        {QStringLiteral("reviewTitle"), strings.reviewTitle(reminder.kind)},
                        {QStringLiteral("destination"), QString::fromLatin1(rawValue(target.destination))}});
    }
    emit changed();
}

bool KorvaneMenuBarStatusPresenter::reminderPermissionDenied() const {
    return model_.reminderPermissionDenied();
}

bool KorvaneMenuBarStatusPresenter::remindersEnabled() const {
    return model_.remindersEnabled();
}

QString KorvaneMenuBarStatusPresenter::lastReminderError() const {
    return model_.lastReminderError().value_or(QString());
}

void KorvaneMenuBarStatusPresenter::openDashboard(const QString& destination) {
    const auto value = fromRawValue<KorvaneDashboardLaunchDestination>(destination.toStdString());
    if (openDashboard_)
        openDashboard_(value.value_or(KorvaneDashboardLaunchDestination::dashboard));
}

void KorvaneMenuBarStatusPresenter::quit() {
    if (quit_)
        quit_();
}

void KorvaneMenuBarStatusPresenter::setRemindersEnabled(bool enabled) {
    model_.setRemindersEnabled(enabled);
}

void KorvaneMenuBarStatusPresenter::popoverDidAppear() {
    model_.popoverDidAppear();
}

void KorvaneMenuBarStatusPresenter::popoverDidDisappear() {
    model_.popoverDidDisappear();
}

} // namespace korvane

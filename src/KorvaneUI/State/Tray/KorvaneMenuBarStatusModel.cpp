#include "KorvaneUI/State/Tray/KorvaneMenuBarStatusModel.h"

#include "Desktop/UserDefaults.h"
#include "Host/FileError.h"
#include "KorvaneUI/State/Tray/KorvaneMenuBarStrings.h"

#include <QPointer>

#include <charconv>

namespace korvane {
namespace {

std::chrono::nanoseconds atLeastOne(std::chrono::nanoseconds interval) {
    return std::max(interval, std::chrono::nanoseconds(1));
}

} // namespace

std::uint64_t steadyUptimeNanoseconds() {
    return static_cast<std::uint64_t>(std::chrono::duration_cast<std::chrono::nanoseconds>(
                                          std::chrono::steady_clock::now().time_since_epoch())
                                          .count());
}

KorvaneMenuBarStatusModel::KorvaneMenuBarStatusModel(
    KorvaneMenuBarStatusSnapshot firstSnapshot, SnapshotProvider snapshotProvider,
    std::unique_ptr<KorvaneMenuBarReminderScheduling> scheduler, UserDefaults& defaults,
    LanguageProvider languageProvider, Configuration configuration, QObject* parent)
    : QObject(parent), snapshot_(std::move(firstSnapshot)),
      backgroundInterval_(atLeastOne(configuration.backgroundRefreshInterval)),
      visibleInterval_(atLeastOne(configuration.visibleRefreshInterval)),
      policy_(configuration.reminderPolicy), snapshotProvider_(std::move(snapshotProvider)),
      scheduler_(std::move(scheduler)), defaults_(defaults), now_(std::move(configuration.now)),
      uptime_(std::move(configuration.uptime)), languageProvider_(std::move(languageProvider)) {
    activeReminders_ = policy_.reminders(snapshot_);
    remindersEnabled_ = defaults_.string(remindersEnabledKey) == "true";
    if (const auto seconds = defaults_.number(lastDeliveredKey); seconds && *seconds > 0)
        lastReminderDeliveredAt_ = Date::fromUnixSeconds(*seconds);
    connect(&pollingTimer_, &QTimer::timeout, this, [this] {
        if (!isRefreshing_)
            refreshNow();
    });
    if (configuration.checkAuthorizationAtLaunch && remindersEnabled_)
        QTimer::singleShot(0, this, &KorvaneMenuBarStatusModel::refreshReminderAuthorization);
    if (configuration.startPolling) {
        isPollingEnabled_ = true;
        startPolling(backgroundInterval_);
    }
}

KorvaneMenuBarStatusModel::~KorvaneMenuBarStatusModel() {
    pollingTimer_.stop();
    refreshes_.finishAll();
}

std::optional<std::chrono::nanoseconds> KorvaneMenuBarStatusModel::pollingInterval() const {
    if (!pollingTimer_.isActive())
        return std::nullopt;
    return pollingTimer_.intervalAsDuration();
}

void KorvaneMenuBarStatusModel::startPolling(std::chrono::nanoseconds interval) {
    // The timer sleeps first: starting or switching never refreshes by itself.
    const auto milliseconds = std::chrono::ceil<std::chrono::milliseconds>(atLeastOne(interval));
    pollingTimer_.start(milliseconds);
}

void KorvaneMenuBarStatusModel::popoverDidAppear() {
    if (++visiblePollingReferenceCount_ != 1)
        return;
    isPollingEnabled_ = true;
    startPolling(visibleInterval_);
    const std::uint64_t now = uptime_();
    const auto visible = static_cast<std::uint64_t>(visibleInterval_.count());
    if (!lastRefreshStartedAtNanoseconds_ || now < *lastRefreshStartedAtNanoseconds_ ||
        now - *lastRefreshStartedAtNanoseconds_ >= visible)
        refreshNow();
}

void KorvaneMenuBarStatusModel::popoverDidDisappear() {
    if (visiblePollingReferenceCount_ <= 0)
        return;
    if (--visiblePollingReferenceCount_ == 0 && isPollingEnabled_)
        startPolling(backgroundInterval_);
}

void KorvaneMenuBarStatusModel::refreshNow() {
    if (isRefreshing_)
        return;
    isRefreshing_ = true;
    lastRefreshStartedAtNanoseconds_ = uptime_();
    refreshes_.beginOperation();
    // The volume and /proc are read on a worker; a refresh is never cancelled.
    refreshes_.run([provider = snapshotProvider_](const std::stop_token&) { return provider(); },
                   [this](KorvaneMenuBarStatusSnapshot snapshot, const std::stop_token&) {
                       const bool changed = snapshot != snapshot_;
                       snapshot_ = std::move(snapshot);
                       isRefreshing_ = false;
                       if (changed)
                           emit snapshotChanged();
                       deliverRemindersIfNeeded();
                       emit refreshed();
                   });
}

bool KorvaneMenuBarStatusModel::intervalAllows(Date now) const {
    return policy_.shouldDeliver(lastReminderDeliveredAt_, now);
}

void KorvaneMenuBarStatusModel::deliverRemindersIfNeeded() {
    auto reminders = policy_.reminders(snapshot_);
    if (reminders != activeReminders_) {
        activeReminders_ = reminders;
        emit activeRemindersChanged();
    }
    if (!remindersEnabled_ || reminders.empty() || !intervalAllows(now_()) || isDeliveringReminder_)
        return;
    const std::int64_t generation = reminderPreferenceGeneration_;
    isDeliveringReminder_ = true;
    const KorvaneMenuBarStatusSnapshot snapshot = snapshot_;
    QPointer<KorvaneMenuBarStatusModel> self(this);
    scheduler_->hasAuthorization([self, generation, reminders, snapshot](bool authorized) {
        if (!self)
            return;
        if (!self->remindersEnabled_ || self->reminderPreferenceGeneration_ != generation) {
            self->finishDelivery();
            return;
        }
        if (!authorized) {
            self->handleReminderPermissionDenied();
            self->finishDelivery();
            return;
        }
        if (!self->intervalAllows(self->now_())) {
            self->finishDelivery();
            return;
        }
        const Date deliveredAt = self->now_();
        const KorvaneMenuBarStrings strings{self->languageProvider_()};
        const QString title = strings.notificationTitle(reminders);
        const QString body = strings.notificationBody(reminders, snapshot);
        self->scheduler_->deliver(
            title, body, notificationIdentifier(reminders),
            [self, generation, deliveredAt](std::optional<QString> error) {
                if (!self)
                    return;
                if (error) {
                    // Nothing is recorded, so the next refresh that still has reminders tries again.
                    self->lastReminderError_ = std::move(error);
                    emit self->remindersChanged();
                } else if (self->remindersEnabled_ && self->reminderPreferenceGeneration_ == generation) {
                    self->lastReminderDeliveredAt_ = deliveredAt;
                    self->lastReminderError_.reset();
                    std::array<char, 32> digits{};
                    const auto end =
                        std::to_chars(digits.begin(), digits.end(), deliveredAt.unixSeconds()).ptr;
                    self->store(lastDeliveredKey, std::string_view(digits.data(), end));
                    emit self->remindersChanged();
                }
                self->finishDelivery();
            });
    });
}

void KorvaneMenuBarStatusModel::finishDelivery() {
    isDeliveringReminder_ = false;
    emit deliveryFinished();
}

void KorvaneMenuBarStatusModel::setSwitch(bool enabled, bool denied) {
    remindersEnabled_ = enabled;
    reminderPermissionDenied_ = denied;
    lastReminderError_.reset();
    store(remindersEnabledKey, enabled ? "true" : "false");
    emit remindersChanged();
}

void KorvaneMenuBarStatusModel::setRemindersEnabled(bool enabled) {
    const std::int64_t generation = ++reminderPreferenceGeneration_;
    QPointer<KorvaneMenuBarStatusModel> self(this);
    QTimer::singleShot(0, this, [self, generation, enabled] {
        if (!self || self->reminderPreferenceGeneration_ != generation)
            return;
        if (!enabled) {
            self->setSwitch(false, false);
            return;
        }
        self->scheduler_->requestAuthorization([self, generation](bool granted) {
            if (!self || self->reminderPreferenceGeneration_ != generation)
                return;
            if (!granted) {
                self->handleReminderPermissionDenied();
                return;
            }
            self->setSwitch(true, false);
            self->deliverRemindersIfNeeded();
        });
    });
}

void KorvaneMenuBarStatusModel::refreshReminderAuthorization() {
    if (!remindersEnabled_)
        return;
    const std::int64_t generation = reminderPreferenceGeneration_;
    QPointer<KorvaneMenuBarStatusModel> self(this);
    scheduler_->hasAuthorization([self, generation](bool authorized) {
        if (!self || !self->remindersEnabled_ || self->reminderPreferenceGeneration_ != generation)
            return;
        if (!authorized) {
            self->handleReminderPermissionDenied();
            return;
        }
        self->reminderPermissionDenied_ = false;
        self->lastReminderError_.reset();
        emit self->remindersChanged();
    });
}

void KorvaneMenuBarStatusModel::handleReminderPermissionDenied() {
    setSwitch(false, true);
}

QString
KorvaneMenuBarStatusModel::notificationIdentifier(const std::vector<KorvaneMenuBarReminder>& reminders) {
    QString identifier = QStringLiteral("korvane.menu-bar-reminder.");
    for (std::size_t index = 0; index < reminders.size(); ++index) {
        if (index > 0)
            identifier += QLatin1Char('.');
        identifier += QString::fromLatin1(rawValue(reminders[index].kind));
    }
    return identifier;
}

void KorvaneMenuBarStatusModel::store(std::string_view key, std::string_view value) {
    try {
        defaults_.set(key, value);
    } catch (const FileError&) {
        // The switch still holds for this run; the settings file will be written with the next change.
    }
}

} // namespace korvane

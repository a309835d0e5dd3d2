#include "Desktop/UserDefaults.h"
#include "KorvaneUI/State/Tray/KorvaneMenuBarStatusModel.h"
#include "Support/Qt/QtTesting.h"

#include <atomic>
#include <mutex>

namespace korvane {
namespace {

using korvane::testing::eventually;
using namespace std::chrono_literals;

/// Answers when the test says so, and records what it was asked to post.
class FakeScheduler final : public KorvaneMenuBarReminderScheduling {
public:
    struct Posted {
        QString title, body, identifier;
    };

    bool authorized = true;
    std::optional<QString> failure;
    bool holdDeliveries = false;
    std::vector<Posted> posted;
    std::vector<Delivered> held;
    int authorizationRequests = 0;

    void hasAuthorization(Answer answer) override {
        QTimer::singleShot(0, [answer, value = authorized] { answer(value); });
    }
    void requestAuthorization(Answer answer) override {
        ++authorizationRequests;
        QTimer::singleShot(0, [answer, value = authorized] { answer(value); });
    }
    void deliver(const QString& title, const QString& body, const QString& identifier,
                 Delivered delivered) override {
        posted.push_back({title, body, identifier});
        if (holdDeliveries) {
            held.push_back(std::move(delivered));
            return;
        }
        QTimer::singleShot(0, [delivered, error = failure] { delivered(error); });
    }
};

SystemResourceSnapshot system(std::string pressure = "Normal") {
    SystemResourceSnapshot sample;
    sample.physicalMemoryBytes = 100;
    sample.usedMemoryBytes = 50;
    sample.memoryPressure = std::move(pressure);
    sample.thermalState = "Nominal";
    return sample;
}

class MenuBarStatusModelTest : public ::testing::Test {
protected:
    std::unique_ptr<KorvaneMenuBarStatusModel> make(bool polling = false) {
        auto scheduler = std::make_unique<FakeScheduler>();
        fake = scheduler.get();
        KorvaneMenuBarStatusModel::Configuration configuration;
        configuration.startPolling = polling;
        configuration.backgroundRefreshInterval = 60s;
        configuration.visibleRefreshInterval = 5s;
        configuration.now = [this] { return now; };
        configuration.uptime = [this] { return uptime; };
        return std::make_unique<KorvaneMenuBarStatusModel>(
            current(), [this] { return current(); }, std::move(scheduler), defaults,
            [] { return AppLanguage::english; }, configuration);
    }

    KorvaneMenuBarStatusSnapshot current() {
        std::lock_guard lock(mutex);
        ++captures;
        return KorvaneMenuBarStatusSnapshot::make(now, 1000, freeBytes, system(pressure));
    }

    void refresh(KorvaneMenuBarStatusModel& model) {
        bool done = false;
        const auto connection =
            QObject::connect(&model, &KorvaneMenuBarStatusModel::refreshed, [&] { done = true; });
        model.refreshNow();
        ASSERT_TRUE(eventually([&] { return done && !model.isDeliveringReminder(); }));
        QObject::disconnect(connection);
    }

    void setSwitch(KorvaneMenuBarStatusModel& model, bool on) {
        model.setRemindersEnabled(on);
        QTest::qWait(20);
        ASSERT_TRUE(eventually([&] { return !model.isDeliveringReminder(); }));
    }

    UserDefaults defaults;
    FakeScheduler* fake = nullptr;
    Date now{800'000'000};
    std::uint64_t uptime = 10'000'000'000;
    std::mutex mutex;
    std::int64_t freeBytes = 80;
    std::string pressure = "Normal";
    std::atomic<int> captures = 0;
};

TEST_F(MenuBarStatusModelTest, AFreshInstallDeliversNothing) {
    auto model = make();
    EXPECT_FALSE(model->remindersEnabled());
    EXPECT_EQ(model->lastReminderDeliveredAt(), std::nullopt);
    EXPECT_EQ(model->activeReminders().size(), 1u);
    refresh(*model);
    EXPECT_TRUE(fake->posted.empty());
    EXPECT_EQ(fake->authorizationRequests, 0);
}

TEST_F(MenuBarStatusModelTest, DeliversOnceAnIntervalWithAllActiveReminders) {
    auto model = make();
    setSwitch(*model, true);
    ASSERT_EQ(fake->posted.size(), 1u);
    EXPECT_EQ(fake->posted[0].identifier, "korvane.menu-bar-reminder.lowDiskSpace");
    EXPECT_EQ(fake->posted[0].title, "Korvane Needs Review");
    EXPECT_EQ(defaults.string(KorvaneMenuBarStatusModel::remindersEnabledKey), "true");
    EXPECT_EQ(defaults.number(KorvaneMenuBarStatusModel::lastDeliveredKey), now.unixSeconds());

    pressure = "High";
    now = now + 21'599;
    refresh(*model);
    EXPECT_EQ(fake->posted.size(), 1u);
    EXPECT_EQ(model->activeReminders().size(), 2u);

    now = now + 1;
    refresh(*model);
    ASSERT_EQ(fake->posted.size(), 2u);
    EXPECT_EQ(fake->posted[1].identifier, "korvane.menu-bar-reminder.lowDiskSpace.highMemoryPressure");
}

TEST_F(MenuBarStatusModelTest, TheIntervalHoldsAcrossARestart) {
    defaults.set(KorvaneMenuBarStatusModel::remindersEnabledKey, "true");
    defaults.setNumber(KorvaneMenuBarStatusModel::lastDeliveredKey, (now - 21'599).unixSeconds());
    auto model = make();
    refresh(*model);
    EXPECT_TRUE(fake->posted.empty());
    now = now + 1;
    refresh(*model);
    EXPECT_EQ(fake->posted.size(), 1u);
}

TEST_F(MenuBarStatusModelTest, AFailedDeliveryStoresNoTimeAndKeepsTheSwitchOn) {
    auto model = make();
    fake->failure = QStringLiteral("No notification service");
    setSwitch(*model, true);
    EXPECT_EQ(model->lastReminderError(), "No notification service");
    EXPECT_TRUE(model->remindersEnabled());
    EXPECT_EQ(model->lastReminderDeliveredAt(), std::nullopt);
    EXPECT_EQ(defaults.string(KorvaneMenuBarStatusModel::lastDeliveredKey), std::nullopt);

    fake->failure.reset();
    refresh(*model);
    EXPECT_EQ(fake->posted.size(), 2u);
    EXPECT_EQ(model->lastReminderError(), std::nullopt);
    EXPECT_TRUE(model->lastReminderDeliveredAt());
}

TEST_F(MenuBarStatusModelTest, ARefusalOrALaterSwitchWins) {
    auto model = make();
    fake->authorized = false;
    setSwitch(*model, true);
    EXPECT_FALSE(model->remindersEnabled());
    EXPECT_TRUE(model->reminderPermissionDenied());
    EXPECT_EQ(defaults.string(KorvaneMenuBarStatusModel::remindersEnabledKey), "false");
    EXPECT_TRUE(fake->posted.empty());

    // On then off at once: the permission's answer is dropped.
    fake->authorized = true;
    model->setRemindersEnabled(true);
    model->setRemindersEnabled(false);
    QTest::qWait(50);
    EXPECT_FALSE(model->remindersEnabled());
    EXPECT_FALSE(model->reminderPermissionDenied());

    // Off while a delivery is out: its success records nothing.
    fake->holdDeliveries = true;
    model->setRemindersEnabled(true);
    ASSERT_TRUE(eventually([&] { return fake->held.size() == 1; }));
    model->setRemindersEnabled(false);
    ASSERT_TRUE(eventually([&] { return !model->remindersEnabled(); }));
    fake->held[0](std::nullopt);
    EXPECT_FALSE(model->isDeliveringReminder());
    EXPECT_EQ(model->lastReminderDeliveredAt(), std::nullopt);
    EXPECT_EQ(defaults.string(KorvaneMenuBarStatusModel::lastDeliveredKey), std::nullopt);
}

TEST_F(MenuBarStatusModelTest, ThePopoverSetsThePeriodAndRefreshesWhenStale) {
    auto model = make(true);
    EXPECT_EQ(model->pollingInterval(), 60s);
    model->popoverDidAppear();
    EXPECT_EQ(model->pollingInterval(), 5s);
    ASSERT_TRUE(eventually([&] { return !model->isRefreshing(); }));
    const int afterFirst = captures;

    model->popoverDidDisappear();
    uptime += 3'000'000'000;
    model->popoverDidAppear();
    model->popoverDidAppear();
    EXPECT_FALSE(model->isRefreshing());
    model->popoverDidDisappear();
    EXPECT_EQ(model->pollingInterval(), 5s);
    model->popoverDidDisappear();
    EXPECT_EQ(model->pollingInterval(), 60s);
    model->popoverDidDisappear();
    EXPECT_EQ(model->pollingInterval(), 60s);

    uptime += 2'000'000'000;
    model->popoverDidAppear();
    EXPECT_TRUE(model->isRefreshing());
    ASSERT_TRUE(eventually([&] { return !model->isRefreshing(); }));
    EXPECT_EQ(captures, afterFirst + 1);
}

TEST_F(MenuBarStatusModelTest, PollingRefreshesAfterEachPeriod) {
    auto scheduler = std::make_unique<FakeScheduler>();
    KorvaneMenuBarStatusModel::Configuration configuration;
    configuration.backgroundRefreshInterval = 0ns;
    configuration.visibleRefreshInterval = 0ns;
    KorvaneMenuBarStatusModel model(
        current(), [this] { return current(); }, std::move(scheduler), defaults,
        [] { return AppLanguage::english; }, configuration);
    const int before = captures;
    EXPECT_EQ(model.pollingInterval(), 1ms);
    EXPECT_TRUE(eventually([&] { return captures >= before + 3; }));
}

} // namespace
} // namespace korvane

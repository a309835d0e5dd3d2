#include "../Stores/StoreFixture.h"
#include "Host/JsonCoding.h"
#include "KorvaneUI/State/Insights/SystemMetricHistoryPersistenceScheduler.h"

#include <limits>

namespace korvane::testing {
namespace {

using History = SystemMetricHistory;
using Scheduler = SystemMetricHistoryPersistenceScheduler;

constexpr double notANumber = std::numeric_limits<double>::quiet_NaN();
constexpr double infinity = std::numeric_limits<double>::infinity();
constexpr const char* key = "korvane.systemMetricHistory.v1";
constexpr std::uint64_t second = 1'000'000'000;

SystemResourceSnapshot snapshot(double cpu, std::uint64_t used, std::uint64_t physical, std::string thermal) {
    SystemResourceSnapshot value;
    value.normalizedCPULoad = cpu;
    value.usedMemoryBytes = used;
    value.physicalMemoryBytes = physical;
    value.thermalState = std::move(thermal);
    return value;
}

History readHistory(const std::string& text) {
    return decode<History>(Json::parse(text));
}

TEST(SystemMetricHistory, RecordsEachSnapshotAsOneNormalisedSample) {
    History history;
    history.append(snapshot(notANumber, 0, 0, "Unknown"), Date{10});
    EXPECT_EQ(history, (History{{0}, {0}, {}, Date{10}}));

    history.append(snapshot(1.4, 9, 4, "Serious"), Date{20});
    history.append(snapshot(0.25, 1, 4, "Unknown"), Date{30});
    EXPECT_EQ(history, (History{{0, 1, 0.25}, {0, 1, 0.25}, {0.76, 0.76}, Date{30}}));

    EXPECT_EQ(History::thermalPressureValue("Critical"), 1.0);
    EXPECT_EQ(History::thermalPressureValue("Fair"), 0.48);
    EXPECT_EQ(History::thermalPressureValue("Nominal"), 0.22);
    EXPECT_EQ(History::thermalPressureValue("nominal"), std::nullopt);
    EXPECT_EQ(History::thermalPressureValueOrZero("Unknown"), 0);
    EXPECT_EQ(History::normalized(-infinity), 0);
    EXPECT_EQ(History::normalized(infinity), 1);
}

TEST(SystemMetricHistory, KeepsTheNewestTwentyFourSamples) {
    History history;
    for (int sample = 1; sample <= 25; ++sample) {
        history.append(snapshot(sample / 100.0, 0, 1, "Nominal"), Date{double(sample)});
    }
    ASSERT_EQ(history.cpuLoad.size(), 24);
    EXPECT_EQ(history.cpuLoad.front(), 0.02);
    EXPECT_EQ(history.thermalPressure.size(), 24);

    history.append(snapshot(0.5, 0, 1, "Nominal"), Date{30}, 3);
    EXPECT_EQ(history.cpuLoad, (std::vector{0.24, 0.25, 0.5}));

    history.append(snapshot(0.5, 0, 1, "Nominal"), Date{31}, 0);
    EXPECT_EQ(history, History::empty());

    auto trimmed = History{{0.1, 0.2}, {0.3}, {}, Date{1}};
    trimmed.trimHistory(1);
    EXPECT_EQ(trimmed, (History{{0.2}, {0.3}, {}, Date{1}}));
    trimmed.trimHistory(-1);
    EXPECT_EQ(trimmed, History::empty());
}

TEST(SystemMetricHistory, DatesAHistoryWithValuesWhenItIsMade) {
    EXPECT_EQ(History::make({{2}, {}, {}}, Date{5}), (History{{1}, {}, {}, Date{5}}));
    EXPECT_EQ(History::make({}, Date{5}), History::empty());
    EXPECT_EQ(History::make({{}, {}, {}, Date{3}}, Date{5}).lastUpdatedAt, Date{3});
}

TEST(SystemMetricHistory, ReadsLenientlyButRejectsValuesOfTheWrongForm) {
    EXPECT_EQ(readHistory(R"({"cpuLoad":[0.5,1.7,-0.3]})"), (History{{0.5, 1, 0}, {}, {}, std::nullopt}));
    EXPECT_EQ(readHistory(R"({"cpuLoad":null,"lastUpdatedAt":12.5})"), (History{{}, {}, {}, Date{12.5}}));

    Json thirty = Json::array();
    for (int value = 0; value < 30; ++value) {
        thirty.push_back(value / 100.0);
    }
    const auto cut = readHistory(Json{{"memoryUsage", thirty}}.dump());
    ASSERT_EQ(cut.memoryUsage.size(), 24);
    EXPECT_EQ(cut.memoryUsage.front(), 0.06);

    EXPECT_THROW(readHistory(R"({"cpuLoad":"0.5"})"), DecodingError);
    EXPECT_THROW(readHistory(R"({"thermalPressure":[true]})"), DecodingError);
    EXPECT_THROW(readHistory(R"({"lastUpdatedAt":"today"})"), DecodingError);

    const History written{{0.25}, {}, {0.5}, Date{42}};
    EXPECT_EQ(Json(written).dump(),
              R"({"cpuLoad":[0.25],"lastUpdatedAt":42.0,"memoryUsage":[],"thermalPressure":[0.5]})");
    EXPECT_EQ(Json(History::empty()).dump(), R"({"cpuLoad":[],"memoryUsage":[],"thermalPressure":[]})");
    EXPECT_EQ(readHistory(Json(written).dump()), written);
}

using MetricHistoryStore = StoreFixture;

TEST_F(MetricHistoryStore, GivesBackAHistoryOnlyWhileItIsFresh) {
    const SystemMetricHistoryStore store(defaults());
    const History saved{{0.1}, {0.2}, {0.3}, now};
    store.save(saved);
    EXPECT_EQ(restart().string(key), Json(saved).dump());

    const SystemMetricHistoryStore reread(defaults());
    EXPECT_EQ(reread.load(now + 900), saved);
    EXPECT_EQ(defaults().string(key), Json(saved).dump());

    const std::pair<double, const char*> discarded[] = {{900.5, "too old"}, {-1, "from the future"}};
    for (const auto& [age, why] : discarded) {
        reread.save(saved);
        EXPECT_EQ(reread.load(now + age), History::empty()) << why;
        EXPECT_EQ(defaults().string(key), std::nullopt) << why;
    }
}

TEST_F(MetricHistoryStore, RemovesADocumentItCannotUse) {
    const SystemMetricHistoryStore store(defaults());
    for (const char* document :
         {R"({"cpuLoad":[0.5]})", R"({"cpuLoad":"high","lastUpdatedAt":1})", "not json", R"([1,2])"}) {
        defaults().set(key, document);
        EXPECT_EQ(store.load(now), History::empty()) << document;
        EXPECT_EQ(defaults().string(key), std::nullopt) << document;
    }
    EXPECT_EQ(store.load(now), History::empty());

    Json forty = Json::array();
    for (int value = 0; value < 40; ++value) {
        forty.push_back(value / 100.0);
    }
    defaults().set(key, Json{{"cpuLoad", forty}, {"lastUpdatedAt", now}}.dump());
    const auto loaded = store.load(now);
    ASSERT_EQ(loaded.cpuLoad.size(), 24);
    EXPECT_EQ(loaded.cpuLoad.front(), 0.16);

    store.clear();
    EXPECT_EQ(defaults().string(key), std::nullopt);
}

TEST_F(MetricHistoryStore, LeavesTheSettingsAloneWhenTheyCannotBeWritten) {
    const SystemMetricHistoryStore store(defaults());
    store.save({{0.1}, {}, {}, now});
    blockWrites();
    store.save({{0.9}, {}, {}, now});
    store.clear();
    allowWrites();
    EXPECT_EQ(store.load(now).cpuLoad, std::vector{0.1});
}

/// A clock and a timer that the test moves by hand.
class MetricHistoryScheduler : public StoreFixture {
protected:
    struct Pending {
        std::uint64_t firesAt;
        std::function<void()> fire;
    };

    std::unique_ptr<Scheduler> makeScheduler(std::uint64_t debounce = 30 * second,
                                             std::uint64_t maximumDeferral = 120 * second) {
        return std::make_unique<Scheduler>(
            SystemMetricHistoryStore(defaults()), debounce, maximumDeferral, [this] { return uptime; },
            [this](std::uint64_t delay, std::function<void()> fire) {
                auto pending = std::make_shared<Pending>(Pending{uptime + delay, std::move(fire)});
                timers.push_back(pending);
                return pending;
            });
    }

    /// Fires, in order, every timer that is still held and due.
    void advance(std::uint64_t nanoseconds) {
        uptime += nanoseconds;
        for (std::size_t index = 0; index < timers.size(); ++index) {
            if (const auto pending = timers[index].lock(); pending && pending->firesAt <= uptime) {
                std::exchange(pending->fire, nullptr)();
            }
        }
    }

    std::optional<double> savedCPU() {
        const auto text = defaults().string(key);
        return text ? std::optional(readHistory(*text).cpuLoad.at(0)) : std::nullopt;
    }

    static History sample(double cpu) { return {{cpu}, {}, {}, Date{1}}; }

    std::uint64_t uptime = 1000 * second;
    std::vector<std::weak_ptr<Pending>> timers;
};

TEST_F(MetricHistoryScheduler, WritesOnceTheRequestsPauseForTheDebounce) {
    auto scheduler = makeScheduler();
    scheduler->schedule(sample(0.7), 7);
    scheduler->schedule(sample(0.5), 5);
    scheduler->schedule(sample(0.6), 7);
    advance(29 * second);
    EXPECT_EQ(savedCPU(), std::nullopt);
    EXPECT_TRUE(scheduler->hasPendingSave());
    advance(second);
    EXPECT_EQ(savedCPU(), 0.7);
    EXPECT_FALSE(scheduler->hasPendingSave());
    EXPECT_EQ(scheduler->latestAcceptedSequence(), 7);
}

TEST_F(MetricHistoryScheduler, ForcesAWriteWhenRequestsKeepComing) {
    auto scheduler = makeScheduler();
    // Request 13 comes 120 seconds after the first one that is still unwritten.
    for (int request = 1; request <= 13; ++request) {
        scheduler->schedule(sample(request / 100.0), request);
        EXPECT_EQ(savedCPU(), request == 13 ? std::optional(0.13) : std::nullopt) << request;
        advance(10 * second);
    }
    // The next one starts a new deferral: it waits for the debounce again.
    scheduler->schedule(sample(0.14), 14);
    EXPECT_EQ(savedCPU(), 0.13);
    advance(30 * second);
    EXPECT_EQ(savedCPU(), 0.14);
}

TEST_F(MetricHistoryScheduler, WithoutALimitOnlyTheDebounceWrites) {
    auto scheduler = makeScheduler(30 * second, 0);
    for (int request = 1; request <= 30; ++request) {
        scheduler->schedule(sample(request / 100.0), request);
        advance(10 * second);
    }
    EXPECT_EQ(savedCPU(), std::nullopt);
    advance(20 * second);
    EXPECT_EQ(savedCPU(), 0.3);

    auto immediate = makeScheduler(0, 0);
    immediate->schedule(sample(0.9), 1);
    advance(0);
    EXPECT_EQ(savedCPU(), 0.9);
}

TEST_F(MetricHistoryScheduler, FlushWritesAtOnceAndKeepsTheNewestSequence) {
    auto scheduler = makeScheduler();
    scheduler->schedule(sample(0.9), 9);
    scheduler->flush(sample(0.3), 3);
    EXPECT_EQ(savedCPU(), 0.3);
    EXPECT_FALSE(scheduler->hasPendingSave());
    EXPECT_EQ(scheduler->latestAcceptedSequence(), 9);
    advance(60 * second);
    EXPECT_EQ(savedCPU(), 0.3);
    scheduler->schedule(sample(0.8), 8);
    EXPECT_FALSE(scheduler->hasPendingSave());

    // A save whose timer had already gone off when a newer request came is stopped at the commit.
    scheduler->schedule(sample(0.10), 10);
    scheduler->schedule(sample(0.11), 11);
    scheduler->commit(sample(0.10), 10);
    EXPECT_EQ(savedCPU(), 0.3);
}

TEST_F(MetricHistoryScheduler, DropsThePendingSaveWithTheScheduler) {
    auto scheduler = makeScheduler();
    scheduler->schedule(sample(0.4), 1);
    scheduler.reset();
    advance(60 * second);
    EXPECT_EQ(savedCPU(), std::nullopt);
}

TEST_F(MetricHistoryScheduler, WaitsOnTheRealEventLoop) {
    Scheduler scheduler(SystemMetricHistoryStore(defaults()), 10'000'000, 0);
    scheduler.schedule(sample(0.5), 1);
    scheduler.schedule(sample(0.6), 2);
    EXPECT_TRUE(eventually([&] { return savedCPU() == 0.6; }));
    EXPECT_FALSE(scheduler.hasPendingSave());
}

} // namespace
} // namespace korvane::testing

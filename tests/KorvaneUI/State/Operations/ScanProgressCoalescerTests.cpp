#include "KorvaneUI/State/Operations/ScanProgressCoalescer.h"
#include "Support/Qt/QtTesting.h"

#include <thread>

namespace korvane::testing {

using namespace std::chrono_literals;
using ::testing::ElementsAre;

struct ScanProgressCoalescerTest : ::testing::Test {
    ScanProgressCoalescerTest() {
        QObject::connect(&coalescer, &ScanProgressCoalescer::published,
                         [this](const StorageScanProgress& value) { seen.push_back(value.completedItems); });
    }

    void submit(std::int64_t items, double fraction = 0.5) {
        report({.completedItems = items, .fractionCompleted = fraction});
        QCoreApplication::processEvents();
    }

    ScanProgressCoalescer::Instant now;
    ScanProgressCoalescer coalescer{[this] { return now; }};
    ScanProgressCallback report = coalescer.begin();
    std::vector<std::int64_t> seen;
};

TEST_F(ScanProgressCoalescerTest, PublishesTheNewestValueOnceInEachInterval) {
    submit(1);
    now += 79ms;
    submit(2);
    submit(3);
    EXPECT_THAT(seen, ElementsAre(1));

    now += 1ms;
    ASSERT_TRUE(eventually([&] { return seen.size() == 2; }));
    submit(4);
    submit(5, 1.0);
    EXPECT_THAT(seen, ElementsAre(1, 3, 5));
}

TEST_F(ScanProgressCoalescerTest, QueuesNothingWhileTheInterfaceIsBusy) {
    std::jthread([&] {
        for (int items = 1; items <= 10'000; ++items) {
            report({.completedItems = items});
        }
    }).join();
    QCoreApplication::processEvents();
    coalescer.finish(ScanProgressCoalescer::Pending::publish);
    EXPECT_THAT(seen, ElementsAre(10'000));
}

TEST_F(ScanProgressCoalescerTest, EndsWithTheWaitingValueOrWithoutAndThenFallsSilent) {
    submit(1);
    submit(2);
    coalescer.finish(ScanProgressCoalescer::Pending::publish);
    submit(3, 1.0);

    const auto earlier = std::exchange(report, coalescer.begin());
    submit(4);
    earlier({.completedItems = 5, .fractionCompleted = 1});
    submit(6);
    coalescer.finish(ScanProgressCoalescer::Pending::drop);
    EXPECT_THAT(seen, ElementsAre(1, 2, 4));
}

} // namespace korvane::testing

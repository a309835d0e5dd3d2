#include "CleanerCore/Support/RunAhead.h"

#include <gtest/gtest.h>

#include <atomic>
#include <latch>

namespace korvane::testing {
namespace {

using Jobs = RunAhead<std::size_t, std::size_t>;

TEST(RunAhead, GivesNotesResultsAndErrorsInOrder) {
    constexpr std::size_t count = 5000;
    constexpr std::size_t failing = 4321;
    ThreadPool pool(4);
    Jobs jobs(&pool, count,
              [](std::size_t index, const Jobs::Post& post, const std::stop_token&) {
                  post(index * 3);
                  post(index * 3 + 1);
                  return index == failing ? throw std::runtime_error("failed") : index * 3 + 2;
              },
              {});

    std::size_t expected = 0;
    const auto receive = [&](std::size_t value) { ASSERT_EQ(value, expected++); };
    for (std::size_t index = 0; index < failing; ++index) {
        receive(jobs.takeNext(receive));
    }
    EXPECT_THROW(jobs.takeNext(receive), std::runtime_error);
}

TEST(RunAhead, DoesNotWaitForABusyExecutor) {
    std::latch isFinished(1);
    ThreadPool pool(1);
    pool.post([&] { isFinished.wait(); });
    {
        Jobs jobs(&pool, 2, [](std::size_t index, const auto&, const auto&) { return index; }, {});
        EXPECT_EQ(jobs.takeNext({}), 0U);
        EXPECT_EQ(jobs.takeNext({}), 1U);
    }
    isFinished.count_down();
}

TEST(RunAhead, StopsAndAwaitsTheJobsThatNobodyTakes) {
    std::atomic<int> running = 0;
    ThreadPool pool(2);
    {
        const Jobs jobs(&pool, 1000,
                        [&](std::size_t index, const auto&, const std::stop_token& stop) {
                            ++running;
                            while (!stop.stop_requested()) {
                                std::this_thread::yield();
                            }
                            --running;
                            return index;
                        },
                        {});
        while (running < 2) {
            std::this_thread::yield();
        }
    }
    EXPECT_EQ(running, 0);
}

} // namespace
} // namespace korvane::testing

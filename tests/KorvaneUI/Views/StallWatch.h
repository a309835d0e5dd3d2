#pragma once

#include <atomic>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <mutex>
#include <string>
#include <thread>

#include <unistd.h>

namespace korvane::testing {

using Clock = std::chrono::steady_clock;

inline long residentMegabytes() {
    std::ifstream statm("/proc/self/statm");
    long pages = 0;
    long resident = 0;
    statm >> pages >> resident;
    return resident * ::sysconf(_SC_PAGESIZE) / (1 << 20);
}

#ifdef __SANITIZE_ADDRESS__
constexpr bool checked = true;
// The checker keeps what is freed for a while, and runs many times slower.
constexpr long memoryBound = 1500;
constexpr auto stallBound = std::chrono::seconds(40);
#else
constexpr bool checked = false;
constexpr long memoryBound = 400;
constexpr auto stallBound = std::chrono::seconds(8);
#endif

/// Off the window's thread: a loop inside one call never comes back to the test, so that only another thread
/// can say that the window stopped, and in which state, before the memory runs out.
class StallWatch {
public:
    /// Ends the process when the window's thread says nothing for `quiet`, or its memory grows by `memory`
    /// MB.
    explicit StallWatch(std::chrono::seconds quiet = stallBound, long memory = 2 * memoryBound)
        : quietBound_(quiet), memoryBound_(memory), baseline_(residentMegabytes()),
          thread_([this] { watch(); }) {}
    ~StallWatch() {
        stop_ = true;
        thread_.join();
    }

    void enter(const std::string& state) {
        {
            const std::lock_guard lock(mutex_);
            state_ = state;
        }
        beat();
    }
    void beat() { last_ = Clock::now().time_since_epoch().count(); }
    long growth() const { return residentMegabytes() - baseline_; }

private:
    void watch() {
        while (!stop_) {
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
            const auto quiet = Clock::now() - Clock::time_point(Clock::duration(last_.load()));
            const long grown = growth();
            if (quiet > quietBound_ || grown > memoryBound_) {
                std::string state;
                {
                    const std::lock_guard lock(mutex_);
                    state = state_;
                }
                std::fprintf(
                    stderr,
                    "The window's thread stopped answering (%lld s without a word, %ld MB grown) in: "
                    "%s\n",
                    static_cast<long long>(std::chrono::duration_cast<std::chrono::seconds>(quiet).count()),
                    grown, state.c_str());
                std::fflush(stderr);
                ::_exit(1);
            }
        }
    }

    const std::chrono::seconds quietBound_;
    const long memoryBound_;
    const long baseline_;
    std::atomic<Clock::rep> last_{Clock::now().time_since_epoch().count()};
    std::atomic<bool> stop_{false};
    std::mutex mutex_;
    std::string state_ = "opening the window";
    std::thread thread_;
};

} // namespace korvane::testing

#pragma once

#include <condition_variable>
#include <cstddef>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace korvane {

/// Threads that a caller lends to the engine, which starts none itself.
class Executor {
public:
    virtual ~Executor() = default;

    virtual std::size_t threadCount() const = 0;
    /// The task must not throw.
    virtual void post(std::function<void()> task) = 0;
};

/// Its destructor finishes the tasks that were posted.
class ThreadPool final : public Executor {
public:
    /// By default one thread for each core that this process may use, up to eight.
    explicit ThreadPool(std::size_t threadCount = defaultThreadCount());

    std::size_t threadCount() const override { return threads_.size(); }
    void post(std::function<void()> task) override;

private:
    static std::size_t defaultThreadCount();
    void work(const std::stop_token& stop);

    std::mutex mutex_;
    std::condition_variable_any hasTask_;
    std::deque<std::function<void()>> tasks_;
    std::vector<std::jthread> threads_;
};

} // namespace korvane

#include "Host/Executor.h"

#include <algorithm>

#include <sched.h>

namespace korvane {

ThreadPool::ThreadPool(std::size_t threadCount) {
    for (std::size_t index = 0; index < threadCount; ++index) {
        threads_.emplace_back([this](const std::stop_token& stop) { work(stop); });
    }
}

void ThreadPool::post(std::function<void()> task) {
    {
        const std::scoped_lock lock(mutex_);
        tasks_.push_back(std::move(task));
    }
    hasTask_.notify_one();
}

std::size_t ThreadPool::defaultThreadCount() {
    constexpr int most = 8;
    cpu_set_t cores;
    return sched_getaffinity(0, sizeof cores, &cores) == 0 ? std::clamp(CPU_COUNT(&cores), 1, most) : most;
}

void ThreadPool::work(const std::stop_token& stop) {
    std::unique_lock lock(mutex_);
    while (hasTask_.wait(lock, stop, [this] { return !tasks_.empty(); })) {
        const auto task = std::move(tasks_.front());
        tasks_.pop_front();
        lock.unlock();
        task();
        lock.lock();
    }
}

} // namespace korvane

#pragma once

#include "KorvaneUI/State/Operations/Mailbox.h"

#include <cstdint>
#include <functional>
#include <list>
#include <memory>
#include <stop_token>
#include <thread>
#include <utility>

namespace korvane {

/// Runs a view model's long operations, each on a thread of its own, and tells which one is the newest.
///
/// Every operation completes, on this object's thread, even one that was cancelled or superseded: it may
/// have moved files, and that must be recorded. Its completion asks `isCurrent` before it shows anything.
class ViewModelAsyncOperationCoordinator : public QObject {
    Q_OBJECT

public:
    using Generation = std::int64_t;

    /// Cancels the current operation and supersedes it.
    Generation beginOperation();
    /// The operation stays the current one, so it shows its own cancelled outcome.
    void cancelCurrentTask() { currentTask_.request_stop(); }
    bool isCurrent(Generation generation) const { return generation == generation_; }
    /// Superseded operations count.
    bool isIdle() const { return workers_.empty(); }

    /// Runs `work(stop)` as the task of the operation just begun, and then `completion(result, stop)`.
    template <class Work, class Completion>
    void run(Work work, Completion completion) {
        start([work = std::move(work), completion = std::move(completion)](const std::stop_token& stop) {
            auto result = std::make_shared<decltype(work(stop))>(work(stop));
            return [completion, result, stop] { completion(std::move(*result), stop); };
        });
    }

    /// For the owner's destructor: supersedes what runs, waits for it, and calls its completions.
    void finishAll();

signals:
    /// After the last completion.
    void becameIdle();

private:
    /// Gives back its completion.
    using Task = std::function<std::function<void()>(const std::stop_token&)>;

    void start(Task task);

    Generation generation_ = 0;
    std::stop_source currentTask_{std::nostopstate};
    Mailbox completions_;
    std::list<std::jthread> workers_;
};

} // namespace korvane

#include "KorvaneUI/State/Operations/ViewModelAsyncOperationCoordinator.h"

namespace korvane {

ViewModelAsyncOperationCoordinator::Generation ViewModelAsyncOperationCoordinator::beginOperation() {
    cancelCurrentTask();
    return ++generation_;
}

void ViewModelAsyncOperationCoordinator::finishAll() {
    beginOperation();
    for (std::jthread& worker : workers_) {
        worker.join();
    }
    completions_.deliver();
}

void ViewModelAsyncOperationCoordinator::start(Task task) {
    const auto worker = workers_.emplace(workers_.end());
    *worker = std::jthread([this, worker, task = std::move(task)](const std::stop_token& stop) mutable {
        // The task's copies are freed before it reports back, so that the join below does not wait.
        auto completion = std::exchange(task, nullptr)(stop);
        completions_.post([this, worker, completion = std::move(completion)] {
            completion();
            workers_.erase(worker);
            if (isIdle()) {
                emit becameIdle();
            }
        });
    });
    currentTask_ = worker->get_stop_source();
}

} // namespace korvane

#include "KorvaneUI/State/Operations/ViewModelAsyncOperationCoordinator.h"

namespace korvane {

ViewModelAsyncOperationCoordinator::~ViewModelAsyncOperationCoordinator() {
    // Here, while the workers can still post to this object.
    workers_.clear();
}

ViewModelAsyncOperationCoordinator::Generation ViewModelAsyncOperationCoordinator::beginOperation() {
    cancelCurrentTask();
    return ++generation_;
}

void ViewModelAsyncOperationCoordinator::start(Task task) {
    const auto worker = workers_.emplace(workers_.end());
    worker->thread =
        std::jthread([this, worker, task = std::move(task)](const std::stop_token& stop) mutable {
            // The task's copies are freed before the completion is posted, so that joining costs nothing.
            worker->completion = std::exchange(task, nullptr)(stop);
            QMetaObject::invokeMethod(
                this, [this, worker] { complete(worker); }, Qt::QueuedConnection);
        });
    currentTask_ = worker->thread.get_stop_source();
}

void ViewModelAsyncOperationCoordinator::complete(std::list<Worker>::iterator worker) {
    worker->thread.join();
    worker->completion();
    workers_.erase(worker);
    if (isIdle()) {
        emit becameIdle();
    }
}

} // namespace korvane

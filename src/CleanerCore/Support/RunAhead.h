#pragma once

#include "Host/Executor.h"

#include <algorithm>
#include <condition_variable>
#include <cstddef>
#include <deque>
#include <exception>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <stop_token>
#include <utility>
#include <vector>

namespace korvane {

/// Hands out the results of `count` independent jobs in order, while lent threads work on the later ones.
///
/// A job may post notes, such as progress, as it goes. They reach the taking thread in order too, so the
/// caller sees the same sequence with an executor as without one.
template <class Result, class Note>
class RunAhead {
public:
    using Post = std::function<void(Note)>;
    using Job = std::function<Result(std::size_t index, const Post& post, const std::stop_token& stop)>;

    /// Without an executor, each job runs inside `takeNext`.
    RunAhead(Executor* executor, std::size_t count, Job job, const std::stop_token& stop)
        : shared_(std::make_shared<Shared>(count, std::move(job))),
          forwardStop_(stop, [this] { shared_->stop.request_stop(); }) {
        const std::size_t workers = executor && count > 1 ? std::min(executor->threadCount(), count) : 0;
        for (std::size_t worker = 0; worker < workers; ++worker) {
            executor->post([shared = shared_] { shared->work(); });
        }
    }

    /// Stops the jobs that nobody took, and waits for them: they may refer to the caller's variables.
    ~RunAhead() {
        shared_->stop.request_stop();
        std::unique_lock lock(shared_->mutex);
        shared_->count = shared_->started;
        shared_->hasRoom.notify_all();
        shared_->hasNews.wait(lock, [this] { return shared_->running == 0; });
    }

    /// At most `count` times. Throws what the job threw.
    Result takeNext(const Post& receive) {
        Shared& shared = *shared_;
        std::unique_lock lock(shared.mutex);
        // Never wait for a job that no thread has begun: the executor may be busy with something else.
        if (shared.slots.empty()) {
            const std::size_t index = shared.started++;
            lock.unlock();
            return shared.job(index, receive, shared.stop.get_token());
        }

        Slot& slot = shared.slots.front();
        while (!slot.isDone || !slot.notes.empty()) {
            shared.hasNews.wait(lock, [&] { return slot.isDone || !slot.notes.empty(); });
            auto notes = std::exchange(slot.notes, {});
            lock.unlock();
            for (Note& note : notes) {
                receive(std::move(note));
            }
            lock.lock();
        }
        Slot finished = std::move(slot);
        shared.slots.pop_front();
        if (shared.slots.size() == maximumLead / 2) {
            shared.hasRoom.notify_all();
        }
        if (finished.error) {
            std::rethrow_exception(finished.error);
        }
        return std::move(*finished.result);
    }

private:
    // Bounds the results that wait in memory behind one slow job.
    static constexpr std::size_t maximumLead = 256;

    struct Slot {
        std::vector<Note> notes;
        std::optional<Result> result;
        std::exception_ptr error;
        bool isDone = false;
    };

    // Outlives this object when a lent thread gets to its task only after everything was taken.
    struct Shared {
        Shared(std::size_t jobCount, Job jobToRun) : count(jobCount), job(std::move(jobToRun)) {}

        void work() {
            std::unique_lock lock(mutex);
            while (true) {
                hasRoom.wait(lock, [this] { return started == count || slots.size() < maximumLead; });
                if (started == count) {
                    return;
                }
                const std::size_t index = started++;
                Slot& slot = slots.emplace_back();
                ++running;
                lock.unlock();
                run(index, slot);
                lock.lock();
                --running;
                slot.isDone = true;
                if (&slot == &slots.front() || running == 0) {
                    hasNews.notify_one();
                }
            }
        }

        void run(std::size_t index, Slot& slot) {
            const auto post = [&](Note note) {
                const std::scoped_lock lock(mutex);
                slot.notes.push_back(std::move(note));
                if (&slot == &slots.front()) {
                    hasNews.notify_one();
                }
            };
            try {
                slot.result = job(index, post, stop.get_token());
            } catch (...) {
                slot.error = std::current_exception();
            }
        }

        std::size_t count;
        const Job job;
        std::stop_source stop;
        std::mutex mutex;
        std::condition_variable hasRoom;
        std::condition_variable hasNews;
        /// The jobs that lent threads have begun and the caller has not taken, oldest first.
        std::deque<Slot> slots;
        std::size_t started = 0;
        std::size_t running = 0;
    };

    std::shared_ptr<Shared> shared_;
    std::stop_callback<std::function<void()>> forwardStop_;
};

} // namespace korvane

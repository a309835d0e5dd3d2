#include "Desktop/TerminationSignals.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <cerrno>
#include <csignal>
#include <cstring>

#include <fcntl.h>
#include <poll.h>
#include <pthread.h>
#include <unistd.h>

namespace korvane {
namespace {

constexpr std::array handledSignals{SIGTERM, SIGINT, SIGHUP};
volatile std::sig_atomic_t writeEnd = -1;
volatile std::sig_atomic_t watchEnd = -1;
// Signals come, and those that the interface thread took up: lock-free, so that a handler may count.
std::atomic<unsigned> requested{0};
std::atomic<unsigned> answered{0};
std::atomic<int> lastSignal{SIGTERM};
static_assert(std::atomic<unsigned>::is_always_lock_free && std::atomic<int>::is_always_lock_free);

void forward(int number) {
    const int saved = errno;
    lastSignal.store(number);
    requested.fetch_add(1);
    const char byte = 1;
    // Only async-signal-safe calls here; a full pipe already holds a wake-up.
    [[maybe_unused]] const auto written = ::write(writeEnd, &byte, 1);
    [[maybe_unused]] const auto woken = ::write(watchEnd, &byte, 1);
    errno = saved;
}

void say(const char* text) {
    [[maybe_unused]] const auto written = ::write(STDERR_FILENO, text, std::strlen(text));
}

// As the signal would have ended the process, had it not been handled.
[[noreturn]] void endAsSignalled(int number) {
    say("korvane: the window did not take up the request to quit in time; ending now\n");
    struct sigaction action = {};
    action.sa_handler = SIG_DFL;
    sigemptyset(&action.sa_mask);
    ::sigaction(number, &action, nullptr);
    // To this thread, which takes it at once.
    sigset_t only;
    sigemptyset(&only);
    sigaddset(&only, number);
    ::pthread_sigmask(SIG_UNBLOCK, &only, nullptr);
    ::raise(number);
    // SIGHUP and SIGINT end a process too; this is only in case something still holds the signal back.
    ::_exit(128 + number);
}

} // namespace

TerminationSignals::TerminationSignals(std::chrono::milliseconds grace, QObject* parent)
    : QObject(parent), grace_(grace) {
    if (::pipe2(pipe_, O_CLOEXEC | O_NONBLOCK) != 0)
        return;
    if (::pipe2(watchPipe_, O_CLOEXEC | O_NONBLOCK) == 0) {
        watchEnd = watchPipe_[1];
        watcher_ = std::thread([this] {
            // Named, so that one can tell it from the threads it watches.
            ::pthread_setname_np(::pthread_self(), "quit watch");
            watch();
        });
    }
    writeEnd = pipe_[1];
    notifier_ = std::make_unique<QSocketNotifier>(pipe_[0], QSocketNotifier::Read);
    connect(notifier_.get(), &QSocketNotifier::activated, this, [this] {
        char bytes[64];
        while (::read(pipe_[0], bytes, sizeof bytes) > 0) {
        }
        // Taken up: what follows is the orderly way out, which waits for a run to be recorded.
        answered.store(requested.load());
        emit terminationRequested();
    });
    struct sigaction action = {};
    action.sa_handler = forward;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (const int number : handledSignals)
        ::sigaction(number, &action, nullptr);
}

TerminationSignals::~TerminationSignals() {
    struct sigaction action = {};
    action.sa_handler = SIG_DFL;
    sigemptyset(&action.sa_mask);
    for (const int number : handledSignals)
        ::sigaction(number, &action, nullptr);
    writeEnd = -1;
    watchEnd = -1;
    if (watcher_.joinable()) {
        const char stop = 0;
        [[maybe_unused]] const auto written = ::write(watchPipe_[1], &stop, 1);
        watcher_.join();
    }
    notifier_.reset();
    for (const int descriptor : {pipe_[0], pipe_[1], watchPipe_[0], watchPipe_[1]}) {
        if (descriptor >= 0)
            ::close(descriptor);
    }
}

void TerminationSignals::watch() {
    using Clock = std::chrono::steady_clock;
    bool armed = false;
    Clock::time_point deadline = Clock::now();
    unsigned awaited = 0;
    for (;;) {
        int timeout = -1;
        if (armed) {
            // Taken up since: counted on, as the counts may wrap.
            if (answered.load() - awaited < 0x80000000U) {
                armed = false;
                continue;
            }
            const auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline - Clock::now());
            if (left.count() <= 0)
                endAsSignalled(lastSignal.load());
            timeout = static_cast<int>(std::min<long long>(left.count(), 100));
        }
        pollfd wake{.fd = watchPipe_[0], .events = POLLIN, .revents = 0};
        if (::poll(&wake, 1, timeout) <= 0)
            continue;
        char bytes[64];
        ssize_t count = 0;
        while ((count = ::read(watchPipe_[0], bytes, sizeof bytes)) > 0) {
            for (ssize_t index = 0; index < count; ++index) {
                if (bytes[index] == 0)
                    return;
            }
            if (!armed) {
                armed = true;
                awaited = requested.load();
                deadline = Clock::now() + grace_;
            }
        }
    }
}

} // namespace korvane

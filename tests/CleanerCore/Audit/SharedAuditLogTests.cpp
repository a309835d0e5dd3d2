#include "AuditFixtures.h"

#include <csignal>
#include <thread>

#include <sys/ptrace.h>
#include <sys/wait.h>
#include <unistd.h>

namespace korvane::testing::audit {
namespace {

using ::testing::AnyOf;
using ::testing::Each;
using ::testing::ElementsAre;
using ::testing::StartsWith;

pid_t startProcess(auto work) {
    const pid_t child = fork();
    if (child == 0) {
        work();
        _exit(0);
    }
    if (child < 0) {
        throw std::runtime_error("Could not fork");
    }
    return child;
}

int waitFor(pid_t child) {
    int status = 0;
    waitpid(child, &status, 0);
    return status;
}

enum class Ending { killed, finished, untraceable };

/// Runs `work` in a process that is killed at its `stops`th entry to or return from a system call.
Ending runAndKill(int stops, auto work) {
    const pid_t child = startProcess([&] {
        if (ptrace(PTRACE_TRACEME, 0, nullptr, nullptr) == 0) {
            raise(SIGSTOP);
            work();
        }
    });
    if (!WIFSTOPPED(waitFor(child))) {
        return Ending::untraceable;
    }
    for (int stop = 0; stop < stops; ++stop) {
        ptrace(PTRACE_SYSCALL, child, nullptr, nullptr);
        if (!WIFSTOPPED(waitFor(child))) {
            return Ending::finished;
        }
    }
    kill(child, SIGKILL);
    waitFor(child);
    return Ending::killed;
}

TEST(SharedAuditLog, ProcessesAndThreadsLoseNoEntry) {
    const Log log;
    const auto writeFromTwoThreads = [&] {
        const auto write = [&] {
            for (int round = 0; round < 10; ++round) {
                log.store.append(entryAt(round));
                log.store.loadEntries();
            }
        };
        const std::jthread other(write);
        write();
    };
    const pid_t first = startProcess(writeFromTwoThreads);
    const pid_t second = startProcess(writeFromTwoThreads);
    EXPECT_EQ(waitFor(first), 0);
    EXPECT_EQ(waitFor(second), 0);
    EXPECT_EQ(CleanupAuditChainReport::verify(log.entries()), intact(40));
}

TEST(SharedAuditLog, AWriterKilledAtAnyMomentLeavesTheOldLogOrTheNew) {
    const Log log;
    const auto entry = entryAt(2);
    for (const std::string& old : {Json(chainOf(1)).dump(), Json::array({Json(entryAt(1)), 42}).dump()}) {
        log.write(old);
        log.store.append(entry);
        const std::string updated = log.bytes();
        const bool isDamaged = !log.otherNames().empty();

        Ending ending = Ending::killed;
        for (int stops = 0; ending == Ending::killed; ++stops) {
            SCOPED_TRACE(stops);
            log.home.remove("data");
            log.write(old);
            ending = runAndKill(stops, [&] { log.store.append(entry); });
            if (ending == Ending::untraceable) {
                GTEST_SKIP() << "The kernel lets this process trace no child";
            }
            ASSERT_THAT(log.bytes(), AnyOf(old, updated));
            ASSERT_TRUE(ending == Ending::killed || log.bytes() == updated);

            // The next writer gets the lock, and clears up.
            ASSERT_FALSE(log.store.append(entryAt(3)).saveError);
            ASSERT_THAT(timesOf(log.entries()), AnyOf(ElementsAre(3, 1), ElementsAre(3, 2, 1)));
            ASSERT_THAT(log.otherNames(), Each(StartsWith("log.undecodable-")));
            ASSERT_EQ(std::ranges::count(log.otherContents(), old) > 0, isDamaged);
        }
    }
}

} // namespace
} // namespace korvane::testing::audit

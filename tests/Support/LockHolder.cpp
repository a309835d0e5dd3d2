#include "Support/LockHolder.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/wait.h>
#include <unistd.h>

namespace korvane::testing {

LockHolder::LockHolder(const FileURL& folder) {
    int ready[2] = {-1, -1};
    EXPECT_EQ(pipe2(ready, O_CLOEXEC), 0);
    EXPECT_EQ(pipe2(release_, O_CLOEXEC), 0);
    pid_ = fork();
    if (pid_ == 0) {
        // Only calls that are safe after a fork in a program with threads.
        close(release_[1]);
        const int descriptor = open(folder.path().c_str(), O_RDONLY | O_DIRECTORY);
        char byte = descriptor >= 0 && flock(descriptor, LOCK_EX) == 0 ? 1 : 0;
        [[maybe_unused]] const auto written = write(ready[1], &byte, 1);
        // Until the other end closes.
        [[maybe_unused]] const auto read = ::read(release_[0], &byte, 1);
        _exit(0);
    }
    close(ready[1]);
    char byte = 0;
    EXPECT_EQ(read(ready[0], &byte, 1), 1);
    EXPECT_EQ(byte, 1) << "the lock could not be taken: " << folder.path();
    close(ready[0]);
}

LockHolder::~LockHolder() {
    close(release_[1]);
    close(release_[0]);
    if (pid_ > 0) {
        waitpid(pid_, nullptr, 0);
    }
}

} // namespace korvane::testing

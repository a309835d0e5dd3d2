#include "Host/FileError.h"
#include "Host/LockedFile.h"
#include "Support/LockHolder.h"
#include "Support/Programs.h"
#include "Support/TemporaryHome.h"

#include <gmock/gmock.h>

#include <future>
#include <thread>

namespace korvane::testing {
namespace {

using ::testing::ElementsAre;

TEST(LockedFile, HoldsItsLockAcrossAReplacement) {
    const TemporaryHome home;
    const auto isFree = [&] { return runProgram({"flock", "-n", home.url().path(), "true"}).exitCode == 0; };
    {
        const LockedFile file(home.url("log"));
        file.replace("new");
        EXPECT_FALSE(isFree());
    }
    EXPECT_TRUE(isFree());
    EXPECT_THROW(LockedFile(home.url("missing/log")), FileError);
}

TEST(LockedFile, SetsAFileOrAFolderAsideButNeverOntoAnything) {
    for (const std::string inside : {"", "/child"}) {
        const TemporaryHome home;
        home.write("log" + inside, "old");
        home.link("dangling", home.url("nowhere"));
        home.folder("empty");
        const LockedFile file(home.url("log"));

        EXPECT_THROW(file.replace("new", "dangling"), FileError);
        EXPECT_THROW(file.replace("new", "empty"), FileError);
        EXPECT_EQ(home.read("log" + inside), "old");
        EXPECT_THAT(home.names(""), ElementsAre("dangling", "empty", "log"));

        file.replace("new", "kept");
        EXPECT_EQ(home.read("log"), "new");
        EXPECT_EQ(home.read("kept" + inside), "old");
    }
}

TEST(LockedFile, ClearsALeftoverWithoutWritingThroughIt) {
    const TemporaryHome home;
    home.link(".log.tmp", home.write("other", "untouched"));
    LockedFile(home.url("log")).replace("new");
    EXPECT_THAT(home.names(""), ElementsAre("log", "other"));
    EXPECT_EQ(home.read("other"), "untouched");
}

// Another process may hold the lock as long as it likes; a wait with a deadline ends there.
TEST(LockedFile, AWaitForAnotherProcessEndsAtItsDeadline) {
    using namespace std::chrono_literals;
    const TemporaryHome home;
    auto deadline = std::make_shared<LockDeadline>();
    {
        const LockHolder holder(home.url());
        auto waiting = std::async(std::launch::async, [&] {
            try {
                LockedFile file(home.url("log"), deadline);
                return false;
            } catch (const FileError& error) {
                return error.is(std::errc::timed_out);
            }
        });
        EXPECT_EQ(waiting.wait_for(300ms), std::future_status::timeout);
        const auto asked = std::chrono::steady_clock::now();
        deadline->endIn(200ms);
        // A later end does not put it off.
        deadline->endIn(10s);
        ASSERT_EQ(waiting.wait_for(5s), std::future_status::ready);
        EXPECT_TRUE(waiting.get());
        EXPECT_GE(std::chrono::steady_clock::now() - asked, 200ms);
        EXPECT_THROW(LockedFile(home.url("log"), deadline), FileError);
    }
    // A lock let go before the deadline is taken.
    deadline = std::make_shared<LockDeadline>();
    deadline->endIn(5s);
    std::optional<LockHolder> holder(std::in_place, home.url());
    auto taking = std::async(std::launch::async, [&] { LockedFile file(home.url("log"), deadline); });
    std::this_thread::sleep_for(100ms);
    holder.reset();
    EXPECT_NO_THROW(taking.get());
}

} // namespace
} // namespace korvane::testing

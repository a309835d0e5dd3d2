#include "Host/FileError.h"
#include "Host/LockedFile.h"
#include "Support/Programs.h"
#include "Support/TemporaryHome.h"

#include <gmock/gmock.h>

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

} // namespace
} // namespace korvane::testing

#include "CleanerCore/Safety/FileResourceIdentity.h"
#include "Host/FileManager.h"
#include "Host/JsonCoding.h"
#include "Support/TemporaryHome.h"

#include <gtest/gtest.h>

namespace korvane::testing {
namespace {

TEST(FileResourceIdentity, SurvivesARenameAndJsonButNoChange) {
    const TemporaryHome home;
    // As in a chroot, the table of mounts does not list the one that holds the file.
    home.write("proc/self/mountinfo", "");
    home.link("proc/self/root", home.url());
    const FileManager files(home.layout(), Date::now, home.url("proc"));
    const FileURL url = home.file("a");
    const auto identity = FileResourceIdentity::capture(url, files);
    ASSERT_TRUE(identity);
    EXPECT_TRUE(identity->volumeName);
    EXPECT_EQ(decode<FileResourceIdentity>(Json::parse(Json(*identity).dump())), identity);

    home.rename("a", "b");
    EXPECT_EQ(FileResourceIdentity::capture(url, files), std::nullopt);
    EXPECT_EQ(FileResourceIdentity::capture(home.url("b"), files), identity);

    // A date cannot tell these apart.
    FileStatus touched = *files.status(home.url("b"));
    touched.modified.nanoseconds ^= 1;
    EXPECT_NE(FileResourceIdentity::of(touched, files), identity);
}

TEST(FileResourceIdentity, ReadsBackEvenWhenAFileClaimsAnAbsurdTime) {
    const TemporaryHome home;
    const auto identity = FileResourceIdentity::of({.modified = {INT64_MAX}, .born = FileTime{INT64_MIN}},
                                                   FileManager(home.layout()));
    EXPECT_EQ(decode<FileResourceIdentity>(Json(identity)), identity);
}

} // namespace
} // namespace korvane::testing

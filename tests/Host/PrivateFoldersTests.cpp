#include "Host/PrivateFolders.h"
#include "Support/Privileges.h"
#include "Support/TemporaryHome.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

namespace korvane::testing {
namespace {

TEST(PrivateFolders, AFolderIsAvailableWhenItExistsOrMayBeMade) {
    const TemporaryHome home;
    home.file("file");
    chmod(home.folder("readOnly").path().c_str(), 0500);
    const UnprivilegedUser user(home);

    EXPECT_TRUE(isFolderAvailable(home.url("a/b")));
    EXPECT_TRUE(isFolderAvailable(home.url("readOnly")));
    for (const char* path : {"readOnly/a/b", "file", "file/a"}) {
        EXPECT_FALSE(isFolderAvailable(home.url(path))) << path;
    }
}

TEST(PrivateFolders, TheTemporaryFolderMustBeTheUsersAlone) {
    const TemporaryHome home;
    HomeLayout layout = home.layout();
    layout.temporaryFolder = home.url();
    const std::string name = "korvane-" + std::to_string(layout.userId);

    EXPECT_EQ(privateTemporaryFolder(layout), home.url(name));
    EXPECT_EQ(privateTemporaryFolder(layout), home.url(name)) << "made before";

    chmod(home.url(name).path().c_str(), 0770);
    EXPECT_FALSE(privateTemporaryFolder(layout)) << "open to others";

    chmod(home.url(name).path().c_str(), 0700);
    home.rename(name, "target");
    home.link(name, home.url("target"));
    EXPECT_FALSE(privateTemporaryFolder(layout)) << "a link";

    ++layout.userId;
    EXPECT_FALSE(privateTemporaryFolder(layout)) << "another user's";
}

} // namespace
} // namespace korvane::testing

#include "CleanerCore/Safety/ProtectedUserData.h"
#include "Support/TemporaryHome.h"

#include <gtest/gtest.h>

namespace korvane::testing {
namespace {

TEST(ProtectedUserData, IsRecognisedByPath) {
    const TemporaryHome home;
    home.link("Dropbox", home.folder("../disk/Sync"));
    const auto layout = HomeLayout::make(home.url(), {.dataHome = home.url("Données").path()});

    for (const char* path : {
             "Library/Containers/COM.APPLE.mail/Data",
             "Library/Group Containers/group.com.apple.notes",
             "Library/Group Containers/com.apple",
             "Library/Mobile Documents",
             "Library/Application Support/CloudDocs",
             "Library/Application Support/File Provider/x",
             "Library/FileProvider",
             "x/Library/Keychains/login",
             "Library/Caches/../Mail/V10",
             ".cache/x/Disk.img",
             "Pictures/My.photoslibrary/resources",
             "Device.Backup",
             ".ssh",
             ".gnupg/private-keys",
             "Maildir",
             "../disk/Sync/notes",
             "Données/keyrings/login",
             "Données/Korvane",
             "Données/Trash/files/x",
             ".local/share/Trash",
             "../disk/.Trash-1000/files",
             "../disk/.Trash/1000",
             ".cache/x/Vault.KDBX",
             ".cache/vm.qcow2",
         }) {
        EXPECT_TRUE(isProtectedUserDataPath(home.url(path), layout)) << path;
    }
    for (const char* path : {
             "",
             "Library/Containers",
             "Library/Containers/com.applesauce",
             "Library/Group Containers/TEAM.com.apple.x",
             "Library/Application Support",
             "Library/Mail Downloads",
             "Library/x/Mail",
             ".cache/old-disk.img",
             ".sshd",
             ".cache/.ssh",
             ".cache/Korvane",
             ".cache/evolution",
             "Données",
             ".cache/.Trash-can",
             ".cache/\xFF",
         }) {
        EXPECT_FALSE(isProtectedUserDataPath(home.url(path), layout)) << path;
    }
    EXPECT_FALSE(isProtectedUserDataPath(FileURL("/"), layout));
}

TEST(ProtectedUserDataTracker, FollowsAWalkUpAndDown) {
    const TemporaryHome home;
    const auto layout = home.layout();
    ProtectedUserDataTracker tracker(home.url(".local"), layout);
    const std::tuple<const char*, std::size_t, bool> steps[] = {
        {"share", 1, false},   {"keyrings", 2, true}, {"login", 3, true},
        {"Library", 2, false}, {"Mail", 3, true},     {"Caches", 3, false},
        {"Mail", 4, false},    {"state", 1, false},   {"keyrings", 2, false},
    };
    for (const auto& [name, depth, isProtected] : steps) {
        EXPECT_EQ(tracker.isProtected(name, depth), isProtected) << name << " at " << depth;
    }
}

} // namespace
} // namespace korvane::testing

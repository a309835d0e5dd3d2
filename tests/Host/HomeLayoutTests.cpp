#include "Host/FileError.h"
#include "Host/FileStatus.h"
#include "Host/Files.h"
#include "Host/HomeLayout.h"
#include "Host/Mounts.h"
#include "Support/GermanLocale.h"
#include "Support/TemporaryHome.h"

#include <gmock/gmock.h>

#include <fcntl.h>
#include <sys/sysmacros.h>

namespace korvane::testing {
namespace {

using ::testing::ElementsAre;
using enum UserFolderKind;

TEST(HomeLayout, ResolvesItsFoldersAndIgnoresRelativeVariables) {
    const TemporaryHome home;
    home.link(".cache", home.folder("large/cache"));
    const FileURL linkedHome = home.link("../linked", home.url());

    const auto layout = HomeLayout::make(
        linkedHome, {.configHome = "relative", .dataHome = linkedHome.appending("data").path()});
    EXPECT_EQ(layout.home, home.url());
    EXPECT_EQ(layout.cacheFolder, home.url("large/cache"));
    EXPECT_EQ(layout.configFolder, home.url(".config"));
    EXPECT_EQ(layout.trashFolder(), home.url("data/Trash"));
}

TEST(HomeLayout, OnlyTheRealHomeFollowsTheVariables) {
    const TemporaryHome home;
    // The real home is resolved once, so this needs a process of its own.
    const auto printDataFolders = [&] {
        setenv("HOME", home.folder("real").path().c_str(), 1);
        setenv("XDG_DATA_HOME", home.url("data").path().c_str(), 1);
        const HomeLayout& real = HomeLayout::current();
        for (const FileURL& url : {real.home, real.dataFolder, home.layout().dataFolder}) {
            std::cerr << url.relativePath(home.url()) << ';';
        }
        std::_Exit(0);
    };
    EXPECT_EXIT(printDataFolders(), ::testing::ExitedWithCode(0), "^real;data;.local/share;$");
}

TEST(HomeLayout, ReadsUserFoldersWithoutAShell) {
    const TemporaryHome home;
    home.write(".config/user-dirs.dirs", R"sh(# XDG_MUSIC_DIR="$HOME/Commented"
XDG_DOWNLOAD_DIR="$HOME/Téléchargements"
XDG_DESKTOP_DIR="$HOME/"
  XDG_DOCUMENTS_DIR = "/data/My \"$(docs)\""
XDG_VIDEOS_DIR="$HOME/Téléchargements/Vidéos"
XDG_PICTURES_DIR="$HOME/Téléchargements"
XDG_MUSIC_DIR="$HOMELESS/Music"
)sh");
    const auto layout = home.layout();
    const UserFolder downloaded{downloads, home.url("Téléchargements")};
    const UserFolder written{documents, FileURL("/data/My \"$(docs)\"")};
    const UserFolder heard{music, home.url("Music")};
    EXPECT_THAT(layout.userFolders,
                ElementsAre(downloaded, written, UserFolder{movies, home.url("Téléchargements/Vidéos")},
                            UserFolder{pictures, downloaded.url}, heard));
    EXPECT_THAT(layout.distinctUserFolders(), ElementsAre(downloaded, written, heard));
}

TEST(Mounts, NameAVolumeByItsLabelElseByItsMountPoint) {
    const TemporaryHome home;
    const FileURL device = home.file("dev/sdb1", 0);
    home.link("labels/My\\x20Disk", device);
    home.write("proc/self/mountinfo", "21 1 8:17 / /mnt/a\\040b rw shared:1 - ext4 " + device.path() +
                                          " rw\ngarbled - line\n22 1 0:5 / /mnt/c\\134 rw - tmpfs  rw\n");

    const auto mounts = readMounts(home.url("proc"));
    ASSERT_EQ(mounts.size(), 2U);
    EXPECT_EQ(mounts[0].id, 21U);
    EXPECT_EQ(mounts[0].point, FileURL("/mnt/a b"));
    EXPECT_EQ(volumeNameOf(mounts[0], home.url("labels")), "My Disk");
    EXPECT_EQ(volumeNameOf(mounts[1], home.url("labels")), "/mnt/c\\");
    EXPECT_TRUE(readMounts(home.url("missing")).empty());
}

// A chroot's table leaves out the mount that holds the root, another namespace's ids differ from the table's,
// and an old kernel gives no mount's id at all.
TEST(Mounts, NameTheVolumeOfAnItemWhoseMountTheTableLeavesOut) {
    const TemporaryHome home;
    const FileStatus item = *FileStatus::at(AT_FDCWD, home.file("item").path().c_str());
    const std::string device = std::to_string(major(item.device)) + ':' + std::to_string(minor(item.device));
    const std::string other = std::to_string(major(item.device) + 1) + ":7";
    home.link("labels/Unrelated", FileURL("/dev/null"));
    const struct {
        std::string table;
        FileURL root;
        std::uint64_t mountId;
        std::optional<std::string> name;
    } cases[] = {
        {"5 1 " + other + " / /mnt/own rw - ext4 /dev/x rw\n", home.url(), 5, "/mnt/own"},
        {"5 1 " + other + " / /mnt/other rw - ext4 /dev/x rw\n6 1 " + device +
             " / /mnt/twin rw - ext4 /dev/y rw\n",
         home.url(), 9, "/mnt/twin"},
        {"6 1 " + device + " / /mnt/twin rw - ext4 /dev/y rw\n", home.url(), 0, "/mnt/twin"},
        {"5 1 " + other + " / /proc rw - proc proc rw\n", home.url(), item.mountId, "/"},
        {"", home.url(), item.mountId, "/"},
        {"5 1 " + other + " / /proc rw - proc proc rw\n", FileURL("/proc/self/fd"), item.mountId,
         std::nullopt},
    };
    int number = 0;
    for (const auto& row : cases) {
        const std::string proc = "proc" + std::to_string(++number);
        if (!row.table.empty()) {
            home.write(proc + "/self/mountinfo", row.table);
        }
        home.link(proc + "/self/root", row.root);
        EXPECT_EQ(volumeNameOf(row.mountId, item.device, home.url(proc), home.url("labels")), row.name)
            << "case " << number;
    }
}

TEST(FileError, IsEnglishWhateverTheLocale) {
    const GermanLocale german;
    EXPECT_STREQ(FileError(EACCES, FileURL("/a\xFF")).what(), "Permission denied: /a\\xFF");
}

} // namespace
} // namespace korvane::testing

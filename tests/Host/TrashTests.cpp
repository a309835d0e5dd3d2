#include "Host/CheckedChange.h"
#include "Host/FileManager.h"
#include "Host/Text.h"
#include "Support/Privileges.h"
#include "Support/Programs.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <set>
#include <string_view>

#include <sys/stat.h>
#include <unistd.h>

namespace korvane::testing {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
using ::testing::SizeIs;
using ::testing::ThrowsMessage;

const std::string homeTrash = ".local/share/Trash";
const std::string userId = std::to_string(geteuid());

class TrashTest : public ::testing::Test {
protected:
    TrashedItem trash(const FileURL& url) const { return files.trashItem(url, *files.status(url)); }

    std::string recordOf(const TrashedItem& item) const {
        return home.read(item.url.appending("../../info/" + item.url.lastPathComponent() + ".trashinfo")
                             .relativePath(home.url()));
    }

    void expectEmpty(const std::string& trashFolder) const {
        EXPECT_THAT(home.names(trashFolder + "/files"), IsEmpty());
        EXPECT_THAT(home.names(trashFolder + "/info"), IsEmpty());
    }

    ProgramResult runInHome(std::vector<std::string> arguments, const std::string& input = {}) const {
        arguments.insert(arguments.begin(),
                         {"env", "-u", "XDG_DATA_HOME", "LC_ALL=C.UTF-8", "HOME=" + home.url().path()});
        return runProgram(arguments, input);
    }

    TemporaryHome home;
    // The clock is read after the last look at the item and before the move: the worst moment for a change.
    std::function<void()> justBeforeMove = [] {};
    FileManager files{home.layout(), [this] {
                          justBeforeMove();
                          return Date::fromUnixSeconds(1'747'468'989);
                      }};
};

TEST_F(TrashTest, WritesAStandardRecordAndBringsTheSameInodeBack) {
    setenv("TZ", "KST-9", 1);
    tzset();
    const FileURL url = home.file("c/a b%\xFF");
    const auto inode = files.status(url)->inode;

    const TrashedItem item = trash(url);
    unsetenv("TZ");
    tzset();
    EXPECT_EQ(item.url, home.url(homeTrash + "/files/a b%\xFF"));
    EXPECT_EQ(recordOf(item), "[Trash Info]\nPath=" + percentEncoded(home.url().path()) +
                                  "/c/a%20b%25%FF\nDeletionDate=2025-05-17T17:03:09\n");
    EXPECT_EQ(files.status(home.url(homeTrash))->permissions, 0700U);
    EXPECT_FALSE(files.status(url));

    files.restoreItem(item.url, url, item.status);
    EXPECT_EQ(files.status(url)->inode, inode);
    expectEmpty(homeTrash);
}

TEST_F(TrashTest, OtherToolsListAndRestoreWhatWasMoved) {
    const FileURL url = home.write("c/a b%20한", "content");
    trash(url);

    EXPECT_THAT(runInHome({"trash-list"}).output, HasSubstr(' ' + url.path() + '\n'));
    const auto restored = runInHome({"trash-restore", url.path()}, "0\n");
    ASSERT_TRUE(home.exists("c/a b%20한")) << restored.output;
    EXPECT_EQ(home.read("c/a b%20한"), "content");
    expectEmpty(homeTrash);
}

TEST_F(TrashTest, ReadsBackTheRecordsThatCanBeRead) {
    setenv("TZ", "KST-9", 1);
    tzset();
    const FileURL url = home.file("c/a b%\xFF");
    const TrashedItem item = trash(url);
    home.write(homeTrash + "/info/other.trashinfo",
               "[Trash Info]\r\nPath=%2Ftmp%2Fx\r\nDeletionDate=2024-01-02T03:04:05\r\n");
    for (const auto& [name, text] : std::vector<std::pair<std::string, std::string>>{
             {"no header", "Path=/tmp/y\nDeletionDate=2024-01-02T03:04:05\n"},
             {"no date", "[Trash Info]\nPath=/tmp/y\n"},
             {"a bad date", "[Trash Info]\nPath=/tmp/y\nDeletionDate=yesterday\n"},
             {"a bad escape", "[Trash Info]\nPath=/tmp/%zz\nDeletionDate=2024-01-02T03:04:05\n"},
             {"no path", "[Trash Info]\nDeletionDate=2024-01-02T03:04:05\n"}}) {
        home.write(homeTrash + "/info/" + name + ".trashinfo", text);
    }
    home.write(homeTrash + "/info/.trashinfo",
               "[Trash Info]\nPath=/tmp/z\nDeletionDate=2024-01-02T03:04:05\n");
    home.write(homeTrash + "/info/notes.txt",
               "[Trash Info]\nPath=/tmp/z\nDeletionDate=2024-01-02T03:04:05\n");

    auto records = files.trashRecords(item.url.parent());
    unsetenv("TZ");
    tzset();
    std::ranges::sort(records, {}, &TrashRecord::Entry::name);
    ASSERT_THAT(records, SizeIs(2));
    EXPECT_EQ(records[0].name, "a b%\xFF");
    EXPECT_EQ(records[0].original, url);
    EXPECT_EQ(records[0].deletionDate, Date::fromUnixSeconds(1'747'468'989));
    EXPECT_EQ(records[1].name, "other");
    EXPECT_EQ(records[1].original, FileURL("/tmp/x"));
    EXPECT_EQ(records[1].deletionDate, Date::fromUnixSeconds(1'704'132'245));
    EXPECT_THAT([&] { files.trashRecords(home.url("elsewhere/files")); }, ::testing::Throws<FileError>());
}

TEST_F(TrashTest, ForgetsTheRecordOfAnItemThatIsBackOnlyIfItNamesItsPlace) {
    const FileURL url = home.file("c/a");
    const TrashedItem item = trash(url);
    files.forgetRestoredItem(item.url, url);
    EXPECT_THAT(home.names(homeTrash + "/info"), ElementsAre("a.trashinfo"));

    home.rename(item.url.relativePath(home.url()), "c/a");
    files.forgetRestoredItem(item.url, home.url("c/b"));
    EXPECT_THAT(home.names(homeTrash + "/info"), ElementsAre("a.trashinfo"));
    files.forgetRestoredItem(item.url, url);
    expectEmpty(homeTrash);
}

TEST_F(TrashTest, GivesEveryItemANameOfItsOwn) {
    std::string longKorean;
    while (longKorean.size() < 255) {
        longKorean += "한";
    }
    home.write(homeTrash + "/files/unrecorded", "older item");
    home.write(homeTrash + "/info/stale.trashinfo", "older record");

    std::vector<std::pair<std::string, TrashedItem>> moved;
    for (const std::string& name :
         std::vector<std::string>{"same.txt", "unrecorded", "stale", std::string(255, 'n'), longKorean,
                                  "a." + std::string(253, 'e')}) {
        for (const std::string& path : {"first/" + name, "second/" + name}) {
            moved.emplace_back(path, trash(home.write(path, path)));
        }
    }
    for (const auto& [path, item] : moved) {
        EXPECT_TRUE(isValidUtf8(item.url.path()));
        EXPECT_THAT(recordOf(item), HasSubstr(percentEncoded(path) + '\n'));
        files.restoreItem(item.url, home.url(path), item.status);
        EXPECT_EQ(home.read(path), path);
    }
    EXPECT_EQ(home.read(homeTrash + "/files/unrecorded"), "older item");
    EXPECT_EQ(home.read(homeTrash + "/info/stale.trashinfo"), "older record");
    EXPECT_THAT(home.names(homeTrash + "/info"), SizeIs(1));
}

TEST_F(TrashTest, AnotherVolumeUsesATrashOfItsOwnIfItIsSafe) {
    const auto folder = [&](const std::string& path, mode_t mode) {
        ASSERT_EQ(chmod(home.folder(path).path().c_str(), mode), 0);
    };
    const std::string shared = "v/.Trash/" + userId;
    const std::string personal = "v/.Trash-" + userId;
    const auto giveAway = [&](const std::string& path) {
        folder(path, 0700);
        ASSERT_EQ(chown(home.url(path).path().c_str(), geteuid() + 1, 0), 0);
    };
    folder("sticky", 01777);
    folder("private", 0700);

    const std::tuple<const char*, std::function<void()>, std::string> cases[] = {
        {"nothing yet", [] {}, personal},
        {"shared", [&] { folder("v/.Trash", 01777); }, shared},
        {"shared, not sticky", [&] { folder("v/.Trash", 0777); }, personal},
        {"shared, a link", [&] { home.link("v/.Trash", home.url("sticky")); }, personal},
        {"shared, our name taken", [&] { giveAway(shared), folder("v/.Trash", 01777); }, personal},
        {"personal, a link", [&] { home.link(personal, home.url("private")); }, ""},
        {"personal, another user's", [&] { giveAway(personal); }, ""},
        {"personal, open to others", [&] { folder(personal, 0777); }, ""},
        {"personal, files a link",
         [&] { folder(personal, 0700), home.link(personal + "/files", home.folder("v/x")); }, ""},
    };
    // Only root gives a folder to another user: the namespace of an ordinary user holds no other.
    const std::set<std::string_view> givenAway{"shared, our name taken", "personal, another user's"};
    for (const auto& [name, prepare, expected] : cases) {
        if (geteuid() != 0 && givenAway.contains(name)) {
            continue;
        }
        SCOPED_TRACE(name);
        PrivateMounts mounts;
        if (!mounts.isAvailable()) {
            return runInAMountNamespace();
        }
        mounts.tmpfs(home.folder("v"));
        prepare();
        const FileURL url = home.file("v/c/a b");
        if (expected.empty()) {
            EXPECT_THAT(
                [&] { trash(url); },
                ThrowsMessage<FileError>("No usable Trash on the volume of this item: " + url.text()));
            EXPECT_THAT(files.trashRoots(url.parent()), IsEmpty());
        } else {
            const TrashedItem item = trash(url);
            EXPECT_EQ(item.url, home.url(expected + "/files/a b"));
            EXPECT_THAT(recordOf(item), HasSubstr("\nPath=c/a%20b\n"));
            const auto records = files.trashRecords(item.url.parent());
            ASSERT_THAT(records, SizeIs(1));
            EXPECT_EQ(records[0].original, url);
            EXPECT_THAT(files.trashRoots(url.parent()), ElementsAre(item.url.parent()));
            files.restoreItem(item.url, url, item.status);
            expectEmpty(expected);
        }
        EXPECT_TRUE(home.exists("v/c/a b"));
        EXPECT_FALSE(home.exists(homeTrash));
    }
}

TEST_F(TrashTest, ABindMountOfTheHomesDiskIsAnotherVolume) {
    PrivateMounts mounts;
    if (!mounts.isAvailable()) {
        return runInAMountNamespace();
    }
    mounts.bind(home.folder("source"), home.folder("v"));
    EXPECT_EQ(trash(home.file("v/c/a")).url, home.url("v/.Trash-" + userId + "/files/a"));
}

TEST_F(TrashTest, AFullVolumeLeavesTheItemAndNoRecord) {
    PrivateMounts mounts;
    if (!mounts.isAvailable()) {
        return runInAMountNamespace();
    }
    mounts.tmpfs(home.folder("v"), "size=64k");
    const FileURL url = home.file("v/c/a", 65536);
    EXPECT_THAT([&] { trash(url); }, ThrowsMessage<FileError>(HasSubstr("No space left on device")));
    EXPECT_TRUE(home.exists("v/c/a"));
    expectEmpty("v/.Trash-" + userId);
}

TEST_F(TrashTest, AnItemSwappedInAtTheLastMomentIsMovedBack) {
    const FileURL url = home.write("c/a", "cache");
    home.write("letter", "precious");
    justBeforeMove = [&] { home.rename("letter", "c/a"); };

    EXPECT_THROW(trash(url), ItemChangedError);
    EXPECT_EQ(home.read("c/a"), "precious");
    expectEmpty(homeTrash);
}

TEST_F(TrashTest, AParentSwappedAtTheLastMomentDoesNotRedirectTheMove) {
    const FileURL url = home.write("c/a", "cache");
    home.write("Documents/a", "precious");
    justBeforeMove = [&] {
        home.rename("c", "aside");
        home.link("c", home.url("Documents"));
    };

    trash(url);
    EXPECT_EQ(home.read("Documents/a"), "precious");
    EXPECT_EQ(home.read(homeTrash + "/files/a"), "cache");
}

TEST(CheckedChange, NeitherWayOfRenamingReplacesAnything) {
    for (const auto rename : {renameWithoutReplacing, renameOntoReservedName}) {
        const TemporaryHome home;
        home.write("file", "moved");
        home.write("folder/inner", "moved");
        home.write("taken/file", "kept");
        home.folder("taken/empty");
        home.link("taken/dangling", home.url("nowhere"));
        const Directory from = Directory::open(home.url());
        const Directory to = from.openChild("taken");

        for (const char* source : {"file", "folder"}) {
            for (const char* target : {"file", "empty", "dangling"}) {
                EXPECT_THAT(
                    [&] {
                        rename({from, source}, {to, target});
                    },
                    ThrowsMessage<FileError>("File exists: " + to.url().appending(target).text()));
            }
            rename({from, source}, {to, std::string("new-") + source});
        }
        EXPECT_THAT(home.names(""), ElementsAre("taken"));
        EXPECT_EQ(home.read("taken/file"), "kept");
        EXPECT_EQ(home.read("taken/new-file") + home.read("taken/new-folder/inner"), "movedmoved");
    }
}

// Over a network a rename can report a failure after it happened; the user's empty item then holds the
// reserved name, and only the stand-in may be removed.
TEST(CheckedChange, ARenameOntoAReservedNameRemovesOnlyItsOwnStandIn) {
    static bool happens = false;
    const RenameCall failing = [](int fromFolder, const char* fromName, int toFolder, const char* toName) {
        if (happens) {
            renameat(fromFolder, fromName, toFolder, toName);
        }
        errno = EIO;
        return -1;
    };
    for (const bool didHappen : {false, true}) {
        SCOPED_TRACE(didHappen ? "the rename happened" : "the rename did not happen");
        happens = didHappen;
        const TemporaryHome home;
        home.write("empty", "");
        home.folder("folder");
        const Directory from = Directory::open(home.url());
        const Directory to = from.openChild(home.folder("trash").lastPathComponent());
        for (const char* name : {"empty", "folder"}) {
            if (didHappen) {
                renameOntoReservedName({from, name}, {to, name}, failing);
            } else {
                EXPECT_THROW(renameOntoReservedName({from, name}, {to, name}, failing), FileError);
            }
        }
        using Names = std::vector<std::string>;
        EXPECT_EQ(home.names(""), (didHappen ? Names{"trash"} : Names{"empty", "folder", "trash"}));
        EXPECT_EQ(home.names("trash"), (didHappen ? Names{"empty", "folder"} : Names{}));
    }
}

// A mount that appears below a folder after its last check would go along into the Trash, and emptying the
// Trash would erase what it holds.
TEST_F(TrashTest, AFolderThatAMountEnteredAtTheLastMomentIsMovedBack) {
    PrivateMounts mounts;
    if (!mounts.isAvailable()) {
        return runInAMountNamespace();
    }
    const FileURL url = home.write("c/a/b/file", "cache").parent().parent();
    const FileURL precious = home.write("Documents/precious", "precious");
    justBeforeMove = [&] { mounts.bind(precious.parent(), home.url("c/a/b")); };

    EXPECT_THROW(trash(url), ItemChangedError);
    EXPECT_EQ(home.read("c/a/b/precious"), "precious");
    expectEmpty(homeTrash);
}

TEST(CheckedChange, RemovalFollowsNoLinkAndStopsAtAMount) {
    const TemporaryHome home;
    const FileManager files(home.layout());
    const FileURL precious = home.file("Documents/precious");
    const FileURL tree = home.deepFolder("c/tree", 5000);
    home.link("c/tree/link", precious.parent());
    files.removeItem(tree, *files.status(tree));
    EXPECT_THAT(home.names("c"), IsEmpty());
    EXPECT_TRUE(files.status(precious));

    PrivateMounts mounts;
    if (!mounts.isAvailable()) {
        return runInAMountNamespace();
    }
    mounts.bind(precious.parent(), home.folder("c/tree/mount"));
    EXPECT_THROW(files.removeItem(tree, *files.status(tree)), FileError);
    EXPECT_THROW(files.removeItem(tree.appending("mount"), *files.status(precious.parent())),
                 ItemChangedError);
    EXPECT_TRUE(files.status(precious));
}

} // namespace
} // namespace korvane::testing

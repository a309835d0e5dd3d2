#include "CleanerCore/Cleanup/TrashRestoreService.h"
#include "CleanupFixture.h"
#include "Host/JsonCoding.h"
#include "Support/Privileges.h"

#include <gmock/gmock.h>

#include <sys/stat.h>

namespace korvane::testing {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::Not;
using ::testing::SizeIs;

/// After "c/sub/item" and "other/fine" were moved to the Trash.
struct Cleaned : CleanupFixture {
    explicit Cleaned(const std::function<void(const TemporaryHome&)>& prepare = [](const auto&) {}) {
        prepare(home);
        const FileURL item = home.write("c/sub/item", "cache");
        home.file("other/fine");
        scan();
        candidates[0] = CleanupCandidate::make({.url = item});
        items = clean().cleanedItems;
    }

    RestoreResult restore(std::optional<std::vector<FileURL>> trashRoots = std::nullopt) const {
        return TrashRestoreService(files, std::move(trashRoots))
            .restore(items, locations, policy, stop.get_token());
    }

    std::vector<CleanedItem> items;
};

const std::string trashed = ".local/share/Trash/files/item";
const std::string record = ".local/share/Trash/info/item.trashinfo";

TEST(TrashRestoreService, PutsItemsBackWhateverTheirRecordsSay) {
    const Cleaned f;
    f.home.write(record, "[Trash Info]\nPath=" + f.home.url("elsewhere").path() + '\n');

    const RestoreResult result = f.restore();
    EXPECT_EQ(result, (RestoreResult{
                          {{f.items[0], f.home.url("c/sub/item")}, {f.items[1], f.home.url("other/fine")}}}));
    EXPECT_EQ(f.home.read("c/sub/item"), "cache");
    EXPECT_THAT(f.home.names(Cleaned::trashedFiles), IsEmpty());
    EXPECT_THAT(f.home.names(Cleaned::trashedFiles + "/../info"), IsEmpty());
    EXPECT_EQ(decode<RestoreResult>(Json::parse(Json(result).dump())), result);
}

TEST(TrashRestoreService, PutsItemsBackWhoseRecordsWereEmptiedAway) {
    const Cleaned f;
    f.home.remove(".local/share/Trash/info");
    EXPECT_THAT(f.restore().restoredItems, SizeIs(2));
    EXPECT_EQ(f.home.read("c/sub/item"), "cache");
}

TEST(TrashRestoreService, FindsTheTrashOfASecondVolume) {
    std::optional<Cleaned> f;
    PrivateMounts mounts;
    if (!mounts.isAvailable()) {
        return runInAMountNamespace();
    }
    f.emplace([&](const TemporaryHome& home) { mounts.tmpfs(home.url("c")); });
    ASSERT_TRUE(f->items[0].destinationURL->isInside(f->home.url("c")));

    EXPECT_THAT(f->restore().restoredItems, SizeIs(2));
    EXPECT_EQ(f->home.read("c/sub/item"), "cache");
}

TEST(TrashRestoreService, RefusesOnlyTheItemThatCannotGoBackSafely) {
    using F = Cleaned;
    const std::string place = "c/sub/item";
    const std::string missing = "Could not restore because the trashed item is missing: ";
    const std::string exists = "Could not restore because an item already exists at: ";
    const std::string changed = "Could not restore because the trashed item changed: ";
    const std::string outside = "Path is outside the active scan scope: ";
    const std::string isLink = "Refusing to clean symbolic link: ";
    const auto relocate = [](const std::string& path) {
        return [path](F& f) {
            f.items[0].restoreSourceRootURL = f.home.folder(path + "/..");
            f.items[0].destinationURL = f.home.url(path);
            f.home.folder(path + "/../../info");
            f.home.rename(trashed, path);
        };
    };
    const std::string nested = F::trashedFiles + "/folder/item";

    const std::tuple<const char*, std::function<void(F&)>, std::string, std::string> cases[] = {
        {"a file is there", [&](F& f) { f.home.write(place, "new"); }, exists, place},
        {"an empty folder is there", [&](F& f) { f.home.folder(place); }, exists, place},
        {"a dangling link is there", [&](F& f) { f.home.link(place, f.home.url("nowhere")); }, exists, place},
        {"deleted for good", [](F& f) { f.items[0].destinationURL.reset(); }, missing, place},
        {"emptied from the Trash", [](F& f) { f.home.remove(trashed); }, missing, trashed},
        {"changed in the Trash", [](F& f) { f.home.write(trashed, "other"); }, changed, trashed},
        {"changed at the last moment",
         [](F& f) { f.atLastMoment("c/sub/item", [&] { f.home.write(trashed, "other"); }); }, changed,
         trashed},
        {"a link in the Trash",
         [](F& f) { f.home.remove(trashed), f.home.link(trashed, f.home.url("nowhere")); }, isLink, trashed},
        {"no identity", [](F& f) { f.items[0].restoreSourceIdentity.reset(); },
         "Could not restore because the trashed item identity is unavailable: ", trashed},
        {"in a folder that only the record calls a Trash", relocate("fake/files/item"), outside,
         "fake/files/item"},
        {"below a trashed folder", relocate(nested), outside, nested},
        {"bound for a protected place", [](F& f) { f.items[0].candidate.url = f.home.url("c/disk.img"); },
         outside, "c/disk.img"},
        {"its root was made again", [](F& f) { f.home.remove("c"), f.home.folder("c/sub"); }, outside, place},
        {"its folder is gone", [](F& f) { f.home.remove("c/sub"); },
         "Could not verify file attributes safely: ", "c/sub"},
        {"its folder is a link",
         [](F& f) { f.home.rename("c/sub", "c/real"), f.home.link("c/sub", f.home.url("c/real")); }, isLink,
         "c/sub"},
    };
    for (const auto& [name, afterCleanup, message, path] : cases) {
        SCOPED_TRACE(name);
        F f;
        f.home.awaitNextTick();
        afterCleanup(f);
        const auto occupant = f.files.status(f.home.url(place));
        const bool wasInTrash = f.home.exists(trashed);

        const RestoreResult result = f.restore();
        EXPECT_THAT(result.failedItems, ElementsAre(::testing::Field(&FailedRestoreItem::reason,
                                                                     message + f.home.url(path).text())));
        EXPECT_EQ(f.files.status(f.home.url(place)), occupant);
        EXPECT_EQ(f.home.exists(trashed), wasInTrash);
        EXPECT_TRUE(f.home.exists(record));
        EXPECT_TRUE(f.home.exists("other/fine"));
    }
}

TEST(TrashRestoreService, AFolderThatRefusesIsNamedInPlaceOfTheItem) {
    for (const std::string& refusing : {Cleaned::trashedFiles, std::string("c/sub")}) {
        SCOPED_TRACE(refusing);
        Cleaned f;
        const UnprivilegedUser user(f.home);
        ASSERT_EQ(chmod(f.home.url(refusing).path().c_str(), 0500), 0);

        const RestoreResult result = f.restore();
        ASSERT_THAT(result.failedItems, Not(IsEmpty()));
        EXPECT_EQ(result.failedItems[0].reason, "Permission denied: " + f.home.url(refusing).text());
        EXPECT_TRUE(f.home.exists(trashed));
        EXPECT_TRUE(f.home.exists(record));
        ASSERT_EQ(chmod(f.home.url(refusing).path().c_str(), 0700), 0);
    }
}

TEST(TrashRestoreService, KeepsToTheTrashFoldersThatItIsGiven) {
    const Cleaned f;
    EXPECT_THAT(f.restore(std::vector<FileURL>()).failedItems, SizeIs(2));
    EXPECT_THAT(f.restore(std::vector{f.home.url(Cleaned::trashedFiles)}).restoredItems, SizeIs(2));
}

TEST(TrashRestoreService, CancellingFinishesTheItemInHandAndTouchesNoOther) {
    Cleaned f;
    f.atLastMoment("c/sub/item", [&] { f.stop.request_stop(); });
    EXPECT_EQ(f.restore(), (RestoreResult{{{f.items[0], f.home.url("c/sub/item")}}, {}, true}));
    EXPECT_THAT(f.home.names(Cleaned::trashedFiles), ElementsAre("fine"));
}

} // namespace
} // namespace korvane::testing

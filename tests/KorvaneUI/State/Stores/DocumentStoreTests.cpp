#include "KorvaneUI/State/Stores/CleanupIgnoreStore.h"
#include "KorvaneUI/State/Stores/CustomScanFolderStore.h"
#include "KorvaneUI/State/Stores/HomeAccessBookmarkStore.h"
#include "StoreFixture.h"

#include <QSignalSpy>

namespace korvane::testing {

using ::testing::StartsWith;

// What the tests need to know of each store. `add` stores one value, and `clear` takes it away.
struct IgnoreList {
    static constexpr const char* key = "korvane.cleanupIgnoreItems.v1";
    static constexpr const char* loadFailure =
        "Could not load ignored cleanup items. The saved ignore list was backed up and reset: ";
    static constexpr const char* saveFailure = "Could not save ignored cleanup items: ";
    static constexpr auto changed = &CleanupIgnoreStore::itemsChanged;
    static constexpr bool keepsBackup = true;

    static auto open(UserDefaults& defaults, const FileManager&) { return CleanupIgnoreStore(defaults); }
    static bool add(auto& store, const FileURL& url) {
        return store.ignore(CleanupCandidate::make({.url = url}));
    }
    static bool clear(auto& store) { return store.removeAll(); }
    static bool isEmpty(const auto& store) { return store.items().empty(); }
};

struct CustomFolders {
    static constexpr const char* key = "korvane.customScanFolders.v1";
    static constexpr const char* loadFailure =
        "Could not load custom scan folders. The saved folder list was backed up and reset: ";
    static constexpr const char* saveFailure = "Could not save custom scan folders: ";
    static constexpr auto changed = &CustomScanFolderStore::foldersChanged;
    static constexpr bool keepsBackup = false;

    static auto open(UserDefaults& defaults, const FileManager& files) {
        return CustomScanFolderStore(defaults, files);
    }
    static bool add(auto& store, const FileURL& url) { return store.addFolder(url.appending("build")); }
    static bool clear(auto& store) { return store.removeFolder(store.folders().at(0).id); }
    static bool isEmpty(const auto& store) { return store.folders().empty(); }
};

struct HomeGrant {
    static constexpr const char* key = "korvane.homeAccessBookmark.v1";
    static constexpr const char* loadFailure =
        "Could not read the saved home folder access record. It was backed up and reset: ";
    static constexpr const char* saveFailure = "Could not save home folder access bookmark: ";
    static constexpr auto changed = &HomeAccessBookmarkStore::bookmarkChanged;
    static constexpr bool keepsBackup = false;

    static auto open(UserDefaults& defaults, const FileManager& files) {
        return HomeAccessBookmarkStore(defaults, files);
    }
    static bool add(auto& store, const FileURL& url) { return store.grantAccess(url); }
    static bool clear(auto& store) { return store.clearBookmark(); }
    static bool isEmpty(const auto& store) { return store.accessState() == HomeAccessState::missing; }
};

template <class Kind>
class DocumentStores : public StoreFixture {
protected:
    DocumentStores() { home.folder("build"); }

    auto open() { return Kind::open(defaults(), fileManager); }
    bool add(auto& store) { return Kind::add(store, home.url()); }

    // As the file has them.
    std::optional<std::string> document() const { return stored(Kind::key); }
    std::optional<std::string> backup() const { return stored(backupKey); }

    const std::string backupKey = std::string(Kind::key) + ".malformedBackup";

private:
    std::optional<std::string> stored(std::string_view key) const {
        return UserDefaults(home.url("settings/Korvane.conf")).string(key);
    }
};

using Kinds = ::testing::Types<IgnoreList, CustomFolders, HomeGrant>;
TYPED_TEST_SUITE(DocumentStores, Kinds);

TYPED_TEST(DocumentStores, BackUpAndResetWhatTheyCannotRead) {
    for (const std::string text : {"{", "", "[{}]", "null", "[1e999]", "\"\xFF\""}) {
        SCOPED_TRACE(text);
        this->defaults().set(TypeParam::key, text);
        auto store = this->open();
        EXPECT_TRUE(TypeParam::isEmpty(store));
        EXPECT_THAT(this->messageOf(store), StartsWith(TypeParam::loadFailure));
        EXPECT_EQ(this->document(), std::nullopt);
        EXPECT_EQ(this->backup(), text);

        EXPECT_TRUE(this->add(store));
        EXPECT_EQ(store.lastErrorMessage(), std::nullopt);
        EXPECT_EQ(this->backup().has_value(), TypeParam::keepsBackup);
    }
}

TYPED_TEST(DocumentStores, KeepTheOldValueAndSayWhyWhenAWriteFails) {
    auto store = this->open();
    const QSignalSpy changes(&store, TypeParam::changed);
    const QSignalSpy messages(&store, &SettingsStore::lastErrorMessageChanged);

    this->blockWrites();
    EXPECT_FALSE(this->add(store));
    EXPECT_FALSE(this->add(store));
    EXPECT_TRUE(TypeParam::isEmpty(store));
    EXPECT_THAT(this->messageOf(store), StartsWith(TypeParam::saveFailure));
    EXPECT_EQ(messages.count(), 2);

    this->allowWrites();
    EXPECT_TRUE(this->add(store));
    EXPECT_EQ(store.lastErrorMessage(), std::nullopt);
    EXPECT_EQ(messages.count(), 3);

    this->blockWrites();
    EXPECT_FALSE(TypeParam::clear(store));
    EXPECT_FALSE(TypeParam::isEmpty(store));
    EXPECT_THAT(this->messageOf(store), StartsWith(TypeParam::saveFailure));
    EXPECT_EQ(changes.count(), 1);

    this->allowWrites();
    EXPECT_TRUE(TypeParam::clear(store));
    EXPECT_TRUE(TypeParam::isEmpty(TypeParam::open(this->restart(), this->fileManager)));
}

TYPED_TEST(DocumentStores, MakeUpForAFailedBackupWithTheNextSave) {
    this->defaults().set(TypeParam::key, "{");
    this->blockWrites();
    auto store = this->open();
    EXPECT_THAT(this->messageOf(store), StartsWith("Could not load or back up saved settings."));
    EXPECT_FALSE(this->add(store));

    this->allowWrites();
    EXPECT_EQ(this->document(), "{");
    EXPECT_TRUE(this->add(store));
    EXPECT_EQ(this->backup(), "{");
    EXPECT_THAT(this->messageOf(store), StartsWith(TypeParam::loadFailure));
}

TYPED_TEST(DocumentStores, RestoreOrDropABackupThatIsLeftOver) {
    {
        auto store = this->open();
        ASSERT_TRUE(this->add(store));
    }
    const auto readable = this->document();
    const std::optional<std::string> none;
    const struct {
        std::optional<std::string> document, backup, documentAfterwards;
    } cases[] = {{readable, "{", readable}, {none, readable, readable}, {none, "{", none}};

    for (const auto& [document, backup, documentAfterwards] : cases) {
        this->defaults().apply({{TypeParam::key, document}, {this->backupKey, backup}});
        const auto store = this->open();
        EXPECT_EQ(store.lastErrorMessage(), std::nullopt);
        EXPECT_EQ(this->document(), TypeParam::keepsBackup ? document : documentAfterwards);
        EXPECT_EQ(this->backup(), TypeParam::keepsBackup ? backup : none);
        EXPECT_EQ(TypeParam::isEmpty(store), !this->document());
    }
}

} // namespace korvane::testing

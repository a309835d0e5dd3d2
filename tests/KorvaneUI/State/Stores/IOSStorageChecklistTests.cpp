#include "KorvaneUI/State/Stores/IOSStorageChecklistStore.h"
#include "StoreFixture.h"

namespace korvane::testing {
namespace {

using enum IOSStorageChecklistStatus;
using enum IOSStorageChecklistStepID;
using ChecklistStore = StoreFixture;

constexpr const char* key = "korvane.iosStorageChecklist.statuses.v1";

TEST(IOSStorageChecklist, ListsEveryStepWithItsStatusInEitherLanguage) {
    const auto english = IOSStorageChecklistStep::allSteps({{photosReview, done}}, AppLanguage::english);
    ASSERT_EQ(english.size(), 7);
    for (std::size_t index = 0; index < english.size(); ++index) {
        EXPECT_EQ(english[index].id, allCases<IOSStorageChecklistStepID>()[index]);
        EXPECT_EQ(english[index].status, index == 2 ? done : notStarted);
    }
    EXPECT_EQ(english[2].title, "Photos review");
    EXPECT_EQ(IOSStorageChecklistStep::step(photosReview, done, AppLanguage::korean).title, "사진 검토");
    EXPECT_EQ(iosChecklistProgress(3, 7, AppLanguage::english), "3 of 7 reviewed");
    EXPECT_EQ(iosChecklistProgress(3, 7, AppLanguage::korean), "7개 중 3개 검토됨");
}

TEST_F(ChecklistStore, StoresOnlyTheStepsThatWereStarted) {
    IOSStorageChecklistStore store(defaults());
    store.setStatus(done, photosReview);
    store.setStatus(reviewed, safariWebsiteData);
    EXPECT_EQ(defaults().string(key),
              R"({"statuses":{"photosReview":"done","safariWebsiteData":"reviewed"}})");

    blockWrites();
    EXPECT_THROW(store.reset(), FileError);
    EXPECT_EQ(store.status(photosReview), done);
    allowWrites();

    store.reset();
    EXPECT_EQ(defaults().string(key), std::nullopt);
    store.setStatus(notStarted, photosReview);
    EXPECT_EQ(defaults().string(key), R"({"statuses":{}})");
}

TEST_F(ChecklistStore, PassesOverWhatItCannotRead) {
    const std::pair<const char*, IOSStorageChecklistStatus> cases[] = {
        {R"({"statuses":{"photosReview":"done","noStep":"done","korvaneSandbox":"Done"}})", done},
        {R"({"statuses":{"photosReview":"done","noStep":1}})", notStarted},
        {R"({"statuses":["photosReview"]})", notStarted},
        {R"({"photosReview":"done"})", notStarted},
        {"[]", notStarted},
        {"{", notStarted},
    };
    const IOSStorageChecklistStore store(defaults());
    for (const auto& [text, photos] : cases) {
        defaults().set(key, text);
        EXPECT_EQ(store.status(photosReview), photos) << text;
        EXPECT_EQ(store.status(korvaneSandbox), notStarted) << text;
        EXPECT_EQ(defaults().string(key), text);
    }
}

} // namespace
} // namespace korvane::testing

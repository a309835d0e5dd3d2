#include "CleanerCore/Safety/CleaningError.h"
#include "CleanerCore/Scan/StorageScanner.h"
#include "KorvaneUI/State/Advice/SkippedItemSafetySummary.h"
#include "KorvaneUI/State/Advice/StoragePermissionAdvisor.h"
#include "Support/GermanLocale.h"
#include "Support/Privileges.h"
#include "Support/Qt/QtTesting.h"

#include <cerrno>

#include <sys/stat.h>

namespace korvane::testing {
namespace {

namespace Advisor = StoragePermissionAdvisor;
namespace Reason = StorageScannerSkipReason;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
using Issue = StoragePermissionIssueKind;
using Bucket = SkippedItemSafetySummary::Bucket;

constexpr const char* customFolderAccessFailure =
    "Could not start security-scoped access for custom folder. Remove and add the folder again, or grant "
    "Files & Folders or Full Disk Access.";

/// At "/0", "/1" and so on.
std::vector<SkippedItem> skippedFor(std::initializer_list<const char*> reasons) {
    std::vector<SkippedItem> items;
    for (const char* reason : reasons) {
        items.push_back({FileURL(std::to_string(items.size())), reason});
    }
    return items;
}

std::vector<std::string> stepIds(const std::vector<SkippedItem>& items, bool hasCustomFolders) {
    std::vector<std::string> ids;
    for (const auto& step : Advisor::wizardSteps(Advisor::diagnoses(items), hasCustomFolders)) {
        ids.push_back(step.id());
    }
    return ids;
}

TEST(StoragePermissionAdvisor, TakesTheMostSpecificKeywordInAnyLetterCase) {
    const std::pair<const char*, std::optional<Issue>> cases[] = {
        {customFolderAccessFailure, Issue::securityScopedAccess},
        // A folder made again under the same path is no permission problem.
        {"Custom folder stale bookmark. Remove and add this folder again before cleanup.", std::nullopt},
        {"No FULL DISK ACCESS permission", Issue::fullDiskAccess},
        {"Folder access denied", Issue::filesAndFolders},
        {"Unauthorized, could not read", Issue::authorization},
        {"Could not verify file attributes safely: no permission", Issue::unreadableAttributes},
        {"Operation Not Permitted", Issue::readOrEnumerateAccess},
        {"Read/write denied", Issue::readOrEnumerateAccess},
        {"The file couldn’t be opened", Issue::readOrEnumerateAccess},
        {"The file couldn't be opened", std::nullopt},
        {Reason::recentlyModified, std::nullopt},
    };
    for (const auto& [reason, kind] : cases) {
        EXPECT_EQ(Advisor::issueKind(reason), kind) << reason;
    }
}

TEST(StoragePermissionAdvisor, FindsNoKeywordInsideAPath) {
    for (const char* path : {"/srv/permissions", "/srv/full disk access", "/srv/denied: /unreadable: /x"}) {
        const FileURL url(path);
        SCOPED_TRACE(path);
        EXPECT_FALSE(Advisor::isPermissionIssue(FileError(EIO, url).what()));
        EXPECT_FALSE(Advisor::isPermissionIssue(CleaningError(CleaningError::pathNotAllowed, url).what()));
        EXPECT_EQ(Advisor::issueKind(FileError(EACCES, url).what()), Issue::readOrEnumerateAccess);
        EXPECT_EQ(Advisor::issueKind(CleaningError(CleaningError::unreadableAttributes, url).what()),
                  Issue::unreadableAttributes);
    }
}

TEST(StoragePermissionAdvisor, RecognisesWhatARealScanWasDeniedUnderAGermanLocale) {
    const GermanLocale german;
    const TemporaryHome home;
    home.file("cache/app/data");
    const FileURL closed = home.folder("cache/app/closed");
    home.folder("cache/permissions");
    const UnprivilegedUser user(home);
    ASSERT_EQ(chmod(closed.path().c_str(), 0), 0);

    const FileManager files(home.layout());
    const std::vector locations{ScanLocation::make({.rootURL = home.url("cache")})};
    const auto skipped = StorageScanner(files, {}).scan(locations, Date::now()).skippedItems;

    ASSERT_EQ(skipped.size(), 2U);
    const std::vector<SkippedItem> denied{{closed, "Permission denied: " + closed.text()}};
    EXPECT_EQ(Advisor::permissionRelatedItems(skipped), denied);
    EXPECT_THAT(Advisor::diagnoses(skipped),
                ElementsAre(StoragePermissionDiagnosis{Issue::readOrEnumerateAccess, denied}));
}

TEST(StoragePermissionAdvisor, ListsAStepForEachKindAndThenTheRemedies) {
    const auto items = skippedFor(
        {"Unreadable", "Denied", Reason::emptyItem, "Denied", "Full Disk Access", "Denied", "Denied"});
    EXPECT_THAT(stepIds(items, false), ElementsAre("reviewBlockedItems:fullDiskAccess:1:/4",
                                                   "reviewBlockedItems:readOrEnumerateAccess:4:/1|/3|/5",
                                                   "reviewBlockedItems:unreadableAttributes:1:/0",
                                                   "grantSystemAccess:0:", "rescan:0:"));

    EXPECT_THAT(stepIds(skippedFor({"Denied"}), true),
                ElementsAre("reviewBlockedItems:readOrEnumerateAccess:1:/0",
                            "refreshCustomFolders:0:", "grantSystemAccess:0:", "rescan:0:"));
    EXPECT_THAT(stepIds(skippedFor({customFolderAccessFailure}), false),
                ::testing::Contains("refreshCustomFolders:0:"));
    EXPECT_THAT(stepIds(skippedFor({Reason::emptyItem}), true), IsEmpty());
}

TEST(StoragePermissionAdvisor, WordsOnlyAReviewStepByItsKind) {
    StoragePermissionWizardStep step{.issueKind = Issue::readOrEnumerateAccess, .count = 12345};
    EXPECT_EQ(skippedRemediationTitle(step, AppLanguage::english), "Read/enumeration access limited · 12345");
    EXPECT_EQ(skippedRemediationTitle(step, AppLanguage::korean), "읽기/열거 권한 제한 · 12345개");
    EXPECT_EQ(skippedRemediationDetail(step, AppLanguage::english),
              permissionIssueGuidance(Issue::readOrEnumerateAccess, AppLanguage::english));

    step.role = StoragePermissionWizardStepRole::rescan;
    EXPECT_EQ(skippedRemediationTitle(step, AppLanguage::english), "Rescan to verify");
    EXPECT_TRUE(skippedRemediationDetail(step, AppLanguage::english).startsWith("After changing access"));
    EXPECT_EQ(skippedRemediationTitle({}, AppLanguage::english), "Review skipped items");
}

TEST(SkippedItemSafetySummary, CountsWholeReasonsInTheOrderOfTheKinds) {
    using enum Bucket::Kind;
    const auto summary = SkippedItemSafetySummary::of(
        skippedFor({"recently modified", "Recently modified ", "Input/output error: /srv/Recently modified",
                    Reason::scanRootNotCandidate, Reason::duplicateHashBudgetExceeded,
                    Reason::folderInventoryLimitExceeded, Reason::emptyItem, customFolderAccessFailure,
                    Reason::couldNotEnumerateFolder, Reason::recentlyModified,
                    Reason::containsProtectedUserData, Reason::protectedUserDataPath}));
    EXPECT_EQ(summary.totalCount, 12);
    EXPECT_THAT(summary.buckets,
                ElementsAre(Bucket{protectedData, 2}, Bucket{recentWork, 1}, Bucket{accessOrMetadata, 2},
                            Bucket{emptyOrMissing, 1}, Bucket{scanBudget, 2}, Bucket{scanRootBoundary, 1},
                            Bucket{other, 3}));
    EXPECT_EQ(summary.count(scanBudget), 2);
    EXPECT_EQ(summary.count(symbolicLinks), 0);
    EXPECT_EQ(SkippedItemSafetySummary::of({}), SkippedItemSafetySummary());
}

} // namespace
} // namespace korvane::testing

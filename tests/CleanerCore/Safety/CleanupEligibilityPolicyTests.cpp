#include "CleanerCore/Safety/CleanupEligibilityPolicy.h"
#include "Support/TemporaryHome.h"

#include <gmock/gmock.h>

namespace korvane::testing {
namespace {

TEST(CleanupEligibilityPolicy, TheInnermostUnchangedRootWins) {
    const TemporaryHome home;
    const FileManager files(home.layout());
    const std::vector<ScanLocation> locations{{.rootURL = home.folder("c")},
                                              {.rootURL = home.folder("c/pip"), .includesHiddenFiles = true},
                                              {.rootURL = home.folder("gone")},
                                              {.rootURL = home.link("link", home.url("c"))},
                                              {.rootURL = home.url()}};
    const CleanupEligibilityPolicy policy(locations, files, 100);
    EXPECT_EQ(policy.eligibleRoot(home.url("c/pip/x"), files)->validationOptions,
              (CleanupValidationOptions{true, false, 100, 400}));

    home.awaitNextTick();
    home.remove("c/pip");
    home.folder("c/pip");
    home.remove("gone");
    EXPECT_EQ(policy.eligibleRoot(home.url("c/pip/x"), files)->path, home.url("c"));

    std::vector<FileURL> urls;
    for (const char* path : {"c/x", "c", "cx/y", "c/disk.img", "gone/x", "link/x", "x"}) {
        urls.push_back(home.url(path));
        EXPECT_EQ(policy.isEligible(urls.back(), files), urls.size() == 1) << path;
    }
    EXPECT_THAT(policy.eligiblePaths(urls, files), ::testing::ElementsAre(home.url("c/x")));
}

} // namespace
} // namespace korvane::testing

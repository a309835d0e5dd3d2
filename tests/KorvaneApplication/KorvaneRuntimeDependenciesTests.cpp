#include "CleanerCore/Scan/StorageProfiles.h"
#include "KorvaneApplication/KorvaneRuntimeDependencies.h"
#include "Support/TemporaryHome.h"

#include <gmock/gmock.h>

namespace korvane::testing {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::SizeIs;

TEST(KorvaneRuntimeDependencies, ScansCleansAndRestoresARealHome) {
    const TemporaryHome home;
    const FileURL odd = home.file(".cache/a b%\xFF", 8192);
    home.file(".cache/browser/page");
    home.makeOld();
    home.file(".cache/fresh");

    const FileManager files(home.layout());
    const auto inode = files.status(odd)->inode;
    const auto locations = StorageProfiles::defaultLocations(files);
    const CleanupEligibilityPolicy policy(locations, files, 100'000);
    const auto engine =
        KorvaneRuntimeDependencies::live({}, [&] { return std::make_shared<FileManager>(home.layout()); });

    int percent = 0;
    const ScanReport report =
        engine.scan(locations, [&](const auto& progress) { percent = progress.percentComplete(); }, {});
    EXPECT_EQ(percent, 100);
    EXPECT_EQ(report.totalBytes(), 12288);

    const CleanResult cleaned =
        engine.cleanup(report.candidates, locations, CleaningMode::moveToTrash, policy, {}, {});
    EXPECT_THAT(cleaned.cleanedItems, SizeIs(2));
    EXPECT_THAT(home.names(".cache"), ElementsAre("fresh"));

    const RestoreResult restored = engine.restore(cleaned.cleanedItems, locations, policy, {}, {});
    EXPECT_THAT(restored.restoredItems, SizeIs(2));
    EXPECT_EQ(files.status(odd)->inode, inode);
    EXPECT_THAT(home.names(".local/share/Trash/files"), IsEmpty());
    EXPECT_THAT(home.names(".local/share/Trash/info"), IsEmpty());
    EXPECT_EQ(engine.scan(locations, {}, {}).candidates, report.candidates);

    std::stop_source cancelled;
    cancelled.request_stop();
    EXPECT_FALSE(engine.scan(locations, {}, cancelled.get_token()).hasCompletedScan);
    EXPECT_EQ(engine.cleanup(report.candidates, locations, CleaningMode::moveToTrash, policy,
                             cancelled.get_token(), {}),
              CleanResult{.wasCancelled = true});
    EXPECT_EQ(engine.restore(cleaned.cleanedItems, locations, policy, cancelled.get_token(), {}),
              RestoreResult{.wasCancelled = true});
}

} // namespace
} // namespace korvane::testing

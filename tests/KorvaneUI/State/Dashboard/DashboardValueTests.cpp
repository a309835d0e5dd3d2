#include "Host/FileManager.h"
#include "Host/VolumeCapacity.h"
#include "KorvaneUI/State/Dashboard/DiskCapacitySnapshot.h"
#include "KorvaneUI/State/Dashboard/MacDashboardSection.h"
#include "KorvaneUI/State/Dashboard/MacDashboardUsageLevel.h"
#include "KorvaneUI/State/Insights/StorageCapacityRibbon.h"
#include "KorvaneUI/State/Tray/KorvaneMenuBarStatus.h"
#include "Support/Privileges.h"
#include "Support/Qt/QtTesting.h"

#include <limits>

#include <sys/statvfs.h>

namespace korvane::testing {
namespace {

using Level = MacDashboardUsageLevel;

constexpr double infinity = std::numeric_limits<double>::infinity();
constexpr double notANumber = std::numeric_limits<double>::quiet_NaN();

TEST(MacDashboardSection, IsFoundByItsExactStoredName) {
    const auto section = fromRawValue<MacDashboardSection>("security").value();
    EXPECT_EQ(sectionTitle(section, AppLanguage::english), "Installer Review");
    EXPECT_EQ(sectionTitle(section, AppLanguage::korean), "설치 파일 검토");
    EXPECT_EQ(systemImage(section), "doc.badge.gearshape");
    EXPECT_EQ(fromRawValue<MacDashboardSection>("settings"), MacDashboardSection::settings);
    EXPECT_EQ(fromRawValue<MacDashboardSection>("Settings"), std::nullopt);
}

TEST(MacDashboardUsageLevel, RisesLaterForMemoryThanForTheProcessor) {
    const std::tuple<double, Level, Level> cases[] = {
        {notANumber, Level::nominal, Level::nominal},
        {0.6499, Level::nominal, Level::nominal},
        {0.65, Level::elevated, Level::nominal},
        {0.6999, Level::elevated, Level::nominal},
        {0.70, Level::elevated, Level::elevated},
        {0.8499, Level::elevated, Level::elevated},
        {0.85, Level::high, Level::high},
        {infinity, Level::high, Level::high},
    };
    for (const auto& [fraction, processor, memory] : cases) {
        EXPECT_EQ(usageLevel(fraction), processor) << fraction;
        EXPECT_EQ(pressureLevel("Normal", fraction), memory) << fraction;
    }
    EXPECT_EQ(pressureLevel(" HIGH\n", 0), Level::high);
    EXPECT_EQ(pressureLevel("FAIR", 0.1), Level::elevated);
    EXPECT_EQ(pressureLevel("moderate", 0.1), Level::elevated);
    EXPECT_EQ(pressureLevel("moderate", 0.9), Level::high);
}

TEST(MacDashboardUsageLevel, TrendsFromTheFirstSampleToTheLast) {
    EXPECT_EQ(trendDelta({}), std::nullopt);
    EXPECT_EQ(trendDelta(std::vector{0.5}), std::nullopt);
    EXPECT_EQ(trendDelta(std::vector{0.75, 0.9, 0.5}), -0.25);
    EXPECT_EQ(trendDelta(std::vector{-1.0, infinity}), 1.0);
    EXPECT_EQ(trendDelta(std::vector{notANumber, 0.4}), 0.4);
}

TEST(DiskCapacitySnapshot, HoldsEachSizeWithinTheOneBeforeIt) {
    using Snapshot = DiskCapacitySnapshot;
    EXPECT_EQ(Snapshot::make({1000, 400, 250, "  Data\n"}), (Snapshot{1000, 400, 250, "Data"}));
    EXPECT_EQ(Snapshot::make({1000, 2000, 1500}), (Snapshot{1000, 1000, 1000}));
    EXPECT_EQ(Snapshot::make({-1, -2, -3}), (Snapshot{0, 0, 0}));
}

TEST(DiskCapacitySnapshot, RoundsTheUsedShareUpAsDfDoesButKeepsAHundredForAFullVolume) {
    for (int used = 0; used <= 100; ++used) {
        EXPECT_EQ((DiskCapacitySnapshot{100, 100 - used}.usedPercentText()), QString::number(used) + '%');
    }
    EXPECT_EQ((DiskCapacitySnapshot{1000, 771}.usedPercentText()), "23%");
    EXPECT_EQ((DiskCapacitySnapshot{1000, 999}.usedPercentText()), "1%");
    EXPECT_EQ((DiskCapacitySnapshot{1000, 1}.usedPercentText()), "99%");
    EXPECT_EQ((DiskCapacitySnapshot{std::numeric_limits<std::int64_t>::max(), 1}.usedPercentText()), "99%");
    EXPECT_EQ(DiskCapacitySnapshot::empty().usedPercentText(), "—");
}

// `df` counts the blocks reserved for root neither as used nor as available.
TEST(DiskCapacitySnapshot, CountsUsedFreeAndTheShareAsDfDoes) {
    struct statvfs volume {};
    volume.f_frsize = 4096;
    volume.f_blocks = 1000;
    volume.f_bfree = 800;
    volume.f_bavail = 750;
    const auto snapshot = DiskCapacitySnapshot::ofVolume(VolumeCapacity::of(volume), "Data");
    EXPECT_EQ(snapshot.totalBytes - snapshot.freeBytes, 200 * 4096);
    EXPECT_EQ(snapshot.freeBytes, 750 * 4096);
    EXPECT_EQ(snapshot.usedPercentText(), "22%");

    const auto ribbon = StorageCapacityRibbon::make(snapshot, 0);
    ASSERT_FALSE(ribbon.segments.empty());
    EXPECT_EQ(ribbon.segments.front().bytes, 200 * 4096);
    EXPECT_EQ(ribbon.segments.back().bytes, 750 * 4096);

    const auto status =
        KorvaneMenuBarStatusSnapshot::make(Date{}, snapshot.totalBytes, snapshot.freeBytes, {});
    EXPECT_EQ(status.diskUsedBytes(), 200 * 4096);
    EXPECT_NEAR(status.diskUsedFraction(), 200.0 / 950, 1e-9);

    // Only root may write: the user has nothing left, although blocks are free.
    volume.f_bavail = 0;
    EXPECT_EQ(DiskCapacitySnapshot::ofVolume(VolumeCapacity::of(volume), "").usedPercentText(), "100%");
}

TEST(DiskCapacitySnapshot, IsEmptyForAMissingHome) {
    const TemporaryHome home;
    EXPECT_GT(DiskCapacitySnapshot::current(FileManager(home.layout())).totalBytes, 0);
    EXPECT_EQ(DiskCapacitySnapshot::current(FileManager(HomeLayout::forHome(home.url("gone")))),
              DiskCapacitySnapshot::empty());
}

TEST(DiskCapacitySnapshot, ReadsTheVolumeThatHoldsTheHome) {
    const TemporaryHome home;
    PrivateMounts mounts;
    if (!mounts.isAvailable()) {
        return runInAMountNamespace();
    }
    mounts.tmpfs(home.folder("volume"), "size=4m");
    home.file("volume/ann/data", 1 << 20);
    EXPECT_EQ(DiskCapacitySnapshot::current(FileManager(HomeLayout::forHome(home.url("volume/ann")))),
              (DiskCapacitySnapshot{4 << 20, 3 << 20, std::nullopt, home.url("volume").text()}));
}

} // namespace
} // namespace korvane::testing

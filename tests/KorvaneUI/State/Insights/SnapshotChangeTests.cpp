#include "KorvaneUI/State/Insights/SystemSnapshotChange.h"
#include "Support/Qt/QtTesting.h"

#include <limits>

namespace korvane::testing {
namespace {

constexpr std::uint64_t mebibyte = 1024 * 1024;

SystemResourceSnapshot base() {
    SystemResourceSnapshot snapshot;
    snapshot.capturedAt = Date{1000};
    snapshot.physicalMemoryBytes = 64'000 * mebibyte;
    snapshot.usedMemoryBytes = 16'000 * mebibyte;
    snapshot.memoryPressure = "Normal";
    snapshot.normalizedCPULoad = 0.40;
    snapshot.processorCount = 8;
    snapshot.activeProcessorCount = 8;
    snapshot.thermalState = "Nominal";
    return snapshot;
}

TEST(SystemSnapshotChange, PublishesFinerChangesThanItRecords) {
    struct Case {
        const char* change;
        std::function<void(SystemResourceSnapshot&)> apply;
        bool published;
        bool recorded;
    };
    const Case cases[] = {
        {"nothing, a second later", [](auto& s) { s.capturedAt = s.capturedAt + 1; }, false, false},
        {"thermal state", [](auto& s) { s.thermalState = "Fair"; }, true, true},
        {"memory pressure", [](auto& s) { s.memoryPressure = "Moderate"; }, true, true},
        {"active processors", [](auto& s) { s.activeProcessorCount = 4; }, true, false},
        {"physical memory", [](auto& s) { s.physicalMemoryBytes += 1; }, true, false},
        {"processor 0.40 to 0.43", [](auto& s) { s.normalizedCPULoad = 0.43; }, true, false},
        {"processor 0.40 to 0.46", [](auto& s) { s.normalizedCPULoad = 0.46; }, true, true},
        {"processor not a number",
         [](auto& s) { s.normalizedCPULoad = std::numeric_limits<double>::quiet_NaN(); }, true, true},
        {"memory up 128 MiB - 1", [](auto& s) { s.usedMemoryBytes += 128 * mebibyte - 1; }, false, false},
        {"memory up 128 MiB", [](auto& s) { s.usedMemoryBytes += 128 * mebibyte; }, true, false},
        {"memory down 256 MiB - 1", [](auto& s) { s.usedMemoryBytes -= 256 * mebibyte - 1; }, true, false},
        {"memory down 256 MiB", [](auto& s) { s.usedMemoryBytes -= 256 * mebibyte; }, true, true},
        {"15 s later", [](auto& s) { s.capturedAt = s.capturedAt + 15; }, true, false},
        {"30 s later", [](auto& s) { s.capturedAt = s.capturedAt + 30; }, true, true},
        {"an hour earlier", [](auto& s) { s.capturedAt = s.capturedAt - 3600; }, false, false},
    };
    const auto previous = base();
    for (const auto& [change, apply, published, recorded] : cases) {
        auto next = base();
        apply(next);
        EXPECT_EQ(shouldPublishSystemSnapshot(next, previous), published) << change;
        EXPECT_EQ(shouldRecordSystemSnapshot(next, previous), recorded) << change;
    }
    EXPECT_TRUE(shouldPublishSystemSnapshot(previous, std::nullopt));
    EXPECT_TRUE(shouldRecordSystemSnapshot(previous, std::nullopt));
}

TEST(SystemSnapshotChange, ComparesMemoryAsAShareOfThePhysicalMemory) {
    auto small = base();
    small.physicalMemoryBytes = 1000 * mebibyte;
    small.usedMemoryBytes = 500 * mebibyte;
    auto next = small;
    next.usedMemoryBytes += 50 * mebibyte;
    EXPECT_TRUE(shouldRecordSystemSnapshot(next, small));
    next.usedMemoryBytes = small.usedMemoryBytes + 49 * mebibyte;
    EXPECT_FALSE(shouldRecordSystemSnapshot(next, small));

    // Without physical memory both shares are 0.
    auto unknown = base();
    unknown.physicalMemoryBytes = 0;
    unknown.usedMemoryBytes = 0;
    auto grown = unknown;
    grown.usedMemoryBytes = 200 * mebibyte;
    EXPECT_FALSE(shouldRecordSystemSnapshot(grown, unknown));
}

} // namespace
} // namespace korvane::testing

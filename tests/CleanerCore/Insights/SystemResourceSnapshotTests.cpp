#include "CleanerCore/Insights/SystemResourceSnapshot.h"
#include "Host/Files.h"
#include "Host/Text.h"
#include "Support/GermanLocale.h"
#include "Support/Programs.h"
#include "Support/TemporaryHome.h"

#include <gmock/gmock.h>

#include <unistd.h>

namespace korvane::testing {
namespace {

class SystemSnapshot : public ::testing::Test {
protected:
    SystemResourceSnapshot capture() {
        return SystemResourceSnapshot::of(SystemReadings::read(root.url("proc"), root.url("sys")), sampler);
    }

    void setAvailableOf1000(int kibibytes) const {
        root.write("proc/meminfo", "MemTotal:     1000 kB\nMemFree:  1 kB\nMemAvailable:   " +
                                       std::to_string(kibibytes) + " kB\n");
    }

    void setTicks(const std::string& columns) const {
        root.write("proc/stat", "cpu  " + columns + "\ncpu0 1\ncpu1 1\ncpu2 1\ncpu5 1\nintr 5\n");
    }

    // As in the real tree, the zone is reached through a link.
    void addZone(const std::string& name,
                 const std::vector<std::pair<std::string, std::string>>& trips) const {
        root.link("sys/class/thermal/" + name, root.folder(name));
        for (std::size_t index = 0; index < trips.size(); ++index) {
            const std::string point = name + "/trip_point_" + std::to_string(index);
            root.write(point + "_type", trips[index].first + '\n');
            root.write(point + "_temp", trips[index].second + '\n');
        }
    }

    const TemporaryHome root;
    CPUUsageSampler sampler;
};

TEST_F(SystemSnapshot, AgreesWithThisMachinesOwnTools) {
    const auto firstWord = [](const char* path) { return std::stod(readFile(FileURL(path), 100)); };
    // The machine goes on working, so a reading may fall between two looks at it.
    bool agrees = false;
    for (int attempt = 0; attempt < 50 && !agrees; ++attempt) {
        const auto snapshot = SystemResourceSnapshot::capture();
        const std::string table = runProgram({"env", "LC_ALL=C", "free", "--bytes"}).output;
        const auto columns = split(split(table, '\n').at(1), ' ');
        const auto total = parseUnsigned(columns.at(1)).value();
        const auto used = total - parseUnsigned(columns.at(6)).value();
        ASSERT_EQ(snapshot.physicalMemoryBytes, total);
        ASSERT_EQ(snapshot.activeProcessorCount, sysconf(_SC_NPROCESSORS_ONLN));
        agrees = std::max<std::uint64_t>(used, snapshot.usedMemoryBytes) -
                         std::min<std::uint64_t>(used, snapshot.usedMemoryBytes) <
                     total / 500 &&
                 snapshot.cpuLoadAverage == firstWord("/proc/loadavg") &&
                 std::abs(snapshot.uptime - firstWord("/proc/uptime")) < 5;
    }
    EXPECT_TRUE(agrees);
}

TEST_F(SystemSnapshot, ReadsItsFiguresWhateverTheLocale) {
    const GermanLocale locale;
    setAvailableOf1000(400);
    setTicks("1 1 1 1 1 1 1 1 0 0");
    root.write("proc/loadavg", "1.50 9.00 9.00 2/174 20712\n");
    root.write("proc/uptime", "350.25 2000.00\n");
    root.write("sys/devices/system/cpu/present", "0-3,5,8-9\n");

    const auto snapshot = capture();
    EXPECT_EQ(snapshot.physicalMemoryBytes, 1'024'000U);
    EXPECT_EQ(snapshot.usedMemoryBytes, 614'400U);
    EXPECT_EQ(snapshot.cpuLoadAverage, 1.5);
    EXPECT_EQ(snapshot.uptime, 350.25);
    EXPECT_EQ(snapshot.processorCount, 7);
    EXPECT_EQ(snapshot.activeProcessorCount, 4);
}

TEST_F(SystemSnapshot, LabelsTheMemoryPressure) {
    for (const auto& [available, label] :
         {std::pair{2000, "Normal"}, {301, "Normal"}, {300, "Moderate"}, {151, "Moderate"}, {150, "High"}}) {
        setAvailableOf1000(available);
        EXPECT_EQ(capture().memoryPressure, label) << available;
    }
}

TEST_F(SystemSnapshot, MeasuresTheProcessorsSinceTheLastGoodReading) {
    root.write("proc/loadavg", "3.00 0 0\n");
    const struct {
        const char* ticks;
        double share;
        const char* why;
    } steps[]{
        {"100 0 0 100 0 0 0 0", 0.75, "the first reading falls back on the load"},
        {"105 5 5 140 30 5 5 5 99 99", 0.3, "waiting is idle, and guests are not counted twice"},
        {"105 5 5 140 30 5 5 5", 0.75, "no tick has passed"},
        {"105 5 x 140 30 5 5 5", 0.75, "garbled"},
        {"155 5 5 190 30 5 5 5", 0.5, "since the last good reading"},
        {"100 5 5 900 30 5 5 5", 0, "the busy counters went back"},
    };
    for (const auto& [ticks, share, why] : steps) {
        setTicks(ticks);
        EXPECT_DOUBLE_EQ(capture().normalizedCPULoad, share) << why;
    }
    root.write("proc/loadavg", "12.00 0 0\n");
    EXPECT_EQ(capture().normalizedCPULoad, 1);
}

TEST_F(SystemSnapshot, TakesTheGravestTripPointThatAnyZoneHasReached) {
    addZone("thermal_zone0", {{"passive", "0"}, {"passive", "-274000"}});
    root.write("thermal_zone0/temp", "50000\n");
    EXPECT_EQ(capture().thermalState, "Unknown");

    addZone("thermal_zone1", {{"critical", "100000"}, {"passive", "90000"}, {"active", "60000"}});
    addZone("thermal_zone2", {{"hot", "95000"}});
    root.write("thermal_zone2/temp", "-5000\n");
    for (const auto& [temperature, label] : {std::pair{"59999", "Nominal"},
                                             {"60000", "Fair"},
                                             {"90000", "Serious"},
                                             {"100000", "Critical"},
                                             {"?", "Nominal"}}) {
        root.write("thermal_zone1/temp", temperature);
        EXPECT_EQ(capture().thermalState, label) << temperature;
    }
}

TEST_F(SystemSnapshot, CallsWhatIsMissingOrGarbledUnknown) {
    const auto expectUnknown = [&] {
        const auto snapshot = capture();
        EXPECT_EQ(snapshot, (SystemResourceSnapshot{.capturedAt = snapshot.capturedAt,
                                                    .memoryPressure = "Unknown",
                                                    .processorCount = 1,
                                                    .thermalState = "Unknown",
                                                    .temperatureDetail = snapshot.temperatureDetail}));
    };
    expectUnknown();

    addZone("thermal_zone0", {{"critical", "100000"}});
    for (const char* garbage :
         {"", "\xFF\xFE", "nan 1", "inf 1", "-1.5 2", "1e999", "9-3", ",", "cpu", "cpu  1 2",
          "MemTotal:", "MemTotal: 18446744073709551615 kB\nMemAvailable: -1 kB"}) {
        SCOPED_TRACE(garbage);
        for (const char* path : {"proc/meminfo", "proc/stat", "proc/loadavg", "proc/uptime",
                                 "sys/devices/system/cpu/present", "thermal_zone0/temp"}) {
            root.write(path, garbage);
        }
        expectUnknown();
    }

    root.write("proc/meminfo", "MemTotal: 1000 kB\n");
    EXPECT_EQ(capture().memoryPressure, "Unknown");
}

} // namespace
} // namespace korvane::testing

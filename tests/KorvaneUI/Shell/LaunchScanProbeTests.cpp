#include "KorvaneUI/Shell/KorvaneLaunchScanProbe.h"
#include "KorvaneUI/State/Cleaner/CleanerFixture.h"

namespace korvane::testing {
namespace {

namespace Probe = KorvaneLaunchScanProbe;

struct LaunchScanProbeTest : CleanerTest {
    Probe::Environment environment(std::string root, std::string report) {
        return {{Probe::rootEnvironmentKey, std::move(root)},
                {Probe::reportEnvironmentKey, std::move(report)}};
    }
    FileManager fileManager{home.layout()};
};

TEST_F(LaunchScanProbeTest, NeedsAnExistingFolderAndAPlaceForTheReport) {
    home.folder("root");
    home.write("file", "");
    const std::string root = home.url("root").path();
    const std::string report = home.url("report.json").path();
    const Probe::Environment refused[] = {
        {},
        {{Probe::rootEnvironmentKey, root}},
        {{Probe::reportEnvironmentKey, report}},
        environment("root", report),
        environment(root, "report.json"),
        environment("", report),
        environment(home.url("file").path(), report),
        environment(home.url("missing").path(), report),
        environment(root, home.url("missing/report.json").path()),
    };
    for (const auto& values : refused) {
        EXPECT_EQ(Probe::configuration(values, fileManager), std::nullopt)
            << (values.empty() ? "" : values.begin()->second);
    }

    home.link("linked", home.url("root"));
    const auto linked = Probe::configuration(environment(home.url("linked").path(), report), fileManager);
    ASSERT_TRUE(linked);
    EXPECT_EQ(linked->root, home.url("linked"));

    const auto untidy = Probe::configuration(environment(root + "/../root/./", report), fileManager);
    ASSERT_TRUE(untidy);
    EXPECT_EQ(untidy->root.path(), root);
    EXPECT_EQ(untidy->reportURL.path(), report);
}

TEST_F(LaunchScanProbeTest, ReportsACompletedScanWithSortedKeys) {
    oldFiles({".cache/a", ".cache/b", ".cache/c"});
    scan({.homeDirectory = home.url()});
    const Probe::Configuration configuration{home.url(), home.url("out/report.json")};
    const auto report = Probe::makeReport(model(), configuration);
    EXPECT_EQ(report, (Probe::Report{true, 3, home.url().path(), 0}));

    home.write("out/report.json", std::string(4096, 'x'));
    Probe::writeReport(report, configuration.reportURL);
    const std::string text = home.read("out/report.json");
    EXPECT_EQ(text, "{\n  \"candidateCount\": 3,\n  \"didCompleteScan\": true,\n  \"scannedRootPath\": \"" +
                        home.url().path() + "\",\n  \"skippedItemCount\": 0\n}\n");
    EXPECT_EQ(Probe::decodeReport(text), report);
}

TEST_F(LaunchScanProbeTest, ACancelledScanIsNotComplete) {
    oldFiles({".cache/a"});
    scan({.homeDirectory = home.url()});
    model().startScan({.homeDirectory = home.url()});
    model().cancelScan();
    ASSERT_EQ(model().phase(), Phase::ready);
    EXPECT_FALSE(Probe::makeReport(model(), {home.url(), home.url("r.json")}).didCompleteScan);
}

TEST_F(LaunchScanProbeTest, ReadsOnlyWholeReports) {
    EXPECT_ANY_THROW(Probe::decodeReport(R"({"candidateCount": 1, "didCompleteScan": true})"));
    EXPECT_ANY_THROW(Probe::decodeReport(
        R"({"candidateCount": "1", "didCompleteScan": true, "scannedRootPath": "/", "skippedItemCount": 0})"));
}

TEST_F(LaunchScanProbeTest, RunsTheStandardScanOfTheRootAndWritesOnce) {
    oldFiles({"probe/.cache/a", "probe/.cache/b", ".cache/outside"});
    const Probe::Configuration configuration{home.url("probe"), home.url("report.json")};
    QObject context;
    int finished = 0;
    Probe::run(model(), configuration, &context, [&] { ++finished; });
    ASSERT_TRUE(eventually([&] { return finished > 0; }));
    EXPECT_EQ(Probe::decodeReport(home.read("report.json")),
              (Probe::Report{true, 2, home.url("probe").path(), 0}));
    QTest::qWait(150);
    EXPECT_EQ(finished, 1);
}

} // namespace
} // namespace korvane::testing

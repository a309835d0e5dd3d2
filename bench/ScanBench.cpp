#include "CleanerCore/Scan/StorageScanner.h"
#include "Support/TemporaryHome.h"
#include "bench/Support/Measure.h"

#include <utility>

using namespace korvane;
using namespace korvane::bench;

namespace {

constexpr int folderCount = 200;
constexpr int filesPerFolder = 2000;

// Few files hold data: the walk costs the same, and the cache fits on any disk.
void fill(const testing::TemporaryHome& home, int firstFolder, int endFolder) {
    for (int folder = firstFolder; folder < endFolder; ++folder) {
        const std::string prefix = ".cache/application-" + std::to_string(folder) + "/Cache-Entry-";
        for (int file = 0; file < filesPerFolder; ++file) {
            home.file(prefix + std::to_string(file) + ".bin", file % 100 == 0 ? 100 : 0);
        }
    }
}

} // namespace

int main() {
    const testing::TemporaryHome home;
    const FileManager files(home.layout());
    const std::vector locations{
        ScanLocation::make({.rootURL = home.url(".cache"), .minimumModificationAge = testing::day})};
    const Date now = Date::now() + 2 * testing::day;
    const auto scan = [&](Executor* executor, const ScanProgressCallback& progress) {
        return StorageScanner(files, {}, executor, [&] { return now; }).scan(locations, now, progress);
    };
    const auto scanInline = [&] { scan(nullptr, [](const auto&) {}); };
    const auto scanInParallel = [&] {
        ThreadPool pool;
        scan(&pool, [](const auto&) {});
    };
    const auto peakAfterScans = [&] {
        scanInline();
        scanInParallel();
        return peakMegabytes();
    };

    fill(home, 0, folderCount / 10);
    const double smallPeak = peakAfterScans();
    fill(home, folderCount / 10, folderCount);
    const double growth = peakAfterScans() - smallPeak;

    run({"sync", "--file-system", home.url().path()});
    const auto seconds =
        medians(7, {[&] { return secondsOf([&] {
                              run({"du", "-s", home.url(".cache").path()});
                          }); },
                    [&] { return secondsOf(scanInline); }, [&] { return secondsOf(scanInParallel); }});

    const auto recordScan = [&](Executor* executor) {
        std::vector<StorageScanProgress> calls;
        ScanReport report = scan(executor, [&](const auto& progress) { calls.push_back(progress); });
        return std::pair(std::move(report), std::move(calls));
    };
    ThreadPool pool;
    const auto recorded = recordScan(nullptr);

    Scorecard card;
    Scorecard::note("du -s, 200 folders of 2,000 files", seconds[0]);
    card.atMost("scan inline / du -s", seconds[1] / seconds[0], 1.2);
    card.atMost("scan on " + std::to_string(pool.threadCount()) + " threads / du -s", seconds[2] / seconds[0],
                0.3);
    card.atMost("MB of memory added by ten times the files", growth, 2);
    card.expect("every folder is a candidate", recorded.first.candidates.size() == folderCount);
    card.expect("the same report and progress calls either way", recorded == recordScan(&pool));
    return card.exitCode();
}

#include "CleanerCore/Insights/MacStorageInsightScanner.h"
#include "Host/Text.h"
#include "Support/Programs.h"
#include "Support/TemporaryHome.h"
#include "bench/Support/Measure.h"

#include <array>
#include <fstream>
#include <random>
#include <set>

using namespace korvane;
using namespace korvane::bench;

namespace {

constexpr std::size_t pairCount = 25;
constexpr std::size_t fileBytes = 20 << 20;

using Groups = std::set<std::set<std::string>>;

// In small pieces, so that making the files does not count as the scan's memory.
void writeRandomFile(const FileURL& url, std::size_t seed) {
    std::mt19937_64 random(seed);
    std::array<std::uint64_t, 8192> piece{};
    std::ofstream file(url.path(), std::ios::binary);
    for (std::size_t written = 0; written < fileBytes; written += sizeof piece) {
        std::generate(piece.begin(), piece.end(), std::ref(random));
        file.write(reinterpret_cast<const char*>(piece.data()), sizeof piece);
    }
}

Groups groupsIn(const MacStorageInsightReport& report) {
    Groups groups;
    for (const DuplicateFileGroup& group : report.duplicateGroups) {
        std::set<std::string> paths;
        for (const FileInsight& file : group.files) {
            paths.insert(file.url.path());
        }
        groups.insert(paths);
    }
    return groups;
}

// A path a line, and an empty line after each group.
Groups groupsIn(const std::string& listing) {
    Groups groups;
    std::set<std::string> paths;
    for (const std::string_view line : split(listing, '\n', EmptyPieces::keep)) {
        if (!line.empty()) {
            paths.emplace(line);
        } else if (!paths.empty()) {
            groups.insert(std::exchange(paths, {}));
        }
    }
    return groups;
}

} // namespace

int main() {
    const testing::TemporaryHome home;
    for (std::size_t pair = 0; pair < pairCount; ++pair) {
        for (const char* folder : {"Documents", "Downloads"}) {
            writeRandomFile(home.folder(folder).appending(std::to_string(pair) + ".bin"), pair);
        }
    }
    home.makeOld();
    run({"sync", "--file-system", home.url().path()});

    const FileManager files(home.layout());
    const std::vector<std::string> jdupes{"jdupes", "--quiet", "--recurse", home.url().path()};
    const auto scanInline = [&] { return MacStorageInsightScanner(files).scan(); };
    const auto scanInParallel = [&] {
        ThreadPool pool;
        return MacStorageInsightScanner(files, {}, &pool).scan();
    };

    const Groups expected = groupsIn(testing::runProgram(jdupes).output);
    const auto seconds =
        medians(7, {[&] { return secondsOf([&] { run(jdupes); }); }, [&] { return secondsOf(scanInline); },
                    [&] { return secondsOf(scanInParallel); }});
    const MacStorageInsightReport report = scanInParallel();

    Scorecard card;
    Scorecard::note("jdupes, 25 pairs of 20 MiB", seconds[0]);
    Scorecard::note("insight scan inline", seconds[1]);
    card.atMost("insight scan on " + std::to_string(ThreadPool().threadCount()) + " threads / jdupes",
                seconds[2] / seconds[0], 1.25);
    card.atMost("MB of memory", peakMegabytes(), 40);
    card.expect("the same groups as jdupes", expected.size() == pairCount && groupsIn(report) == expected);
    card.expect("the same groups either way", report.duplicateGroups == scanInline().duplicateGroups);
    return card.exitCode();
}

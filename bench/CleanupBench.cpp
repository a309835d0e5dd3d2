#include "KorvaneApplication/KorvaneRuntimeDependencies.h"
#include "Support/TemporaryHome.h"
#include "bench/Support/Measure.h"

#include <stdexcept>

using namespace korvane;
using namespace korvane::bench;

namespace {

enum class Names { distinct, shared };

/// Small files in a fresh home, each as a scan would have recorded it.
struct Cache {
    Cache(int count, Names names) {
        const FileManager files(home.layout());
        for (int index = 0; index < count; ++index) {
            const FileURL url = home.file(".cache/file-" + std::to_string(index) +
                                              (names == Names::shared ? "/data.bin" : ".bin"),
                                          100);
            const auto identity = FileResourceIdentity::capture(url, files);
            candidates.push_back(
                CleanupCandidate::make({.url = url,
                                        .lastModified = identity ? identity->modificationDate : std::nullopt,
                                        .resourceIdentity = identity}));
        }
        run({"sync", "--file-system", home.folder(".local/share").path()});
    }

    /// How long `work` takes to move every file to the Trash.
    double secondsToEmpty(const std::function<void()>& work) const {
        const double seconds = secondsOf(work);
        if (home.names(".local/share/Trash/files").size() != candidates.size()) {
            throw std::runtime_error("Not every file reached the Trash");
        }
        return seconds;
    }

    testing::TemporaryHome home;
    std::vector<CleanupCandidate> candidates;
};

double korvaneSeconds(int count, Names names) {
    const Cache cache(count, names);
    return cache.secondsToEmpty([&] {
        const auto files = std::make_shared<const FileManager>(cache.home.layout());
        const std::vector<ScanLocation> locations{{.rootURL = cache.home.url(".cache")}};
        const CleanupEligibilityPolicy policy(locations, *files, 100'000);
        const auto cleanup = KorvaneRuntimeDependencies::liveCleanup([&] { return files; });
        cleanup(cache.candidates, locations, CleaningMode::moveToTrash, policy, {}, {});
    });
}

double gioSeconds(int count) {
    const Cache cache(count, Names::distinct);
    std::vector<std::string> command{
        "env", "-u", "XDG_DATA_HOME", "HOME=" + cache.home.url().path(), "GIO_USE_VFS=local", "gio", "trash"};
    for (const CleanupCandidate& candidate : cache.candidates) {
        command.push_back(candidate.url.path());
    }
    return cache.secondsToEmpty([&] { run(command); });
}

} // namespace

int main() {
    const auto seconds =
        medians(5, {[] { return gioSeconds(2000); }, [] { return korvaneSeconds(2000, Names::distinct); },
                    [] { return korvaneSeconds(20'000, Names::distinct); },
                    [] { return korvaneSeconds(2000, Names::shared); },
                    [] { return korvaneSeconds(20'000, Names::shared); }});
    Scorecard card;
    Scorecard::note("gio trash, 2,000 files", seconds[0]);
    card.atMost("cleaning 2,000 files / gio trash", seconds[1] / seconds[0], 2);
    card.atMost("20,000 files / 2,000", seconds[2] / seconds[1], 12);
    card.atMost("20,000 files / 2,000, all of one name", seconds[4] / seconds[3], 12);
    return card.exitCode();
}

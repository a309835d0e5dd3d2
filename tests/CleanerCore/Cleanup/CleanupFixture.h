#pragma once

#include "CleanerCore/Cleanup/CleaningService.h"
#include "CleanerCore/Scan/StorageScanner.h"
#include "Support/TemporaryHome.h"

#include <algorithm>
#include <functional>

namespace korvane::testing {

/// Lets a test change the disk after the engine's last check and before the host acts.
struct InterruptibleFiles : FileManager {
    using FileManager::FileManager;

    TrashedItem trashItem(const FileURL& url, const FileStatus& expected,
                          const std::function<void(const std::string&)>& naming = {}) const override {
        beforeAction(url);
        TrashedItem item = FileManager::trashItem(url, expected, naming);
        afterTrashing(item);
        return item;
    }

    void restoreItem(const FileURL& trashedURL, const FileURL& destination,
                     const FileStatus& expected) const override {
        beforeAction(destination);
        FileManager::restoreItem(trashedURL, destination, expected);
    }

    void removeItem(const FileURL& url, const FileStatus& expected) const override {
        beforeAction(url);
        FileManager::removeItem(url, expected);
    }

    std::function<void(const FileURL&)> beforeAction = [](const FileURL&) {};
    std::function<void(const TrashedItem&)> afterTrashing = [](const TrashedItem&) {};
};

/// A home with the two scan roots "c" and "other".
struct CleanupFixture {
    static inline const std::string trashedFiles = ".local/share/Trash/files";

    /// Scans as the interface would, and keeps the candidates in the order of their paths.
    void scan(std::int64_t descendantLimit = 100'000,
              std::optional<std::int64_t> traversalLimit = std::nullopt) {
        home.makeOld();
        policy = CleanupEligibilityPolicy(locations, files, descendantLimit, traversalLimit);
        candidates = StorageScanner(files, {}).scan(locations, Date::now()).candidates;
        std::sort(candidates.begin(), candidates.end(),
                  [](const auto& a, const auto& b) { return a.url < b.url; });
    }

    CleanResult clean(CleaningMode mode = CleaningMode::moveToTrash) const {
        return CleaningService(files).clean(candidates, locations, mode, policy, stop.get_token());
    }

    /// Runs `change` just before the host acts on the item at `path`.
    void atLastMoment(const char* path, const std::function<void()>& change) {
        files.beforeAction = [change, item = home.url(path)](const FileURL& url) {
            if (url == item) {
                change();
            }
        };
    }

    TemporaryHome home;
    InterruptibleFiles files{home.layout()};
    std::vector<ScanLocation> locations{{.rootURL = home.folder("c")}, {.rootURL = home.folder("other")}};
    CleanupEligibilityPolicy policy;
    std::vector<CleanupCandidate> candidates;
    std::stop_source stop;
};

} // namespace korvane::testing

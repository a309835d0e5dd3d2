#pragma once

#include "CleanerCore/Scan/StorageScanner.h"

#include <functional>
#include <optional>
#include <string>
#include <unordered_set>
#include <vector>

namespace korvane {

/// Decides whether one child of a scan root is offered. It changes nothing, so threads may share one.
class ChildEvaluator {
public:
    /// What holds for every location of one scan.
    struct Context {
        const FileManager& fileManager;
        StorageScanner::Configuration configuration;
        Date now;
        std::vector<FileURL> locationRoots;
        std::vector<FileURL> mountPoints;
    };

    struct Outcome {
        std::optional<CleanupCandidate> candidate;
        /// What could not be read below the child, then the child itself if it is not offered.
        std::vector<SkippedItem> skippedItems;
    };

    /// Told of a descendant now and then.
    using Progress = std::function<void(FileURL)>;

    ChildEvaluator(const Context& context, const ScanLocation& location, const Directory& root);

    Outcome evaluate(const std::string& name, const Progress& progress, const std::stop_token& stop) const;

private:
    struct DirectoryInventory {
        std::int64_t byteSize = 0;
        Date latestModificationDate;
        bool holdsProtectedUserData = false;
        bool exceededItemLimit = false;
        bool containsRecentlyModifiedItem = false;
        std::vector<SkippedItem> skippedItems;
    };

    const char* reasonNotToOpen(const std::string& name, const FileURL& url, const FileStatus& status) const;
    static const char* reasonNotToOffer(const DirectoryInventory& inventory);
    DirectoryInventory takeInventory(const std::string& name, const FileStatus& status,
                                     const Progress& progress, const std::stop_token& stop) const;
    void walk(const Directory& folder, DirectoryInventory& inventory, const Progress& progress,
              const std::stop_token& stop) const;
    void add(const FileStatus& status, DirectoryInventory& inventory) const;

    const Context& context_;
    const ScanLocation& location_;
    const Directory& root_;
    std::unordered_set<std::string> childrenHoldingRoots_;
    std::unordered_set<std::string> childrenHoldingMounts_;
};

} // namespace korvane

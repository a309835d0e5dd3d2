#include "CleanerCore/Insights/InsightWalk.h"

#include "CleanerCore/Insights/InsightRoots.h"
#include "CleanerCore/Insights/SecurityFindings.h"
#include "CleanerCore/Safety/CleanupValidationOptions.h"
#include "CleanerCore/Safety/ProtectedUserData.h"
#include "CleanerCore/Safety/SafePathPolicy.h"
#include "CleanerCore/Support/Totals.h"

#include <algorithm>

namespace korvane {
namespace {

namespace Reason = StorageScannerSkipReason;

/// What was counted in a root or in a package.
struct Inventory {
    std::int64_t allocatedBytes = 0;
    std::int64_t itemCount = 0;
    bool reachedLimit = false;
    bool hasListingErrors = false;

    void addBytes(std::int64_t bytes) { allocatedBytes = saturatingAdd(allocatedBytes, bytes); }
};

/// How a walk differs between a root and a package.
struct Scope {
    const char* protectedReason;
    const char* unopenedReason;
    std::int64_t& remainingItems;
    /// A package is named itself, since its reason says what it holds.
    bool namesProtectedItem = false;
};

class InsightWalk {
public:
    InsightWalk(std::span<const FileURL> roots, const InsightScanContext& scan)
        : roots_(roots), scan_(scan) {}

    InsightWalkResult run() && {
        for (const FileURL& root : roots_) {
            if (!scan_.stop.stop_requested() && validateInsightRoot(root)) {
                walkRoot(root);
            }
        }
        return std::move(result_);
    }

private:
    using Visit = std::function<void(DirectoryWalker&, const DirectoryWalker::Step&, Inventory&)>;

    bool validateInsightRoot(const FileURL& root) const {
        try {
            SafePathPolicy::validateScanRoot(root, scan_.fileManager);
            return true;
        } catch (const CleaningError& refusal) {
            // A user folder may lie in a synchronised one, or link to it, and the refusal would name that.
            if (isProtectedUserDataPath(root, layout_) || isProtectedUserDataPath(refusal.url(), layout_)) {
                skip(protectedSkipLocation(root, root, layout_), Reason::protectedUserDataPath);
            } else {
                skip(root, refusal.errorDescription());
            }
            return false;
        }
    }

    void walkRoot(const FileURL& root) {
        std::int64_t remainingItems = scan_.configuration.maximumVisitedItemsPerRoot;
        const auto counted =
            walk(root, {Reason::protectedUserDataPath, Reason::couldNotEnumerateFolder, remainingItems, true},
                 std::bind_front(&InsightWalk::visitInRoot, this));
        if (!counted) {
            return;
        }
        const bool isTruncated = counted->reachedLimit || counted->hasListingErrors;
        result_.isTruncated = result_.isTruncated || isTruncated;
        if (counted->itemCount > 0 || !counted->hasListingErrors) {
            result_.mapItems.push_back(StorageMapItem::make({.url = root,
                                                             .displayName = insightDisplayPath(root, layout_),
                                                             .sizeBytes = counted->allocatedBytes,
                                                             .itemCount = counted->itemCount,
                                                             .isTruncated = isTruncated}));
        }
    }

    void visitInRoot(DirectoryWalker& walker, const DirectoryWalker::Step& step, Inventory& counted) {
        const FileStatus& status = step.status;
        if (status.kind == FileKind::regular && (status.size > 0 || status.allocatedSize > 0)) {
            counted.addBytes(status.allocatedSize);
            result_.records.push_back({walker.url(), status.allocatedSize, status});
        }
        if (!status.isDirectory() || std::ranges::find(roots_, walker.url()) != roots_.end()) {
            return;
        }
        const bool isFlagged = securityDetail(step.name).has_value();
        if (!isFlagged && !CleanupValidationOptions::isPackageName(step.name)) {
            walker.descend();
            return;
        }
        const Inventory package = packageInventory(walker.url());
        counted.addBytes(package.allocatedBytes);
        counted.itemCount += package.itemCount;
        counted.reachedLimit = counted.reachedLimit || package.reachedLimit;
        if (isFlagged) {
            result_.records.push_back(
                {walker.url(), std::max(package.allocatedBytes, status.allocatedSize), status});
        }
    }

    Inventory packageInventory(const FileURL& package) {
        const auto visit = [](DirectoryWalker& walker, const DirectoryWalker::Step& step,
                              Inventory& counted) {
            counted.addBytes(step.status.isDirectory() ? 0 : step.status.allocatedSize);
            walker.descend();
        };
        return walk(package,
                    {Reason::containsProtectedUserData, Reason::couldNotEnumeratePackage,
                     remainingPackageItems_},
                    visit)
            .value_or(Inventory());
    }

    /// Counts the items that may be looked at, and shows each to `visit`. None when the folder is gone.
    std::optional<Inventory> walk(const FileURL& url, const Scope& scope, const Visit& visit) const {
        std::optional<Directory> folder;
        try {
            folder = scan_.fileManager.openDirectory(url);
        } catch (const FileError&) {
            skip(url, scope.unopenedReason);
            return std::nullopt;
        }
        try {
            return walk(*folder, scope, visit);
        } catch (const FileError& error) {
            skip(url, error.what());
            return Inventory{.hasListingErrors = true};
        }
    }

    Inventory walk(const Directory& folder, const Scope& scope, const Visit& visit) const {
        using enum DirectoryWalker::Event;
        DirectoryWalker walker(folder, DirectoryWalker::HiddenEntries::skip, DirectoryWalker::Order::byName);
        ProtectedUserDataTracker protection(folder.url(), layout_);
        std::vector<SkippedItem> listingErrors;
        Inventory counted;

        for (const auto* step = walker.next(); step && !scan_.stop.stop_requested(); step = walker.next()) {
            if (step->event == leftFolder) {
                continue;
            }
            if (step->event == listingFailed) {
                listingErrors.push_back(SkippedItem::of(walker.error()));
            } else if (protection.isNoTouch(*step)) {
                skip(protectedItemLocation(walker, folder, protection, scope), scope.protectedReason);
            } else if (--scope.remainingItems < 0) {
                counted.reachedLimit = true;
                break;
            } else if (step->event == unreadableEntry) {
                scan_.skippedItems.push_back(SkippedItem::of(walker.error()));
            } else if (!step->status.isSymbolicLink()) {
                ++counted.itemCount;
                visit(walker, *step, counted);
            }
        }
        counted.hasListingErrors = !listingErrors.empty();
        std::ranges::move(listingErrors, std::back_inserter(scan_.skippedItems));
        return counted;
    }

    /// The walk enters no protected item, so the one met is the outermost, and its name shows nothing that
    /// lies inside it.
    static FileURL protectedItemLocation(const DirectoryWalker& walker, const Directory& folder,
                                         const ProtectedUserDataTracker& protection, const Scope& scope) {
        return scope.namesProtectedItem && !protection.isTopProtected() ? walker.url() : folder.url();
    }

    void skip(const FileURL& url, std::string reason) const {
        scan_.skippedItems.push_back({url, std::move(reason)});
    }

    std::span<const FileURL> roots_;
    const InsightScanContext& scan_;
    const HomeLayout& layout_ = scan_.fileManager.layout();
    std::int64_t remainingPackageItems_ = scan_.configuration.maximumVisitedItemsPerRoot;
    InsightWalkResult result_;
};

} // namespace

InsightWalkResult walkInsightRoots(std::span<const FileURL> roots, const InsightScanContext& scan) {
    return InsightWalk(roots, scan).run();
}

} // namespace korvane

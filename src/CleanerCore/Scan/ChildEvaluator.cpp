#include "CleanerCore/Scan/ChildEvaluator.h"

#include "CleanerCore/Safety/CleanupValidationOptions.h"
#include "CleanerCore/Safety/ProtectedUserData.h"
#include "CleanerCore/Support/Totals.h"
#include "Host/DirectoryWalker.h"

#include <algorithm>

namespace korvane {
namespace {

namespace Reason = StorageScannerSkipReason;

std::unordered_set<std::string> childrenLeadingTo(const std::vector<FileURL>& urls, const FileURL& root) {
    std::unordered_set<std::string> names;
    for (const FileURL& url : urls) {
        if (url.isInside(root)) {
            const std::string below = url.relativePath(root);
            names.insert(below.substr(0, below.find('/')));
        }
    }
    return names;
}

} // namespace

ChildEvaluator::ChildEvaluator(const Context& context, const ScanLocation& location, const Directory& root)
    : context_(context), location_(location), root_(root),
      childrenHoldingRoots_(childrenLeadingTo(context.locationRoots, root.url())),
      childrenHoldingMounts_(childrenLeadingTo(context.mountPoints, root.url())) {}

ChildEvaluator::Outcome ChildEvaluator::evaluate(const std::string& name, const Progress& progress,
                                                 const std::stop_token& stop) const {
    if (stop.stop_requested()) {
        return {};
    }
    const FileURL url = root_.url().appending(name);
    FileStatus status;
    try {
        status = root_.status(name);
    } catch (const FileError& error) {
        return {.skippedItems = {SkippedItem::of(error)}};
    }
    if (const char* reason = reasonNotToOpen(name, url, status)) {
        return {.skippedItems = {{url, reason}}};
    }

    DirectoryInventory inventory = takeInventory(name, status, progress, stop);
    Outcome outcome{.skippedItems = std::move(inventory.skippedItems)};
    if (stop.stop_requested()) {
        return outcome;
    }
    if (const char* reason = reasonNotToOffer(inventory)) {
        outcome.skippedItems.push_back({url, reason});
        return outcome;
    }
    // The identity is the one from before the walk, so a change during the walk stops the cleanup too.
    outcome.candidate =
        CleanupCandidate::make({.url = url,
                                .category = location_.category,
                                .sizeBytes = inventory.byteSize,
                                .lastModified = inventory.latestModificationDate,
                                .resourceIdentity = FileResourceIdentity::of(status, context_.fileManager),
                                .isSelectedByDefault = location_.isSelectedByDefault,
                                .safety = location_.safety,
                                .appCacheContext = location_.appCacheContext});
    return outcome;
}

const char* ChildEvaluator::reasonNotToOpen(const std::string& name, const FileURL& url,
                                            const FileStatus& status) const {
    if (status.isSymbolicLink()) {
        return Reason::symbolicLinkSkipped;
    }
    if (isProtectedUserDataPath(url, context_.fileManager.layout())) {
        return Reason::protectedUserDataPath;
    }
    // Its own location offers what is in there; offering it here too would count it twice.
    if (childrenHoldingRoots_.contains(name)) {
        return Reason::scanRootNotCandidate;
    }
    // The mount table also knows of mounts in hidden folders and packages, which the walk may not enter.
    if (status.isMountPoint || childrenHoldingMounts_.contains(name)) {
        return Reason::containsProtectedUserData;
    }
    return nullptr;
}

const char* ChildEvaluator::reasonNotToOffer(const DirectoryInventory& inventory) {
    if (inventory.holdsProtectedUserData) {
        return Reason::containsProtectedUserData;
    }
    if (inventory.exceededItemLimit) {
        return Reason::folderInventoryLimitExceeded;
    }
    if (inventory.containsRecentlyModifiedItem) {
        return Reason::recentlyModified;
    }
    return inventory.byteSize <= 0 ? Reason::emptyItem : nullptr;
}

ChildEvaluator::DirectoryInventory ChildEvaluator::takeInventory(const std::string& name,
                                                                 const FileStatus& status,
                                                                 const Progress& progress,
                                                                 const std::stop_token& stop) const {
    DirectoryInventory inventory{.latestModificationDate = status.modified.date()};
    add(status, inventory);
    if (status.isDirectory()) {
        try {
            walk(root_.openChild(name), inventory, progress, stop);
        } catch (const FileError&) {
            inventory.skippedItems.push_back({root_.url().appending(name), Reason::couldNotEnumerateFolder});
        }
    }
    return inventory;
}

void ChildEvaluator::walk(const Directory& folder, DirectoryInventory& inventory, const Progress& progress,
                          const std::stop_token& stop) const {
    using enum DirectoryWalker::Event;
    DirectoryWalker walker(folder, location_.includesHiddenFiles ? DirectoryWalker::HiddenEntries::include
                                                                 : DirectoryWalker::HiddenEntries::skip);
    ProtectedUserDataTracker protection(folder.url(), context_.fileManager.layout());
    std::vector<SkippedItem> listingErrors;
    std::int64_t count = 0;

    for (const auto* step = walker.next(); step && !stop.stop_requested(); step = walker.next()) {
        if (step->event == listingFailed) {
            listingErrors.push_back(SkippedItem::of(walker.error()));
        }
        if (step->event == listingFailed || step->event == leftFolder) {
            continue;
        }
        if (++count == 1 || count % context_.configuration.inventoryProgressItemInterval == 0) {
            progress(walker.url());
        }
        if (protection.isNoTouch(*step)) {
            inventory.holdsProtectedUserData = true;
            break;
        }
        if (count > context_.configuration.maximumInventoryItemsPerCandidate) {
            inventory.exceededItemLimit = true;
            break;
        }
        if (step->event == unreadableEntry) {
            inventory.skippedItems.push_back(SkippedItem::of(walker.error()));
        } else if (!step->status.isSymbolicLink()) {
            add(step->status, inventory);
            if (step->status.isDirectory() && (location_.includesPackageDescendants ||
                                               !CleanupValidationOptions::isPackageName(step->name))) {
                walker.descend();
            }
        }
    }
    inventory.skippedItems.insert(inventory.skippedItems.end(), listingErrors.begin(), listingErrors.end());
}

void ChildEvaluator::add(const FileStatus& status, DirectoryInventory& inventory) const {
    const Date modified = status.modified.date();
    inventory.latestModificationDate = std::max(inventory.latestModificationDate, modified);
    if (location_.minimumModificationAge > 0 && context_.now - modified < location_.minimumModificationAge) {
        inventory.containsRecentlyModifiedItem = true;
    }
    if (!status.isDirectory()) {
        inventory.byteSize = saturatingAdd(inventory.byteSize, status.allocatedSize);
    }
}

} // namespace korvane

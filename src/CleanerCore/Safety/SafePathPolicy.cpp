#include "CleanerCore/Safety/SafePathPolicy.h"

#include "CleanerCore/Safety/ProtectedUserData.h"
#include "Host/Text.h"

#include <algorithm>
#include <array>
#include <tuple>

namespace korvane {
namespace {

// The home layout adds this host's own to both lists.
constexpr std::array commonCriticalPaths{"/",
                                         "/System",
                                         "/Library",
                                         "/Applications",
                                         "/bin",
                                         "/sbin",
                                         "/usr",
                                         "/etc",
                                         "/dev",
                                         "/Volumes",
                                         "/Users/Shared",
                                         "/private/etc",
                                         "/private/tmp",
                                         "/private/var/db",
                                         "/private/var/root",
                                         "/private/var/vm",
                                         "/private/var/log"};
constexpr std::array commonOtherUserAreas{"/Users"};

FileURL folded(const FileURL& url, bool caseInsensitive) {
    return caseInsensitive ? FileURL(lowercased(url.path())) : url;
}

std::vector<FileURL> keysOf(std::span<const char* const> commonPaths, std::vector<FileURL> keys,
                            const FileManager& fileManager) {
    for (const char* path : commonPaths) {
        keys.emplace_back(path);
    }
    for (std::size_t index = 0, listed = keys.size(); index < listed; ++index) {
        keys.push_back(fileManager.resolvingSymbolicLinks(keys[index]));
    }
    std::sort(keys.begin(), keys.end(), [](const FileURL& left, const FileURL& right) {
        return std::forward_as_tuple(left.path().size(), left) <
               std::forward_as_tuple(right.path().size(), right);
    });
    keys.erase(std::unique(keys.begin(), keys.end()), keys.end());
    return keys;
}

// "/" is critical itself, but does not make everything below it so.
bool liesIn(const FileURL& key, const FileURL& area) {
    return area.isFileSystemRoot() ? key == area : key.isAtOrInside(area);
}

// A home may lie in a system folder, such as /root or /var/lib/builder, and is its user's all the same.
bool isInOwnHome(const FileURL& key, const FileURL& home) {
    return !home.isFileSystemRoot() && key.isInside(home);
}

std::optional<CleaningError> firstLinkOnWay(const FileURL& url, std::size_t trustedComponents,
                                            const FileManager& fileManager) {
    if (fileManager.isSurelyFreeOfLinks(url)) {
        return std::nullopt;
    }
    FileURL way;
    std::size_t position = 0;
    for (const std::string_view name : url.components()) {
        way = way.appending(name);
        if (++position <= trustedComponents) {
            continue;
        }
        const auto status = fileManager.status(way);
        if (!status || status->isSymbolicLink()) {
            return CleaningError(status ? CleaningError::symbolicLink : CleaningError::unreadableAttributes,
                                 way);
        }
    }
    return std::nullopt;
}

} // namespace

SafePathPolicy::SafePathPolicy(std::span<const FileURL> locations, const FileManager& fileManager)
    : fileManager_(fileManager),
      usesCaseInsensitivePathComparison_(
          !fileManager.volumeSupportsCaseSensitiveNames(fileManager.layout().home)),
      homePathKey_(folded(fileManager.layout().home, usesCaseInsensitivePathComparison_)) {
    for (const FileURL& key : criticalPathKeys(fileManager)) {
        protectedPathKeys_.push_back(folded(key, usesCaseInsensitivePathComparison_));
    }
    for (const FileURL& root : locations) {
        if (isAcceptableScanRoot(root, fileManager)) {
            const FileURL key = fileManager.resolvingSymbolicLinks(root);
            const bool caseInsensitive = !fileManager.volumeSupportsCaseSensitiveNames(key);
            allowedRoots_.push_back({root, folded(key, caseInsensitive), caseInsensitive});
        }
    }
}

void SafePathPolicy::validateCleanupTarget(const FileURL& url) const {
    // Resolved, an item that became a link would be judged, and named, by wherever it leads.
    if (const auto status = fileManager_.status(url); status && status->isSymbolicLink()) {
        throw CleaningError(CleaningError::symbolicLink, url);
    }
    const FileURL key = fileManager_.resolvingSymbolicLinks(url);
    refuseHome(key);
    if (isProtectedUserDataPath(url, fileManager_.layout())) {
        throw CleaningError(CleaningError::protectedUserData, key);
    }
    refuseCriticalPath(key);
    validateWay(rootOf(key), url);
}

void SafePathPolicy::validateRestoreDestination(const FileURL& url) const {
    const FileURL key = fileManager_.resolvingSymbolicLinks(url);
    refuseHome(key);
    refuseCriticalPath(key);
    const AllowedRoot& root = rootOf(key);
    if (!fileManager_.isDirectory(url.parent())) {
        throw CleaningError(CleaningError::unreadableAttributes, url.parent());
    }
    validateWay(root, url.parent());
}

bool SafePathPolicy::isAcceptableScanRoot(const FileURL& url, const FileManager& fileManager) {
    const HomeLayout& layout = fileManager.layout();
    if (!fileManager.isDirectory(url) || isProtectedUserDataPath(url, layout) ||
        firstLinkOnWay(url, 0, fileManager)) {
        return false;
    }
    // With no link on the way, the path is its own resolved form.
    const bool caseInsensitive = !fileManager.volumeSupportsCaseSensitiveNames(url);
    const FileURL key = folded(url, caseInsensitive);
    const FileURL home = folded(layout.home, caseInsensitive);
    if (home.isAtOrInside(key)) {
        return false;
    }
    const auto overlapsAny = [&](const std::vector<FileURL>& areas) {
        return std::any_of(areas.begin(), areas.end(), [&](const FileURL& listed) {
            const FileURL area = folded(listed, caseInsensitive);
            return liesIn(key, area) || area.isInside(key);
        });
    };
    const auto isShared =
        std::ranges::any_of(keysOf({}, layout.sharedFolders, fileManager),
                            [&](const FileURL& shared) { return key == folded(shared, caseInsensitive); });
    return !isShared && (isInOwnHome(key, home) ||
                         (!overlapsAny(keysOf(commonOtherUserAreas, layout.otherUserAreas, fileManager)) &&
                          !overlapsAny(criticalPathKeys(fileManager))));
}

void SafePathPolicy::validateScanRoot(const FileURL& url, const FileManager& fileManager) {
    if (!isAcceptableScanRoot(url, fileManager)) {
        throw CleaningError(CleaningError::pathNotAllowed, fileManager.resolvingSymbolicLinks(url));
    }
}

std::vector<FileURL> SafePathPolicy::criticalPathKeys(const FileManager& fileManager) {
    return keysOf(commonCriticalPaths, fileManager.layout().criticalPaths, fileManager);
}

void SafePathPolicy::validateNoSymbolicLinks(const FileURL& url, const std::optional<FileURL>& root,
                                             bool caseInsensitive, const FileManager& fileManager) {
    if (root && !folded(url, caseInsensitive).isAtOrInside(folded(*root, caseInsensitive))) {
        throw CleaningError(CleaningError::pathNotAllowed, fileManager.resolvingSymbolicLinks(url));
    }
    if (const auto error = firstLinkOnWay(url, root ? root->components().size() : 0, fileManager)) {
        throw CleaningError(*error);
    }
}

void SafePathPolicy::refuseHome(const FileURL& key) const {
    if (homePathKey_.isAtOrInside(folded(key, usesCaseInsensitivePathComparison_))) {
        throw CleaningError(CleaningError::criticalPath, key);
    }
}

void SafePathPolicy::refuseCriticalPath(const FileURL& key) const {
    const FileURL comparisonKey = folded(key, usesCaseInsensitivePathComparison_);
    const auto holdsKey = [&](const FileURL& critical) { return liesIn(comparisonKey, critical); };
    if (!isInOwnHome(comparisonKey, homePathKey_) &&
        std::any_of(protectedPathKeys_.begin(), protectedPathKeys_.end(), holdsKey)) {
        throw CleaningError(CleaningError::criticalPath, key);
    }
}

const SafePathPolicy::AllowedRoot& SafePathPolicy::rootOf(const FileURL& key) const {
    for (const AllowedRoot& root : allowedRoots_) {
        if (folded(key, root.usesCaseInsensitivePathComparison).isInside(root.resolvedPathKey)) {
            return root;
        }
    }
    throw CleaningError(CleaningError::pathNotAllowed, key);
}

void SafePathPolicy::validateWay(const AllowedRoot& root, const FileURL& url) const {
    validateNoSymbolicLinks(root.rawPath, std::nullopt, root.usesCaseInsensitivePathComparison, fileManager_);
    validateNoSymbolicLinks(url, root.rawPath, root.usesCaseInsensitivePathComparison, fileManager_);
}

} // namespace korvane

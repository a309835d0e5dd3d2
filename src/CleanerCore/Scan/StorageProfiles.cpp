#include "CleanerCore/Scan/StorageProfiles.h"

#include "CleanerCore/Safety/ProtectedUserData.h"
#include "Host/Text.h"

#include <algorithm>

namespace korvane::StorageProfiles {
namespace {

using enum CleanupCategory;
using Locations = std::vector<ScanLocation>;

constexpr double day = 86'400;

/// A cache that only the direct mode offers, if it is there.
struct DirectRow {
    FileURL root;
    const char* displayName;
    CleanupCategory category;
    /// The root comes from the home layout, so the user's settings may have put it anywhere.
    bool isHostRow = false;
};

std::vector<DirectRow> directRows(const HomeLayout& layout) {
    const auto home = [&](const char* path) { return layout.home.appending(path); };
    const auto cache = [&](const char* path) { return layout.cacheFolder.appending(path); };
    return {
        {home("Library/Developer/Xcode/Archives"), "Xcode Archives", buildArchives},
        {home("Library/Developer/Xcode/Products"), "Xcode Products", developerToolCaches},
        {home(".cache"), "~/.cache", developerToolCaches},
        {home("Library/Caches/Homebrew"), "Homebrew Cache", packageManagerCaches},
        {cache("Homebrew"), "Homebrew Cache", packageManagerCaches, true},
        {home("Library/Caches/pip"), "pip Cache", packageManagerCaches},
        {cache("pip"), "pip Cache", packageManagerCaches, true},
        {home("Library/Caches/pypoetry"), "Poetry Cache", packageManagerCaches},
        {cache("pypoetry"), "Poetry Cache", packageManagerCaches, true},
        {home(".npm/_cacache"), "npm Cache", packageManagerCaches},
        {home(".pnpm-store"), "pnpm Store", packageManagerCaches},
        {layout.pnpmStore(), "pnpm Store", packageManagerCaches, true},
        {home(".yarn/berry/cache"), "Yarn Berry Cache", packageManagerCaches},
        {home(".gradle/caches"), "Gradle Caches", packageManagerCaches},
        {home(".cargo/registry/cache"), "Cargo Registry Cache", packageManagerCaches},
        {home(".cargo/git/checkouts"), "Cargo Git Checkouts", packageManagerCaches},
    };
}

ScanLocation standardRow(FileURL root, std::string displayName, CleanupCategory category,
                         CleanupSafety safety) {
    return ScanLocation::make({.rootURL = std::move(root),
                               .category = category,
                               .displayName = std::move(displayName),
                               .isSelectedByDefault = safety == CleanupSafety::safe,
                               .safety = safety,
                               .minimumModificationAge = day});
}

/// A row that looks at everything, hidden items and packages included.
ScanLocation thoroughRow(FileURL root, std::string displayName, CleanupCategory category,
                         CleanupSafety safety, double minimumAge) {
    ScanLocation row = standardRow(std::move(root), std::move(displayName), category, safety);
    row.minimumModificationAge = minimumAge;
    row.includesHiddenFiles = true;
    row.includesPackageDescendants = true;
    return row;
}

bool hasLibrary(const FileManager& fileManager) {
    return fileManager.isDirectory(fileManager.layout().home.appending("Library"));
}

bool isRealFolder(const FileURL& url, const FileManager& fileManager) {
    const auto status = fileManager.status(url);
    return status && status->isDirectory();
}

// A cache variable that points at the home, or at Documents, must not turn the user's files into candidates.
bool isUsableHostRoot(const FileURL& root, const FileManager& fileManager) {
    const HomeLayout& layout = fileManager.layout();
    const FileURL resolvedRoot = fileManager.resolvingSymbolicLinks(root);
    const auto liesInRoot = [&](const UserFolder& folder) {
        return fileManager.resolvingSymbolicLinks(folder.url).isAtOrInside(resolvedRoot);
    };
    return fileManager.isDirectory(root) && resolvedRoot.isInside(layout.home) &&
           std::none_of(layout.userFolders.begin(), layout.userFolders.end(), liesInRoot);
}

bool isListed(const DirectRow& row, const FileManager& fileManager) {
    const HomeLayout& layout = fileManager.layout();
    const auto isOpenToScan = [&](const FileURL& url) {
        return url.isAtOrInside(layout.home) && !isProtectedUserDataPath(url, layout);
    };
    return isOpenToScan(row.root) && isRealFolder(row.root, fileManager) &&
           isOpenToScan(fileManager.resolvingSymbolicLinks(row.root)) &&
           (!row.isHostRow || isUsableHostRoot(row.root, fileManager));
}

std::optional<AppCacheContext> contextOf(CleanupCategory category, const std::string& containerName) {
    switch (category) {
    case appContainerCaches:
        return AppCacheContext::container(AppCacheContainerKind::appContainer, containerName);
    case groupContainerCaches:
        return AppCacheContext::container(AppCacheContainerKind::groupContainer, containerName);
    default: return std::nullopt;
    }
}

} // namespace

Locations locations(CleanupScanMode mode, const FileManager& fileManager, bool directModeAvailable,
                    const std::stop_token& stop) {
    switch (resolved(mode, directModeAvailable)) {
    case CleanupScanMode::aggressive: return aggressiveLocations(fileManager, stop);
    case CleanupScanMode::direct: return directLocations(fileManager, stop);
    case CleanupScanMode::standard: break;
    }
    return standardLocations(fileManager);
}

Locations defaultLocations(const FileManager& fileManager) {
    return standardLocations(fileManager);
}

Locations appSandboxLocations(const FileManager& fileManager) {
    const HomeLayout& layout = fileManager.layout();
    Locations rows;
    if (isUsableHostRoot(layout.applicationCacheFolder(), fileManager)) {
        rows.push_back(thoroughRow(layout.applicationCacheFolder(), "App Caches", appSandboxCaches,
                                   CleanupSafety::safe, 0));
    }
    rows.push_back(
        thoroughRow(layout.temporaryFolder, "Temporary Files", temporaryFiles, CleanupSafety::caution, day));
    return rows;
}

Locations standardLocations(const FileManager& fileManager) {
    using enum CleanupSafety;
    const HomeLayout& layout = fileManager.layout();
    Locations rows;
    if (hasLibrary(fileManager)) {
        const auto library = [&](const char* path) {
            return layout.home.appending("Library").appending(path);
        };
        rows = {standardRow(library("Caches"), "~/Library/Caches", userCaches, safe),
                standardRow(library("Logs"), "~/Library/Logs", userLogs, safe),
                standardRow(library("Developer/Xcode/DerivedData"), "Xcode DerivedData", xcodeDerivedData,
                            caution),
                standardRow(library("Developer/CoreSimulator/Caches"), "Simulator Caches", simulatorCaches,
                            caution)};
    }
    if (isUsableHostRoot(layout.cacheFolder, fileManager)) {
        const std::string name = "~/" + nameText(layout.cacheFolder.relativePath(layout.home));
        rows.insert(rows.begin() + (rows.empty() ? 0 : 1),
                    standardRow(layout.cacheFolder, name, userCaches, safe));
    }
    return rows;
}

Locations aggressiveLocations(const FileManager& fileManager, const std::stop_token& stop) {
    const HomeLayout& layout = fileManager.layout();
    const FileURL library = layout.home.appending("Library");
    Locations rows;
    for (const ScanLocation& row : standardLocations(fileManager)) {
        rows.push_back(thoroughRow(row.rootURL, row.displayName, row.category,
                                   std::max(row.safety, CleanupSafety::caution), 0));
    }
    if (hasLibrary(fileManager)) {
        rows.push_back(thoroughRow(library.appending("Developer/Xcode/iOS DeviceSupport"),
                                   "Xcode iOS DeviceSupport", xcodeDeviceSupport, CleanupSafety::manualReview,
                                   day));
    }

    const auto add = [&](const ContainerFamily& family, CleanupCategory category, const char* label,
                         bool isHostRow = false) {
        for (ScanLocation& row : containerCacheLocations(family, category, label, fileManager, stop)) {
            if (!isHostRow || isUsableHostRoot(row.rootURL, fileManager)) {
                rows.push_back(std::move(row));
            }
        }
    };
    add({library.appending("Containers"), "Data/Library/Caches"}, appContainerCaches, "App Container Cache");
    for (const ContainerFamily& family : layout.containerFamilies) {
        add(family, appContainerCaches, "App Container Cache", true);
    }
    add({library.appending("Group Containers"), "Library/Caches"}, groupContainerCaches,
        "Group Container Cache");
    add({library.appending("Developer/CoreSimulator/Devices"), "data/Library/Caches"}, simulatorCaches,
        "Simulator Device Cache");
    return rows;
}

Locations directLocations(const FileManager& fileManager, const std::stop_token& stop) {
    const HomeLayout& layout = fileManager.layout();
    Locations rows = aggressiveLocations(fileManager, stop);

    // The cache folder is listed once, as strictly as this mode's own "~/.cache" row would list it.
    // Its category stays, so that the ids of its items survive a change of mode.
    for (ScanLocation& row : rows) {
        if (row.rootURL == layout.cacheFolder) {
            row.safety = CleanupSafety::manualReview;
            row.minimumModificationAge = day;
        }
    }
    for (const DirectRow& row : directRows(layout)) {
        if (!stop.stop_requested() && row.root != layout.cacheFolder && isListed(row, fileManager)) {
            rows.push_back(
                thoroughRow(row.root, row.displayName, row.category, CleanupSafety::manualReview, day));
        }
    }
    return rows;
}

Locations containerCacheLocations(const ContainerFamily& family, CleanupCategory category,
                                  std::string_view label, const FileManager& fileManager,
                                  const std::stop_token& stop) {
    std::vector<std::string> names;
    try {
        names = fileManager.openDirectory(family.parent).list().names;
    } catch (const FileError&) {
        return {};
    }

    Locations rows;
    for (const std::string& name : names) {
        const FileURL entry = family.parent.appending(name);
        const FileURL cache = entry.appending(family.relativeCachePath);
        if (stop.stop_requested() || !isRealFolder(entry, fileManager) ||
            isProtectedUserDataPath(cache, fileManager.layout()) || !fileManager.isDirectory(cache)) {
            continue;
        }
        rows.push_back(thoroughRow(cache, std::string(label) + ": " + entry.displayName(), category,
                                   CleanupSafety::manualReview, 0));
        rows.back().appCacheContext = contextOf(category, entry.displayName());
    }
    return rows;
}

} // namespace korvane::StorageProfiles

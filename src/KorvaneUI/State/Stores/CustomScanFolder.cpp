#include "KorvaneUI/State/Stores/CustomScanFolder.h"

#include "CleanerCore/Safety/SafePathPolicy.h"
#include "Host/Base64.h"
#include "Host/FolderBookmark.h"
#include "Host/JsonCoding.h"
#include "KorvaneUI/State/Stores/StoredValues.h"

namespace korvane {
namespace {

constexpr const char* staleReason =
    "Custom folder stale bookmark. Remove and add this folder again before cleanup.";

void validateRoot(const FileURL& url, const FileManager& fileManager) {
    if (!SafePathPolicy::isAcceptableScanRoot(url, fileManager)) {
        throw CustomScanFolderError(CustomScanFolderError::unsafeRoot, url);
    }
}

void members(auto& folder, auto visit) {
    visit("id", folder.id);
    visit("displayName", folder.displayName);
    visit("createdAt", folder.createdAt);
}

} // namespace

CustomScanFolderError::CustomScanFolderError(Kind kind, const FileURL& url)
    : std::runtime_error((kind == notDirectory
                              ? "Selected item is not an accessible folder: "
                              : "Selected folder is too broad or protected for cleanup scanning: ") +
                         url.text()) {}

CustomScanFolder CustomScanFolder::of(const FileURL& chosen, const FileManager& fileManager, Date now) {
    if (!fileManager.isDirectory(chosen)) {
        throw CustomScanFolderError(CustomScanFolderError::notDirectory, chosen);
    }
    // A link on the way, such as /home to /var/home, is followed once here; the folder it reaches is the one
    // that the rules judge, and the one kept.
    const FileURL url = fileManager.resolvingSymbolicLinks(chosen);
    validateRoot(url, fileManager);
    return {Uuid::random(), chosen.displayName(), url, FolderBookmark::make(url), now};
}

void to_json(Json& json, const CustomScanFolder& folder) {
    members(folder, memberWriter(json));
    writeMember(json, "fallbackPath", folder.fallbackPath.identifierText());
    writeMember(json, "bookmarkData", base64Encoded(folder.bookmarkData));
}

void from_json(const Json& json, CustomScanFolder& folder) {
    members(folder, memberReader(json));
    folder.fallbackPath = readPath(json, "fallbackPath");
    folder.bookmarkData = readBase64(json, "bookmarkData");
}

ResolvedCustomScanFolder ResolvedCustomScanFolder::of(const CustomScanFolder& folder,
                                                      const FileManager& fileManager) {
    const auto bookmark = FolderBookmark::resolve(folder.bookmarkData);
    validateRoot(bookmark.url, fileManager);
    return {folder, bookmark.url, bookmark.isStale};
}

ScanLocation ResolvedCustomScanFolder::scanLocation() const {
    return ScanLocation::make({
        .rootURL = url,
        .category = CleanupCategory::customFolder,
        .displayName = folder.displayName,
        .safety = CleanupSafety::manualReview,
        .minimumModificationAge = 86'400,
    });
}

CustomScanFolderResolution CustomScanFolderResolver::resolve(std::span<const CustomScanFolder> folders,
                                                             const FileManager& fileManager) {
    CustomScanFolderResolution resolution;
    for (const CustomScanFolder& folder : folders) {
        try {
            auto resolved = ResolvedCustomScanFolder::of(folder, fileManager);
            if (resolved.bookmarkWasStale) {
                resolution.skippedItems.push_back({resolved.url, staleReason});
            } else {
                resolution.locations.push_back(resolved.scanLocation());
                resolution.resolvedFolders.push_back(std::move(resolved));
            }
        } catch (const std::runtime_error& error) {
            resolution.skippedItems.push_back({folder.fallbackPath, error.what()});
        }
    }
    return resolution;
}

} // namespace korvane

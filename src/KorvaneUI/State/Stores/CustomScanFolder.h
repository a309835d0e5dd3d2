#pragma once

#include "CleanerCore/Scan/ScanLocation.h"
#include "CleanerCore/Scan/SkippedItem.h"
#include "Host/FileManager.h"
#include "Host/Uuid.h"

#include <span>
#include <stdexcept>
#include <string>
#include <vector>

namespace korvane {

/// Why a folder cannot be scanned. Its text is a fixed English sentence and the path.
class CustomScanFolderError : public std::runtime_error {
public:
    enum Kind { notDirectory, unsafeRoot };

    CustomScanFolderError(Kind kind, const FileURL& url);
};

/// A folder that the user added to the cleanup scan.
struct CustomScanFolder {
    Uuid id;
    std::string displayName;
    /// Names the folder to people, and tells two records of one folder. A scan goes by the bookmark.
    FileURL fallbackPath;
    std::string bookmarkData;
    Date createdAt;

    /// Throws CustomScanFolderError or FileError.
    static CustomScanFolder of(const FileURL& url, const FileManager& fileManager, Date now);

    bool operator==(const CustomScanFolder&) const = default;
};

void to_json(Json& json, const CustomScanFolder& folder);
void from_json(const Json& json, CustomScanFolder& folder);

struct ResolvedCustomScanFolder {
    CustomScanFolder folder;
    FileURL url;
    bool bookmarkWasStale = false;

    /// Throws CustomScanFolderError, or what resolving the bookmark throws.
    static ResolvedCustomScanFolder of(const CustomScanFolder& folder, const FileManager& fileManager);

    /// Nothing is known of what lies there, so all of it is for manual review.
    ScanLocation scanLocation() const;

    bool operator==(const ResolvedCustomScanFolder&) const = default;
};

struct CustomScanFolderResolution {
    /// One for each resolved folder, in the same order.
    std::vector<ScanLocation> locations;
    std::vector<ResolvedCustomScanFolder> resolvedFolders;
    std::vector<SkippedItem> skippedItems;

    bool operator==(const CustomScanFolderResolution&) const = default;
};

namespace CustomScanFolderResolver {

/// A folder that is gone, replaced or no longer safe becomes a skipped item. Any thread may call this.
CustomScanFolderResolution resolve(std::span<const CustomScanFolder> folders, const FileManager& fileManager);

} // namespace CustomScanFolderResolver

} // namespace korvane

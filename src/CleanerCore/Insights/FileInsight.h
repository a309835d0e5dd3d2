#pragma once

#include "CleanerCore/Scan/CleanupCandidate.h"
#include "Host/FileStatus.h"

namespace korvane {

enum class FileInsightKind { largeFile, download, duplicate, securitySignal };

constexpr auto rawValues(FileInsightKind) {
    return rawValueList("largeFile", "download", "duplicate", "securitySignal");
}

/// One file that is worth the user's attention.
struct FileInsight {
    /// The kind and the path: a file that is listed for two reasons has two ids.
    std::string id;
    FileURL url;
    std::string displayName;
    /// For people to read.
    std::string parentPath;
    /// The space that it takes on the disk.
    std::int64_t sizeBytes = 0;
    std::optional<Date> lastModified;
    /// As the walk saw it, which for a duplicate is as it was hashed.
    std::optional<FileResourceIdentity> resourceIdentity;
    std::optional<std::int64_t> linkCount;
    /// For a duplicate, the change time as the walk saw it before hashing. A rewrite that sets the
    /// modification time back leaves the identity as it was, but not this.
    std::optional<FileTime> changeTime;
    FileInsightKind kind = FileInsightKind::largeFile;
    std::string detail;
    CleanupSafety safety = CleanupSafety::caution;

    /// Derives the id, the name and the parent's path, and floors the size at 0.
    static FileInsight make(FileInsight fields);

    /// False while another hard link holds the data.
    bool reclaimsSpaceWhenRemoved() const { return linkCount.value_or(1) < 2; }
    CleanupCandidate cleanupCandidate(CleanupCategory category) const;

    bool operator==(const FileInsight&) const = default;
};

void to_json(Json& json, const FileTime& time);
void from_json(const Json& json, FileTime& time);
void to_json(Json& json, const FileInsight& file);
void from_json(const Json& json, FileInsight& file);

} // namespace korvane

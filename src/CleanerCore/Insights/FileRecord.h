#pragma once

#include "CleanerCore/Insights/FileInsight.h"
#include "Host/FileStatus.h"

namespace korvane {

/// A file that the walk found, or a folder whose name is worth a security review.
struct FileRecord {
    FileURL url;
    /// For a folder, with what it holds.
    std::int64_t allocatedSizeBytes = 0;
    FileStatus status;

    bool isDirectory() const { return status.isDirectory(); }
    std::int64_t logicalSizeBytes() const { return status.size; }
    Date lastModified() const { return status.modified.date(); }

    FileInsight insight(FileInsightKind kind, std::string detail, const FileManager& fileManager) const;
};

} // namespace korvane

#include "CleanerCore/Insights/FileRecord.h"

namespace korvane {

// The identity is the walk's, not a fresh one: a file that changed since must not pass for what was judged.
FileInsight FileRecord::insight(FileInsightKind kind, std::string detail,
                                const FileManager& fileManager) const {
    return FileInsight::make(
        {.url = url,
         .sizeBytes = allocatedSizeBytes,
         .lastModified = lastModified(),
         .resourceIdentity = FileResourceIdentity::of(status, fileManager),
         .linkCount = isDirectory() ? std::nullopt : std::optional<std::int64_t>(status.linkCount),
         .changeTime = kind == FileInsightKind::duplicate ? std::optional(status.changed) : std::nullopt,
         .kind = kind,
         .detail = std::move(detail),
         .safety =
             kind == FileInsightKind::securitySignal ? CleanupSafety::manualReview : CleanupSafety::caution});
}

} // namespace korvane

#pragma once

#include "CleanerCore/Insights/FileRecord.h"
#include "Host/FileManager.h"

#include <stop_token>

// SHA-256 digests in hexadecimal. Each is none when it was stopped, which is looked at before every read,
// and throws FileError when the file cannot be read or is no longer as the walk saw it.
namespace korvane {

/// Over the size and a sample from the start and from the middle.
std::optional<std::string> sampledFingerprint(const FileRecord& record, const FileManager& fileManager,
                                              const std::stop_token& stop);
/// How many bytes that reads.
std::int64_t sampledBytes(const FileRecord& record);

std::optional<std::string> contentHash(const FileRecord& record, const FileManager& fileManager,
                                       const std::stop_token& stop);

} // namespace korvane

#pragma once

#include "Host/Date.h"
#include "Host/FileStatus.h"
#include "Host/FileURL.h"

#include <cstdint>
#include <optional>
#include <string>

namespace korvane {

class FileManager;

/// Pins an item down well enough to notice that it was replaced or changed. A rename leaves it as it is.
struct FileResourceIdentity {
    /// The device, the inode and both times to the nanosecond, which the two dates are too coarse for.
    std::optional<std::string> fileResourceIdentifier;
    std::optional<std::string> volumeIdentifier;
    std::optional<std::string> volumeName;
    std::optional<bool> isDirectory;
    std::optional<std::int64_t> fileSize;
    std::optional<std::int64_t> totalFileAllocatedSize;
    std::optional<std::uint64_t> systemFileNumber;
    std::optional<std::uint64_t> systemNumber;
    std::optional<Date> creationDate;
    std::optional<Date> modificationDate;

    /// None when the item cannot be read. A link is not followed.
    static std::optional<FileResourceIdentity> capture(const FileURL& url, const FileManager& fileManager);
    static FileResourceIdentity of(const FileStatus& status, const FileManager& fileManager);

    /// The same item, changed or not: what a move within its volume keeps. False when either does not say.
    bool isSameItem(const FileResourceIdentity& other) const;

    bool operator==(const FileResourceIdentity&) const = default;
};

void to_json(Json& json, const FileResourceIdentity& identity);
void from_json(const Json& json, FileResourceIdentity& identity);

} // namespace korvane

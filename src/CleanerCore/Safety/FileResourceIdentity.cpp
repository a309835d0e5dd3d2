#include "CleanerCore/Safety/FileResourceIdentity.h"

#include "Host/FileManager.h"
#include "Host/JsonCoding.h"

namespace korvane {
namespace {

void members(auto& identity, auto visit) {
    visit("fileResourceIdentifier", identity.fileResourceIdentifier);
    visit("volumeIdentifier", identity.volumeIdentifier);
    visit("volumeName", identity.volumeName);
    visit("isDirectory", identity.isDirectory);
    visit("fileSize", identity.fileSize);
    visit("totalFileAllocatedSize", identity.totalFileAllocatedSize);
    visit("systemFileNumber", identity.systemFileNumber);
    visit("systemNumber", identity.systemNumber);
    visit("creationDate", identity.creationDate);
    visit("modificationDate", identity.modificationDate);
}

std::string exactText(const std::optional<FileTime>& time) {
    return time ? std::to_string(time->seconds) + '+' + std::to_string(time->nanoseconds) : "-";
}

} // namespace

std::optional<FileResourceIdentity> FileResourceIdentity::capture(const FileURL& url,
                                                                  const FileManager& fileManager) {
    const auto status = fileManager.status(url);
    return status ? std::optional(of(*status, fileManager)) : std::nullopt;
}

FileResourceIdentity FileResourceIdentity::of(const FileStatus& status, const FileManager& fileManager) {
    const std::string volume = std::to_string(status.device);
    FileResourceIdentity identity{
        .fileResourceIdentifier = volume + ':' + std::to_string(status.inode) + ':' + exactText(status.born) +
                                  ':' + exactText(status.modified),
        .volumeIdentifier = volume,
        .volumeName = fileManager.volumeName(status),
        .isDirectory = status.isDirectory(),
        .systemFileNumber = status.inode,
        .systemNumber = status.device,
        .modificationDate = status.modified.date(),
    };
    if (status.born) {
        identity.creationDate = status.born->date();
    }
    // A folder's own size is the file system's bookkeeping, not content.
    if (!status.isDirectory()) {
        identity.fileSize = status.size;
        identity.totalFileAllocatedSize = status.allocatedSize;
    }
    return identity;
}

// Some file systems touch a folder when they give it a new parent, so its dates say nothing here.
bool FileResourceIdentity::isSameItem(const FileResourceIdentity& other) const {
    return systemNumber && systemFileNumber && systemNumber == other.systemNumber &&
           systemFileNumber == other.systemFileNumber && creationDate == other.creationDate &&
           isDirectory == other.isDirectory;
}

void to_json(Json& json, const FileResourceIdentity& identity) {
    members(identity, memberWriter(json));
}

void from_json(const Json& json, FileResourceIdentity& identity) {
    members(identity, memberReader(json));
}

} // namespace korvane

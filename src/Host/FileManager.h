#pragma once

#include "Host/Directory.h"
#include "Host/FileReader.h"
#include "Host/FileStatus.h"
#include "Host/HomeLayout.h"
#include "Host/Mounts.h"
#include "Host/Trash/Trash.h"
#include "Host/Trash/TrashRecord.h"

#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

namespace korvane {

/// The engine's way to the user's files, for one home. Threads may share one.
///
/// Questions never throw: what cannot be read is absent or false. Actions throw FileError.
class FileManager {
public:
    explicit FileManager(HomeLayout layout, Clock clock = Date::now, FileURL procRoot = FileURL("/proc"));
    virtual ~FileManager() = default;

    const HomeLayout& layout() const { return layout_; }

    /// The item itself; a link is not followed.
    std::optional<FileStatus> status(const FileURL& url) const;
    /// A link to a folder counts.
    bool isDirectory(const FileURL& url) const;
    FileURL resolvingSymbolicLinks(const FileURL& url) const;
    /// A quick proof that the item exists and no part of its path is a link. False proves nothing.
    bool isSurelyFreeOfLinks(const FileURL& url) const;
    Directory openDirectory(const FileURL& url) const { return Directory::open(url); }
    virtual std::unique_ptr<FileReader> openFile(const FileURL& url, const FileStatus& expected) const {
        return std::make_unique<FileReader>(url, expected);
    }

    std::vector<Mount> mounts() const { return readMounts(procRoot_); }
    /// The label, else the mount point, of the volume that holds an item.
    std::optional<std::string> volumeName(const FileStatus& status) const;
    virtual bool volumeSupportsCaseSensitiveNames(const FileURL& folder) const;

    // Each action takes the status that its caller validated, and throws ItemChangedError if it finds
    // anything else. None follows a link, copies, or replaces what is there.
    /// `naming` hears the name of the item's record in the Trash before the record is made.
    virtual TrashedItem trashItem(const FileURL& url, const FileStatus& expected,
                                  const std::function<void(const std::string&)>& naming = {}) const;
    virtual void restoreItem(const FileURL& trashedURL, const FileURL& destination,
                             const FileStatus& expected) const;
    virtual void removeItem(const FileURL& url, const FileStatus& expected) const;

    /// The existing folders that may hold what was moved to the Trash from `folder`.
    std::vector<FileURL> trashRoots(const FileURL& folder) const;
    /// What the records beside one of those folders say. Throws FileError.
    std::vector<TrashRecord::Entry> trashRecords(const FileURL& trashRoot) const {
        return TrashRecord::list(trashRoot);
    }
    /// A record whose item never came, as a kill before the move leaves it. Throws FileError.
    void forgetTrashRecordWithoutItem(const FileURL& trashRoot, const std::string& name) const {
        TrashRecord::forgetWithoutItem(trashRoot, name);
    }
    /// The empty records that a process killed while it made them left. Throws FileError.
    void forgetUnwrittenTrashRecords(const FileURL& trashRoot, Date since) const {
        TrashRecord::forgetUnwritten(trashRoot, since);
    }
    /// The record that a restore cut short left in the Trash. Throws FileError.
    void forgetRestoredItem(const FileURL& trashedURL, const FileURL& destination) const {
        korvane::forgetRestoredItem(trashedURL, destination);
    }

private:
    HomeLayout layout_;
    Clock clock_;
    FileURL procRoot_;
    mutable std::mutex volumeNamesMutex_;
    mutable std::map<std::pair<std::uint64_t, std::uint64_t>, std::optional<std::string>> volumeNames_;
};

} // namespace korvane

#pragma once

#include "Host/FileDescriptor.h"
#include "Host/FileURL.h"

#include <atomic>
#include <chrono>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace korvane {

/// Until when a wait for a lock may go on: for as long as it takes, until `endIn` gives a time. Another
/// process may hold a lock for as long as it likes, and a quit must not wait for it. For any thread.
class LockDeadline {
public:
    using Clock = std::chrono::steady_clock;
    /// From now; an earlier end stands.
    void endIn(std::chrono::milliseconds time);
    bool hasPassed() const { return Clock::now().time_since_epoch().count() >= end_.load(); }

private:
    std::atomic<Clock::rep> end_{std::numeric_limits<Clock::rep>::max()};
};

/// The sole right, among threads and processes, to replace one of Korvane's own files.
///
/// The lock is on the folder: it outlasts the file's replacement, and needs no room on the disk. So a
/// thread must not hold two for one folder. Everything here throws FileError.
class LockedFile {
public:
    /// Waits for the lock. The folder must exist; the file need not. With a `deadline`, throws
    /// FileError(ETIMEDOUT) once it has passed.
    explicit LockedFile(FileURL url, const std::shared_ptr<const LockDeadline>& deadline = {});
    LockedFile(const LockedFile&) = delete;
    ~LockedFile();

    /// Leaves the old bytes or the new ones, whenever the process stops. Only the user may read the new file.
    ///
    /// With `setAsideName`, the old item lives on under that name in the same folder. If it cannot, as when
    /// the name is taken, nothing changes.
    void replace(std::string_view bytes, const std::optional<std::string>& setAsideName = {}) const;

private:
    FileURL url_;
    FileDescriptor folder_;
};

/// Keeps the file under `newName` in its folder, without replacing anything there, as `replace` does. The
/// file keeps its first name too.
void setAside(const FileURL& url, const std::string& newName);

} // namespace korvane

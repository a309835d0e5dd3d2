#pragma once

#include "Host/FileDescriptor.h"
#include "Host/FileURL.h"

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>

// Korvane's own small files. Everything here throws FileError.
namespace korvane {

enum class FileAccess {
    /// Only the user: 0600, or 0700 for a folder.
    ownerOnly,
    /// Whatever the user's umask allows.
    standard,
};

/// The first `maximumBytes` of a regular file. Anything else is refused without being opened.
std::string readFile(const FileURL& url, std::size_t maximumBytes);

/// Whenever the process or the machine stops, `url` holds the old bytes or the new ones.
void writeFileAtomically(const FileURL& url, std::string_view bytes, FileAccess access);

/// Makes the folder and its missing parents; those that exist are left as they are.
void createDirectories(const FileURL& url, FileAccess access);

/// For the host layer: the atomic write by way of the given file, which must not exist. `beforeReplacing`
/// runs once the bytes are on the disk; if it throws, nothing is replaced.
void writeFileThrough(const FileURL& temporary, const FileURL& url, std::string_view bytes, FileAccess access,
                      const std::function<void()>& beforeReplacing);

/// A new file of the user's alone that only grows. What one call wrote outlasts a killed process.
class GrowingFile {
public:
    /// Refuses a name that is taken.
    explicit GrowingFile(FileURL url);

    const FileURL& url() const { return url_; }
    void append(std::string_view bytes) const;
    /// Writes over bytes that the file already holds, which takes no new room on the disk.
    void overwrite(std::size_t offset, std::string_view bytes) const;
    /// Waits until what was written, and the file's name, are on the disk.
    void sync() const;

private:
    FileURL url_;
    FileDescriptor file_;
};

/// A file that is missing already is no error.
void removeFile(const FileURL& url);

/// For the host layer. False leaves the reason in `errno`.
bool writeAll(int descriptor, std::string_view bytes);

} // namespace korvane

#include "Host/Files.h"

#include "Host/FileDescriptor.h"
#include "Host/FileError.h"
#include "Host/Uuid.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstdio>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace korvane {

std::string readFile(const FileURL& url, std::size_t maximumBytes) {
    struct stat status {};
    if (stat(url.path().c_str(), &status) != 0) {
        throw FileError(errno, url);
    }
    if (!S_ISREG(status.st_mode)) {
        throw FileError(EINVAL, "Not a regular file", url);
    }
    const FileDescriptor file(open(url.path().c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
    if (!file) {
        throw FileError(errno, url);
    }

    std::string bytes;
    std::array<char, 16384> buffer;
    while (bytes.size() < maximumBytes) {
        const auto wanted = std::min(buffer.size(), maximumBytes - bytes.size());
        const auto count = read(file.get(), buffer.data(), wanted);
        if (count == 0) {
            break;
        }
        if (count > 0) {
            bytes.append(buffer.data(), count);
        } else if (errno != EINTR) {
            throw FileError(errno, url);
        }
    }
    return bytes;
}

void writeFileAtomically(const FileURL& url, std::string_view bytes, FileAccess access) {
    const FileURL temporary = url.parent().appending(".korvane-" + Uuid::random().uuidString() + ".tmp");
    writeFileThrough(temporary, url, bytes, access, [] {});
}

void writeFileThrough(const FileURL& temporary, const FileURL& url, std::string_view bytes, FileAccess access,
                      const std::function<void()>& beforeReplacing) {
    const FileDescriptor file(open(temporary.path().c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC,
                                   access == FileAccess::ownerOnly ? 0600 : 0666));
    if (!file) {
        throw FileError(errno, url);
    }
    try {
        if (!writeAll(file.get(), bytes) || fsync(file.get()) != 0) {
            throw FileError(errno, url);
        }
        beforeReplacing();
        if (std::rename(temporary.path().c_str(), url.path().c_str()) != 0) {
            throw FileError(errno, url);
        }
    } catch (const FileError&) {
        unlink(temporary.path().c_str());
        throw;
    }
    // The file is in place either way; this only makes the new name outlast a power cut.
    if (const FileDescriptor folder{open(url.parent().path().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)}) {
        fsync(folder.get());
    }
}

void createDirectories(const FileURL& url, FileAccess access) {
    const auto isFolder = [](const FileURL& folder) {
        struct stat status {};
        return stat(folder.path().c_str(), &status) == 0 && S_ISDIR(status.st_mode);
    };
    if (url.isFileSystemRoot() || isFolder(url)) {
        return;
    }
    createDirectories(url.parent(), access);
    if (mkdir(url.path().c_str(), access == FileAccess::ownerOnly ? 0700 : 0777) != 0) {
        const int error = errno;
        if (!isFolder(url)) {
            throw FileError(error == EEXIST ? ENOTDIR : error, url);
        }
    }
}

GrowingFile::GrowingFile(FileURL url)
    : url_(std::move(url)),
      file_(
          open(url_.path().c_str(), O_WRONLY | O_CREAT | O_EXCL | O_APPEND | O_NOFOLLOW | O_CLOEXEC, 0600)) {
    if (!file_) {
        throw FileError(errno, url_);
    }
}

void GrowingFile::append(std::string_view bytes) const {
    if (!writeAll(file_.get(), bytes)) {
        throw FileError(errno, url_);
    }
}

void GrowingFile::overwrite(std::size_t offset, std::string_view bytes) const {
    // Where the file appends, pwrite appends too.
    const int flags = fcntl(file_.get(), F_GETFL);
    if (flags == -1 || fcntl(file_.get(), F_SETFL, flags & ~O_APPEND) != 0) {
        throw FileError(errno, url_);
    }
    int error = 0;
    while (!bytes.empty()) {
        const auto count = pwrite(file_.get(), bytes.data(), bytes.size(), static_cast<off_t>(offset));
        if (count >= 0) {
            bytes.remove_prefix(count);
            offset += count;
        } else if (errno != EINTR) {
            error = errno;
            break;
        }
    }
    fcntl(file_.get(), F_SETFL, flags);
    if (error != 0) {
        throw FileError(error, url_);
    }
}

void GrowingFile::sync() const {
    if (fsync(file_.get()) != 0) {
        throw FileError(errno, url_);
    }
    const FileDescriptor folder(open(url_.parent().path().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    // Some file systems cannot sync a folder, and keep its names without being asked.
    if (!folder || (fsync(folder.get()) != 0 && errno != EINVAL)) {
        throw FileError(errno, url_.parent());
    }
}

void removeFile(const FileURL& url) {
    if (unlink(url.path().c_str()) != 0 && errno != ENOENT) {
        throw FileError(errno, url);
    }
}

bool writeAll(int descriptor, std::string_view bytes) {
    while (!bytes.empty()) {
        const auto count = write(descriptor, bytes.data(), bytes.size());
        if (count >= 0) {
            bytes.remove_prefix(count);
        } else if (errno != EINTR) {
            return false;
        }
    }
    return true;
}

} // namespace korvane

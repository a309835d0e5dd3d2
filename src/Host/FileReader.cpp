#include "Host/FileReader.h"

#include "Host/CheckedChange.h"

#include <cerrno>

#include <fcntl.h>
#include <unistd.h>

namespace korvane {

FileReader::FileReader(FileURL url, const FileStatus& expected) : url_(std::move(url)), expected_(expected) {
    if (expected.kind != FileKind::regular) {
        throw FileError(EINVAL, "Not a regular file", url_);
    }
    const Place place{Directory::open(url_.parent()), url_.lastPathComponent()};
    korvane::verifyUnchanged(place, expected);

    // The name can still be given to a link or a pipe between that look and this call.
    file_ = FileDescriptor(openat(place.folder.descriptor(), place.name.c_str(),
                                  O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
    const auto opened = file_ ? FileStatus::at(file_.get(), "") : std::nullopt;
    if (!opened) {
        throw FileError(errno, url_);
    }
    if (!opened->isSameItem(expected) || opened->mountId != expected.mountId) {
        throw ItemChangedError(url_);
    }
}

void FileReader::read(std::int64_t offset, std::span<char> buffer) const {
    while (!buffer.empty()) {
        const auto count = pread(file_.get(), buffer.data(), buffer.size(), offset);
        if (count > 0) {
            buffer = buffer.subspan(count);
            offset += count;
        } else if (count == 0) {
            throw ItemChangedError(url_);
        } else if (errno != EINTR) {
            throw FileError(errno, url_);
        }
    }
}

void FileReader::verifyUnchanged() const {
    korvane::verifyUnchanged({Directory::open(url_.parent()), url_.lastPathComponent()}, expected_);
}

} // namespace korvane

#include "Host/Directory.h"

#include "Host/Links.h"
#include "Host/NameReader.h"

#include <cerrno>

#include <fcntl.h>

namespace korvane {
namespace {

constexpr int holdFlags = O_PATH | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC;

} // namespace

Directory::Directory(FileDescriptor descriptor, FileURL url)
    : descriptor_(std::move(descriptor)), url_(std::move(url)) {}

Directory Directory::open(const FileURL& url) {
    if (FileDescriptor held = holdWithoutLinks(url, O_DIRECTORY)) {
        return {std::move(held), url};
    }
    FileDescriptor top(::open("/", holdFlags));
    if (!top) {
        throw FileError(errno, url);
    }
    Directory folder(std::move(top), FileURL());
    for (const std::string_view name : url.components()) {
        folder = folder.openChild(std::string(name));
    }
    return folder;
}

Directory Directory::openChild(const std::string& name) const {
    FileURL childURL = url_.appending(name);
    FileDescriptor child(openat(descriptor(), name.c_str(), holdFlags));
    if (!child) {
        const int error = errno;
        throw FileError(error == ENOTDIR && status(name).isSymbolicLink() ? ELOOP : error, childURL);
    }
    return {std::move(child), std::move(childURL)};
}

FileStatus Directory::status() const {
    return status("");
}

FileStatus Directory::status(const std::string& name) const {
    const auto status = FileStatus::at(descriptor(), name.c_str());
    if (!status) {
        const int error = errno;
        throw FileError(error, url_.appending(name));
    }
    return *status;
}

Directory::Listing Directory::list() const {
    const FileDescriptor readable = openForReading();
    NameReader reader;
    Listing listing;
    for (auto name = reader.next(readable.get()); !name.empty(); name = reader.next(readable.get())) {
        listing.names.emplace_back(name);
    }
    if (reader.errorNumber() != 0) {
        listing.error = FileError(reader.errorNumber(), url_);
    }
    return listing;
}

FileDescriptor Directory::openForReading() const {
    FileDescriptor readable(openat(descriptor(), ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (!readable) {
        throw FileError(errno, url_);
    }
    return readable;
}

} // namespace korvane

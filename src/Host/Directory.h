#pragma once

#include "Host/FileDescriptor.h"
#include "Host/FileError.h"
#include "Host/FileStatus.h"
#include "Host/FileURL.h"

#include <optional>
#include <string>
#include <vector>

namespace korvane {

/// A folder that is held open, so that nobody can swap it, or a folder above it, for a link.
///
/// Threads may share one. Everything here throws FileError; a link on the way is
/// `too_many_symbolic_link_levels`, with the link's own path.
class Directory {
public:
    struct Listing {
        std::vector<std::string> names;
        /// Why the listing ended early.
        std::optional<FileError> error;
    };

    /// Follows no link, at any level.
    static Directory open(const FileURL& url);
    Directory openChild(const std::string& name) const;

    const FileURL& url() const { return url_; }
    FileStatus status() const;
    FileStatus status(const std::string& name) const;
    Listing list() const;

    /// For the host layer: good for the `*at` calls, but not for reading.
    int descriptor() const { return descriptor_.get(); }
    /// For the host layer: a descriptor of its own from which the names can be read.
    FileDescriptor openForReading() const;

private:
    Directory(FileDescriptor descriptor, FileURL url);

    FileDescriptor descriptor_;
    FileURL url_;
};

} // namespace korvane

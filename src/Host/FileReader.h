#pragma once

#include "Host/FileDescriptor.h"
#include "Host/FileStatus.h"
#include "Host/FileURL.h"

#include <cstdint>
#include <span>

namespace korvane {

/// Reads the very file that a walk saw. Everything here throws FileError, and ItemChangedError where the
/// file is no longer as `expected` describes it.
class FileReader {
public:
    /// Follows no link, at any level, and opens nothing but a regular file.
    FileReader(FileURL url, const FileStatus& expected);
    virtual ~FileReader() = default;

    /// Fills the whole buffer.
    virtual void read(std::int64_t offset, std::span<char> buffer) const;

    /// An open file reads on after it was deleted or rewritten, so ask this before trusting what was read.
    void verifyUnchanged() const;

private:
    FileURL url_;
    FileStatus expected_;
    FileDescriptor file_;
};

} // namespace korvane

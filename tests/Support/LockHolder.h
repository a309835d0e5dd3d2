#pragma once

#include "Host/FileURL.h"

#include <sys/types.h>

namespace korvane::testing {

/// Another process that holds the lock of a folder, as `LockedFile` takes it, until this object goes.
class LockHolder {
public:
    explicit LockHolder(const FileURL& folder);
    LockHolder(const LockHolder&) = delete;
    ~LockHolder();

private:
    pid_t pid_ = -1;
    int release_[2] = {-1, -1};
};

} // namespace korvane::testing

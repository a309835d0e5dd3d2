#include "Host/FileDescriptor.h"

#include <cerrno>

#include <unistd.h>

namespace korvane {

FileDescriptor::~FileDescriptor() {
    if (descriptor_ >= 0) {
        // The error of the call that made its owner give up is still to be read.
        const int pendingError = errno;
        close(descriptor_);
        errno = pendingError;
    }
}

} // namespace korvane

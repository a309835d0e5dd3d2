#include "Host/DirectoryWalker.h"

#include <cerrno>

#include <fcntl.h>

namespace korvane {
namespace {

// Several walks share a limit that is usually 1,024 descriptors, so the outer levels of a deep tree
// give theirs up and are opened again on the way back.
constexpr std::size_t maximumOpenLevels = 24;

// Opens the folder only if it is still the one that was seen. Failure leaves the reason in errno.
FileDescriptor openFolder(int parent, const char* name, const FileStatus& expected) {
    FileDescriptor folder(openat(parent, name, O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
    const auto status = folder ? FileStatus::at(folder.get(), "") : std::nullopt;
    if (!status) {
        return {};
    }
    if (!status->isSameItem(expected) || status->mountId != expected.mountId) {
        errno = ESTALE;
        return {};
    }
    return folder;
}

} // namespace

DirectoryWalker::DirectoryWalker(const Directory& top, HiddenEntries hiddenEntries, Order order)
    : topURL_(top.url()), hiddenEntries_(hiddenEntries), order_(order) {
    push({.descriptor = top.openForReading(), .status = top.status()});
}

const DirectoryWalker::Step* DirectoryWalker::next() {
    if (std::exchange(shouldDescend_, false)) {
        if (const Step* failure = enter()) {
            return failure;
        }
    }

    Level& level = levels_.back();
    std::string_view name;
    do {
        name = level.names.next(level.descriptor.get());
    } while (hiddenEntries_ == HiddenEntries::skip && isHiddenName(name));
    if (name.empty()) {
        return leave();
    }

    step_.name = name;
    step_.depth = levels_.size();
    const auto status = FileStatus::at(level.descriptor.get(), name.data());
    if (!status) {
        return fail(Event::unreadableEntry, errno);
    }
    step_.event = Event::entry;
    step_.status = *status;
    step_.status.isMountPoint = status->isMountPoint || status->mountId != level.status.mountId;
    return &step_;
}

void DirectoryWalker::descend() {
    shouldDescend_ = step_.event == Event::entry && step_.status.isDirectory() && !step_.status.isMountPoint;
}

FileURL DirectoryWalker::url() const {
    std::string relativePath;
    for (std::size_t level = 1; level < step_.depth; ++level) {
        relativePath += levels_[level].name;
        relativePath += '/';
    }
    relativePath += step_.name;
    return topURL_.appending(relativePath);
}

void DirectoryWalker::push(Level level) {
    if (order_ == Order::byName) {
        level.names.sort(level.descriptor.get());
    }
    levels_.push_back(std::move(level));
}

const DirectoryWalker::Step* DirectoryWalker::enter() {
    FileDescriptor folder = openFolder(parentDescriptor(), step_.name.data(), step_.status);
    if (!folder) {
        return fail(Event::listingFailed, errno);
    }
    push({.descriptor = std::move(folder), .name = std::string(step_.name), .status = step_.status});

    // The top keeps its descriptor, so that the walk goes on there even if the way back is lost.
    if (levels_.size() > maximumOpenLevels + 1) {
        Level& outer = levels_[levels_.size() - maximumOpenLevels - 1];
        outer.names.readAhead(outer.descriptor.get());
        outer.descriptor = FileDescriptor();
    }
    return nullptr;
}

const DirectoryWalker::Step* DirectoryWalker::leave() {
    Level& level = levels_.back();
    finishedName_ = level.name;
    step_.name = finishedName_;
    step_.depth = levels_.size() - 1;
    if (level.names.errorNumber() != 0 && !std::exchange(level.didReportError, true)) {
        return fail(Event::listingFailed, level.names.errorNumber());
    }
    if (levels_.size() == 1) {
        return nullptr;
    }

    Level& parent = levels_[levels_.size() - 2];
    if (!parent.descriptor) {
        parent.descriptor = openFolder(level.descriptor.get(), "..", parent.status);
        if (!parent.descriptor) {
            parent.names.abandon(ESTALE);
        }
    }
    levels_.pop_back();
    step_.event = Event::leftFolder;
    return &step_;
}

const DirectoryWalker::Step* DirectoryWalker::fail(Event event, int errorNumber) {
    step_.event = event;
    errorNumber_ = errorNumber;
    return &step_;
}

} // namespace korvane

#pragma once

#include "Host/DirectoryWalker.h"
#include "Host/FileURL.h"
#include "Host/HomeLayout.h"

#include <cstddef>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace korvane {

/// Whether a path lies in data that is never offered or touched, however much it looks like a cache:
/// keys, mail, synchronised folders, backups, disk images, the Trash. The disk is not read.
bool isProtectedUserDataPath(const FileURL& url, const HomeLayout& layout);

// The rules that hold in every home. The components must be in lower case already.
bool isAppleOwnedContainerPath(std::span<const std::string_view> components);
bool isProtectedLibraryPath(std::span<const std::string_view> components);
bool hasProtectedPathSuffix(std::span<const std::string_view> components);

/// The same test for a walk, at the cost of one name an entry and not of its whole path.
class ProtectedUserDataTracker {
public:
    ProtectedUserDataTracker(const FileURL& top, const HomeLayout& layout);

    bool isTopProtected() const { return levels_[topLevel_].isProtected; }

    /// `depth` is 1 for the top's own entries; a deeper entry lies in the last one given at `depth - 1`.
    bool isProtected(std::string_view name, std::size_t depth);
    /// A mount point counts too: it would go into the Trash with its folder, and be erased with it.
    bool isNoTouch(const DirectoryWalker::Step& step);

private:
    struct Level {
        std::size_t pathLength = 0;
        bool isProtected = false;
    };

    bool push(std::string_view name);
    bool matchesLastName() const;

    const HomeLayout& layout_;
    std::string lowercasedPath_;
    std::vector<Level> levels_{Level()};
    std::size_t topLevel_ = 0;
};

} // namespace korvane

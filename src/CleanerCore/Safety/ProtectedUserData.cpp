#include "CleanerCore/Safety/ProtectedUserData.h"

#include "Host/Text.h"

#include <algorithm>
#include <array>

namespace korvane {
namespace {

using namespace std::string_view_literals;

constexpr std::array fileProviderFolderNames{"fileprovider"sv, "file provider"sv};
constexpr std::array protectedLibraryFolderNames{"keychains"sv, "mail"sv, "messages"sv, "cloudstorage"sv};
constexpr std::array protectedSuffixes{".photoslibrary"sv, ".musiclibrary"sv, ".tvlibrary"sv, ".backup"sv,
                                       ".origin"sv};
constexpr std::array protectedDiskImageNames{"rootfs.img"sv,   "main.img"sv,   "data.img"sv, "storage.img"sv,
                                             "userdata.img"sv, "system.img"sv, "disk.img"sv, "vm.img"sv};

// No rule looks at more neighbouring components than this.
constexpr std::size_t longestRule = 3;

bool isOneOf(std::string_view name, const auto& names) {
    return std::find(names.begin(), names.end(), name) != names.end();
}

bool isAppleIdentifier(std::string_view name) {
    return name == "com.apple" || name.starts_with("com.apple.");
}

bool isAppleGroupIdentifier(std::string_view name) {
    constexpr std::string_view prefix = "group.";
    return isAppleIdentifier(name.starts_with(prefix) ? name.substr(prefix.size()) : name);
}

} // namespace

bool isProtectedUserDataPath(const FileURL& url, const HomeLayout& layout) {
    return ProtectedUserDataTracker(url, layout).isTopProtected();
}

bool isAppleOwnedContainerPath(std::span<const std::string_view> components) {
    for (std::size_t index = 0; index + 2 < components.size(); ++index) {
        const std::string_view folder = components[index + 1];
        const std::string_view identifier = components[index + 2];
        if (components[index] == "library" &&
            ((folder == "containers" && isAppleIdentifier(identifier)) ||
             (folder == "group containers" && isAppleGroupIdentifier(identifier)))) {
            return true;
        }
    }
    return false;
}

bool isProtectedLibraryPath(std::span<const std::string_view> components) {
    for (std::size_t index = 0; index + 1 < components.size(); ++index) {
        if (components[index] != "library") {
            continue;
        }
        const std::string_view folder = components[index + 1];
        const std::string_view below = index + 2 < components.size() ? components[index + 2] : "";
        if (folder == "mobile documents") {
            return below != ".trash";
        }
        if (isOneOf(folder, protectedLibraryFolderNames) || isOneOf(folder, fileProviderFolderNames) ||
            (folder == "application support" &&
             (below == "clouddocs" || isOneOf(below, fileProviderFolderNames)))) {
            return true;
        }
    }
    return false;
}

bool hasProtectedPathSuffix(std::span<const std::string_view> components) {
    return std::any_of(components.begin(), components.end(), [](std::string_view name) {
        const auto endsName = [&](std::string_view suffix) { return name.ends_with(suffix); };
        return std::any_of(protectedSuffixes.begin(), protectedSuffixes.end(), endsName) ||
               isOneOf(name, protectedDiskImageNames);
    });
}

ProtectedUserDataTracker::ProtectedUserDataTracker(const FileURL& top, const HomeLayout& layout)
    : layout_(layout) {
    for (const std::string_view name : top.components()) {
        push(name);
    }
    topLevel_ = levels_.size() - 1;
}

bool ProtectedUserDataTracker::isProtected(std::string_view name, std::size_t depth) {
    levels_.resize(topLevel_ + depth);
    lowercasedPath_.resize(levels_.back().pathLength);
    return push(name);
}

bool ProtectedUserDataTracker::isNoTouch(const DirectoryWalker::Step& step) {
    return isProtected(step.name, step.depth) ||
           (step.event == DirectoryWalker::Event::entry && step.status.isMountPoint);
}

bool ProtectedUserDataTracker::push(std::string_view name) {
    const bool isInProtectedFolder = levels_.back().isProtected;
    lowercasedPath_ += '/';
    appendLowercased(lowercasedPath_, name);
    levels_.push_back({.pathLength = lowercasedPath_.size()});
    levels_.back().isProtected = isInProtectedFolder || matchesLastName();
    return levels_.back().isProtected;
}

bool ProtectedUserDataTracker::matchesLastName() const {
    std::array<std::string_view, longestRule> names;
    const std::size_t count = std::min(names.size(), levels_.size() - 1);
    for (std::size_t index = 0; index < count; ++index) {
        const std::size_t level = levels_.size() - count + index;
        const std::size_t start = levels_[level - 1].pathLength + 1;
        names[index] = std::string_view(lowercasedPath_).substr(start, levels_[level].pathLength - start);
    }
    const auto tail = std::span<const std::string_view>(names).first(count);
    return isAppleOwnedContainerPath(tail) || isProtectedLibraryPath(tail) ||
           hasProtectedPathSuffix(tail.last(1)) || HomeLayout::isProtectedName(tail.back()) ||
           isOneOf(lowercasedPath_, layout_.protectedPathKeys);
}

} // namespace korvane

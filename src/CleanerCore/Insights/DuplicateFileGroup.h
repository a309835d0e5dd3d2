#pragma once

#include "CleanerCore/Insights/DuplicateKeeperRecommendation.h"
#include "CleanerCore/Insights/FileInsight.h"
#include "Host/HomeLayout.h"

#include <span>
#include <vector>

namespace korvane {

/// Files with the same content, and which of them to keep.
///
/// The layout says where the user's folders are. Give that of the scanned home, also to rebuild a group.
struct DuplicateFileGroup {
    /// The content's SHA-256.
    std::string id;
    /// The length of each copy.
    std::int64_t sizeBytes = 0;
    /// The keeper first.
    std::vector<FileInsight> files;

    /// Puts the files in keeper order, drops further names of one file, and floors the size at 0.
    static DuplicateFileGroup make(DuplicateFileGroup fields, const HomeLayout& layout);

    /// Null for an empty group.
    const FileInsight* keeper() const { return files.empty() ? nullptr : &files.front(); }
    std::span<const FileInsight> extraFiles() const {
        return std::span(files).subspan(files.empty() ? 0 : 1);
    }
    bool hasExtraCopies() const { return files.size() > 1; }

    std::int64_t reclaimableBytes() const;
    std::int64_t hardLinkedExtraBytes() const;
    bool hasHardLinkedExtras() const;

    /// None without an extra copy.
    std::optional<DuplicateKeeperRecommendation> keeperRecommendation(const HomeLayout& layout) const;

    /// From 0, the best place for a keeper, to 4, where applications keep their own files.
    static int preferredLocationRank(const FileURL& url, const HomeLayout& layout);
    /// The better place, then the older file, then the smaller path.
    static bool keeperOrder(const FileInsight& left, const FileInsight& right, const HomeLayout& layout);
    static std::vector<FileInsight> removingSameFileEntries(std::vector<FileInsight> entries);

    bool operator==(const DuplicateFileGroup&) const = default;
};

void to_json(Json& json, const DuplicateFileGroup& group);
void from_json(const Json& json, DuplicateFileGroup& group);

} // namespace korvane

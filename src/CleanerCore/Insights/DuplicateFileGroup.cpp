#include "CleanerCore/Insights/DuplicateFileGroup.h"

#include "CleanerCore/Insights/InsightOrders.h"
#include "CleanerCore/Insights/InsightRoots.h"
#include "CleanerCore/Support/Totals.h"
#include "Host/JsonCoding.h"

#include <algorithm>
#include <array>
#include <set>

namespace korvane {
namespace {

void members(auto& group, auto visit) {
    visit("id", group.id);
    visit("sizeBytes", group.sizeBytes);
    visit("files", group.files);
}

struct LocationRow {
    std::string_view name;
    std::optional<UserFolderKind> userFolder;
    int rank;
};

constexpr int unnamedLocationRank = 2;
constexpr int lastRank = 4;

// The first row that matches decides.
constexpr std::array<LocationRow, 7> locationRows{{
    {"Documents", UserFolderKind::documents, 0},
    {"Pictures", UserFolderKind::pictures, 1},
    {"Movies", UserFolderKind::movies, 1},
    {"Music", UserFolderKind::music, 1},
    {"Desktop", UserFolderKind::desktop, 2},
    {"Downloads", UserFolderKind::downloads, 3},
    {"Library", std::nullopt, lastRank},
}};

// The first thing that tells the keeper from another copy, if it speaks for the keeper.
std::optional<DuplicateKeeperRecommendationReason>
advantage(const FileInsight& keeper, const FileInsight& other, const HomeLayout& layout) {
    using enum DuplicateKeeperRecommendationReason;
    const std::array<std::pair<std::partial_ordering, DuplicateKeeperRecommendationReason>, 3> comparisons{{
        {DuplicateFileGroup::preferredLocationRank(keeper.url, layout) <=>
             DuplicateFileGroup::preferredLocationRank(other.url, layout),
         preferredLocation},
        {dateForOrdering(keeper.lastModified) <=> dateForOrdering(other.lastModified), olderModificationDate},
        {keeper.url <=> other.url, deterministicPathTieBreak},
    }};
    for (const auto& [order, reason] : comparisons) {
        if (std::is_neq(order)) {
            return std::is_lt(order) ? std::optional(reason) : std::nullopt;
        }
    }
    return std::nullopt;
}

} // namespace

DuplicateFileGroup DuplicateFileGroup::make(DuplicateFileGroup fields, const HomeLayout& layout) {
    std::stable_sort(fields.files.begin(), fields.files.end(),
                     [&](const auto& left, const auto& right) { return keeperOrder(left, right, layout); });
    fields.files = removingSameFileEntries(std::move(fields.files));
    fields.sizeBytes = atLeastZero(fields.sizeBytes);
    return fields;
}

std::int64_t DuplicateFileGroup::reclaimableBytes() const {
    return saturatingSum(extraFiles(), [](const FileInsight& file) {
        return file.reclaimsSpaceWhenRemoved() ? file.sizeBytes : 0;
    });
}

std::int64_t DuplicateFileGroup::hardLinkedExtraBytes() const {
    return saturatingSum(extraFiles(), [](const FileInsight& file) {
        return file.reclaimsSpaceWhenRemoved() ? 0 : file.sizeBytes;
    });
}

bool DuplicateFileGroup::hasHardLinkedExtras() const {
    return !std::ranges::all_of(extraFiles(), &FileInsight::reclaimsSpaceWhenRemoved);
}

std::optional<DuplicateKeeperRecommendation>
DuplicateFileGroup::keeperRecommendation(const HomeLayout& layout) const {
    if (!hasExtraCopies()) {
        return std::nullopt;
    }
    std::set<DuplicateKeeperRecommendationReason> reasons;
    for (const FileInsight& other : extraFiles()) {
        if (const auto reason =
                other.id == keeper()->id ? std::nullopt : advantage(*keeper(), other, layout)) {
            reasons.insert(*reason);
        }
    }
    return DuplicateKeeperRecommendation::make({.groupID = id,
                                                .keeperID = keeper()->id,
                                                .keeperPath = keeper()->url.text(),
                                                .duplicateCount = std::ssize(files),
                                                .reasons = {reasons.begin(), reasons.end()}});
}

int DuplicateFileGroup::preferredLocationRank(const FileURL& url, const HomeLayout& layout) {
    // An application may delete its files at any time, even from a folder that it calls "Documents".
    if (isApplicationFile(url, layout)) {
        return lastRank;
    }
    const auto components = url.components();
    for (const LocationRow& row : locationRows) {
        if (std::ranges::find(components, row.name) != components.end() ||
            (row.userFolder && isInUserFolder(url, *row.userFolder, layout))) {
            return row.rank;
        }
    }
    return unnamedLocationRank;
}

bool DuplicateFileGroup::keeperOrder(const FileInsight& left, const FileInsight& right,
                                     const HomeLayout& layout) {
    return advantage(left, right, layout).has_value();
}

std::vector<FileInsight> DuplicateFileGroup::removingSameFileEntries(std::vector<FileInsight> entries) {
    std::vector<FileInsight> kept;
    std::set<std::pair<std::uint64_t, std::uint64_t>> seen;
    for (FileInsight& entry : entries) {
        const auto& identity = entry.resourceIdentity;
        const bool isIdentified = identity && identity->systemNumber && identity->systemFileNumber > 0U;
        if (!isIdentified || seen.emplace(*identity->systemNumber, *identity->systemFileNumber).second) {
            kept.push_back(std::move(entry));
        }
    }
    return kept;
}

void to_json(Json& json, const DuplicateFileGroup& group) {
    members(group, memberWriter(json));
}

void from_json(const Json& json, DuplicateFileGroup& group) {
    members(group, memberReader(json));
}

} // namespace korvane

#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

namespace korvane {

/// What counts, and how much may, when an item is walked again before it is cleaned.
struct CleanupValidationOptions {
    static constexpr std::array<std::string_view, 9> packageExtensions{
        "app",    "appex",         "bundle",       "framework", "kext",
        "plugin", "photoslibrary", "musiclibrary", "tvlibrary"};

    /// Whether a folder of this name is a package. Scan and validation must agree, or their dates never
    /// would.
    static bool isPackageName(std::string_view name);

    bool includesHiddenFiles = false;
    bool includesPackageDescendants = false;
    /// The most descendants that may count.
    std::int64_t maximumDescendantItems = 1;
    /// The most descendants that may be visited, whether they count or not.
    std::int64_t maximumTraversalItems = 1;

    /// Whether the next entry of a depth-first walk counts. `skippedDepth` is the walk's own: it remembers
    /// the hidden folder or package that the walk is in.
    bool countsDescendant(std::string_view name, std::size_t depth, bool isDirectory,
                          std::optional<std::size_t>& skippedDepth) const;

    bool operator==(const CleanupValidationOptions&) const = default;
};

} // namespace korvane

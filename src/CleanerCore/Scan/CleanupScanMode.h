#pragma once

#include "Host/RawValue.h"

#include <array>
#include <span>

namespace korvane {

/// Each mode scans the places of those before it, and more.
enum class CleanupScanMode { standard, aggressive, direct };

constexpr auto rawValues(CleanupScanMode) {
    return rawValueList("standard", "aggressive", "direct");
}

inline constexpr std::array baseModes{CleanupScanMode::standard, CleanupScanMode::aggressive};
inline constexpr auto directDistributionModes = allCases<CleanupScanMode>();

constexpr std::span<const CleanupScanMode> availableModes(bool directModeAvailable) {
    using Modes = std::span<const CleanupScanMode>;
    return directModeAvailable ? Modes(directDistributionModes) : Modes(baseModes);
}

/// A mode that this build does not offer becomes `standard`.
constexpr CleanupScanMode resolved(CleanupScanMode mode, bool directModeAvailable) {
    return mode == CleanupScanMode::direct && !directModeAvailable ? CleanupScanMode::standard : mode;
}

} // namespace korvane

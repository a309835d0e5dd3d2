#pragma once

#include "Host/FileURL.h"
#include "KorvaneUI/State/Access/MacDistributionRuntime.h"

#include <span>
#include <vector>

namespace korvane {

class FileManager;

enum class MacFullDiskAccessStatus {
    /// Not probed, or there was nothing to test.
    unknown,
    /// A target is there, but none could be read.
    needsReview,
    probePassed,
};

/// Finds out whether the user's files can be read, by trying. Nothing here throws.
namespace MacFullDiskAccessProbe {

enum class TargetKind { directory, file };

struct Target {
    FileURL url;
    TargetKind kind = TargetKind::directory;

    bool operator==(const Target&) const = default;
};

struct TargetResult {
    bool exists = false;
    bool readSucceeded = false;

    bool operator==(const TargetResult&) const = default;
};

std::vector<Target> targets(const FileURL& homeDirectory);
TargetResult result(const Target& target, const FileManager& fileManager);
MacFullDiskAccessStatus status(std::span<const Target> targets, const FileManager& fileManager);

/// For the file manager's home. Only the direct build probes; the others go by their home-folder grant.
MacFullDiskAccessStatus currentStatus(const MacDistributionRuntime& distribution,
                                      const FileManager& fileManager);

} // namespace MacFullDiskAccessProbe

} // namespace korvane

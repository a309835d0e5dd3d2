#include "KorvaneUI/State/Access/MacFullDiskAccessProbe.h"

#include "Host/FileManager.h"
#include "Host/Files.h"

namespace korvane::MacFullDiskAccessProbe {

std::vector<Target> targets(const FileURL& homeDirectory) {
    // Linux has no privacy permission above the files' own, so listing the home is the whole test.
    return {{homeDirectory, TargetKind::directory}};
}

TargetResult result(const Target& target, const FileManager& fileManager) {
    const FileURL url = fileManager.resolvingSymbolicLinks(target.url);
    if (!fileManager.status(url)) {
        return {};
    }
    try {
        if (target.kind == TargetKind::directory) {
            return {.exists = true, .readSucceeded = !fileManager.openDirectory(url).list().error};
        }
        // Opening it is enough: none of its bytes are read.
        readFile(url, 0);
        return {.exists = true, .readSucceeded = true};
    } catch (const FileError&) {
        return {.exists = true};
    }
}

MacFullDiskAccessStatus status(std::span<const Target> targets, const FileManager& fileManager) {
    bool anyExists = false;
    for (const Target& target : targets) {
        const auto [exists, readSucceeded] = result(target, fileManager);
        if (readSucceeded) {
            return MacFullDiskAccessStatus::probePassed;
        }
        anyExists = anyExists || exists;
    }
    return anyExists ? MacFullDiskAccessStatus::needsReview : MacFullDiskAccessStatus::unknown;
}

MacFullDiskAccessStatus currentStatus(const MacDistributionRuntime& distribution,
                                      const FileManager& fileManager) {
    return distribution.isDirectDistribution() ? status(targets(fileManager.layout().home), fileManager)
                                               : MacFullDiskAccessStatus::unknown;
}

} // namespace korvane::MacFullDiskAccessProbe

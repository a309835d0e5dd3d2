#include "CleanerCore/Safety/CleanupValidationOptions.h"

#include "Host/FileURL.h"
#include "Host/Text.h"

#include <algorithm>

namespace korvane {

bool CleanupValidationOptions::isPackageName(std::string_view name) {
    const std::string extension = lowercased(pathExtension(name));
    return std::find(packageExtensions.begin(), packageExtensions.end(), extension) !=
           packageExtensions.end();
}

bool CleanupValidationOptions::countsDescendant(std::string_view name, std::size_t depth, bool isDirectory,
                                                std::optional<std::size_t>& skippedDepth) const {
    if (skippedDepth && depth > *skippedDepth) {
        return false;
    }
    const bool isLeftOut = !includesHiddenFiles && isHiddenName(name);
    const bool isClosedPackage = !includesPackageDescendants && isDirectory && isPackageName(name);
    skippedDepth = isLeftOut || isClosedPackage ? std::optional(depth) : std::nullopt;
    return !isLeftOut;
}

} // namespace korvane

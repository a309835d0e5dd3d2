#pragma once

#include <optional>
#include <string>

namespace korvane {

/// Which build is running. The defaults describe this one; whoever needs the answers is handed a value, so
/// that a test can pose as another build.
struct MacDistributionRuntime {
    /// None when it cannot be told, which counts as neither.
    std::optional<bool> isAppSandboxed = false;
    std::optional<std::string> distributionChannel = "developerid";

    /// The direct build offers the broadest scan mode, and scans without a grant of the home folder.
    bool isDirectDistribution() const {
        return isDistributionChannelDirect(isAppSandboxed, distributionChannel);
    }
    static bool isDistributionChannelDirect(std::optional<bool> isAppSandboxed,
                                            const std::optional<std::string>& distributionChannel);
};

} // namespace korvane

#include "KorvaneUI/State/Access/MacDistributionRuntime.h"

#include "Host/Text.h"

namespace korvane {

bool MacDistributionRuntime::isDistributionChannelDirect(
    std::optional<bool> isAppSandboxed, const std::optional<std::string>& distributionChannel) {
    return !isAppSandboxed.value_or(true) && distributionChannel &&
           lowercased(trimmed(*distributionChannel)) == "developerid";
}

} // namespace korvane

#pragma once

#include "CleanerCore/Relief/ResourceReliefAction.h"

#include <optional>

namespace korvane {

struct MacResourceReliefRuntime {
    /// Only a build that is known to be outside a sandbox may ask other applications to quit.
    static ResourceReliefCapability capability(std::optional<bool> isAppSandboxed) {
        if (!isAppSandboxed) {
            return ResourceReliefCapability::unknown();
        }
        return *isAppSandboxed ? ResourceReliefCapability::appSandbox()
                               : ResourceReliefCapability::supported();
    }
};

} // namespace korvane

#pragma once

#include "Host/RawValue.h"

namespace korvane {

enum class CleaningMode { moveToTrash, deletePermanently };

constexpr auto rawValues(CleaningMode) {
    return rawValueList("moveToTrash", "deletePermanently");
}

} // namespace korvane

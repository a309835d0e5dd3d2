#pragma once

#include "Host/Date.h"

#include <string>
#include <string_view>
#include <vector>

// Texts for people, in the given locale ("de", "zh-Hant") and never the process's.
namespace korvane {

/// A medium date and a short time in the local zone: "17.05.2025, 08:03".
std::string localizedDateTimeText(Date date, std::string_view localeIdentifier);

/// The fields of an ICU skeleton ("yMMMdjmm"), in the locale's own order and clock, in the local zone.
std::string localizedSkeletonDateText(Date date, std::string_view localeIdentifier,
                                      std::string_view skeleton);

/// "a, b und c".
std::string localizedListText(const std::vector<std::string>& items, std::string_view localeIdentifier);

} // namespace korvane

#pragma once

#include <optional>
#include <span>
#include <string_view>

// Fractions are held between 0 and 1, and one that is not a number counts as 0.
namespace korvane {

enum class MacDashboardUsageLevel { nominal, elevated, high };

/// For the processor's load.
MacDashboardUsageLevel usageLevel(double fraction);

/// For memory: the worse of what the pressure label and the used share say.
MacDashboardUsageLevel pressureLevel(std::string_view label, double fraction);

/// The newest (last) sample less the oldest; none for fewer than two.
std::optional<double> trendDelta(std::span<const double> samples);

} // namespace korvane

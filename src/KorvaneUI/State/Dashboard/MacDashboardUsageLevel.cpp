#include "KorvaneUI/State/Dashboard/MacDashboardUsageLevel.h"

#include "Host/Text.h"

#include <algorithm>
#include <cmath>

namespace korvane {
namespace {

using enum MacDashboardUsageLevel;

constexpr double highFraction = 0.85;
constexpr double elevatedProcessorFraction = 0.65;
constexpr double elevatedMemoryFraction = 0.70;

double clamped(double fraction) {
    return std::isnan(fraction) ? 0 : std::clamp(fraction, 0.0, 1.0);
}

MacDashboardUsageLevel levelOfFraction(double fraction, double elevatedFraction) {
    if (fraction >= highFraction) {
        return high;
    }
    return fraction >= elevatedFraction ? elevated : nominal;
}

MacDashboardUsageLevel levelOfLabel(std::string_view label) {
    const std::string word = lowercased(trimmed(label));
    if (word == "high") {
        return high;
    }
    return word == "moderate" || word == "fair" ? elevated : nominal;
}

} // namespace

MacDashboardUsageLevel usageLevel(double fraction) {
    return levelOfFraction(fraction, elevatedProcessorFraction);
}

MacDashboardUsageLevel pressureLevel(std::string_view label, double fraction) {
    return std::max(levelOfLabel(label), levelOfFraction(fraction, elevatedMemoryFraction));
}

std::optional<double> trendDelta(std::span<const double> samples) {
    if (samples.size() < 2) {
        return std::nullopt;
    }
    return clamped(samples.back()) - clamped(samples.front());
}

} // namespace korvane

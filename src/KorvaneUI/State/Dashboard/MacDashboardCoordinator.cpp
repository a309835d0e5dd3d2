#include "KorvaneUI/State/Dashboard/MacDashboardCoordinator.h"

#include "Desktop/UserDefaults.h"

#include <algorithm>
#include <array>

namespace korvane {
namespace {

using enum MacDashboardSection;
constexpr std::array navigableSections{dashboard,   cleanup,        reviewEvidence, restoreHistory, heatmap,
                                       largeFiles,  downloads,      duplicates,     security,       system,
                                       cpuAnalysis, memoryAnalysis, settings};

} // namespace

MacDashboardCoordinator::MacDashboardCoordinator(KorvaneDashboardLaunchDestination initialDestination,
                                                 UserDefaults& defaults, QObject* parent)
    : QObject(parent), selectedSection_(normalizedSection(section(initialDestination))),
      pendingLaunchDestinationProvider_(
          [&defaults] { return KorvaneDashboardLaunchRequestStore::takePendingDestination(defaults); }),
      pendingLaunchDestinationClearer_([&defaults] { KorvaneDashboardLaunchRequestStore::clear(defaults); }) {
}

bool MacDashboardCoordinator::isNavigable(MacDashboardSection section) {
    return std::ranges::find(navigableSections, section) != navigableSections.end();
}

MacDashboardSection MacDashboardCoordinator::normalizedSection(MacDashboardSection section) {
    return isNavigable(section) ? section : dashboard;
}

MacDashboardSection MacDashboardCoordinator::section(KorvaneDashboardLaunchDestination destination) {
    switch (destination) {
    case KorvaneDashboardLaunchDestination::dashboard: return dashboard;
    case KorvaneDashboardLaunchDestination::cleanupReview: return cleanup;
    case KorvaneDashboardLaunchDestination::memoryReview: return memoryAnalysis;
    case KorvaneDashboardLaunchDestination::systemReview: return system;
    case KorvaneDashboardLaunchDestination::iosGuide: return dashboard;
    }
    Q_UNREACHABLE();
}

void MacDashboardCoordinator::select(MacDashboardSection section) {
    const MacDashboardSection normalized = normalizedSection(section);
    if (normalized == selectedSection_)
        return;
    selectedSection_ = normalized;
    emit selectedSectionChanged();
}

void MacDashboardCoordinator::open(KorvaneDashboardLaunchDestination destination) {
    pendingLaunchDestinationClearer_();
    select(section(destination));
}

bool MacDashboardCoordinator::applyPendingLaunchDestination() {
    const auto destination = pendingLaunchDestinationProvider_();
    if (!destination)
        return false;
    select(section(*destination));
    return true;
}

} // namespace korvane

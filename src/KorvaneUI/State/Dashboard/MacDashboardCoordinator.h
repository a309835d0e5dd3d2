#pragma once

#include "KorvaneUI/State/Dashboard/KorvaneDashboardLaunchRequest.h"
#include "KorvaneUI/State/Dashboard/MacDashboardSection.h"

#include <QObject>

#include <functional>

namespace korvane {

class UserDefaults;

/// Which page the dashboard shows. Every move goes through here, so nothing reaches a page it should not.
class MacDashboardCoordinator : public QObject {
    Q_OBJECT

public:
    using DestinationProvider = std::function<std::optional<KorvaneDashboardLaunchDestination>()>;
    using DestinationClearer = std::function<void()>;

    MacDashboardCoordinator(KorvaneDashboardLaunchDestination initialDestination, UserDefaults& defaults,
                            QObject* parent = nullptr);

    MacDashboardSection selectedSection() const { return selectedSection_; }
    void select(MacDashboardSection section);
    /// Forgets a waiting request first, so that it is not applied again later.
    void open(KorvaneDashboardLaunchDestination destination);
    /// Takes a waiting request and opens its screen. False when there was none.
    bool applyPendingLaunchDestination();

    static MacDashboardSection normalizedSection(MacDashboardSection section);
    static MacDashboardSection section(KorvaneDashboardLaunchDestination destination);
    static bool isNavigable(MacDashboardSection section);

signals:
    void selectedSectionChanged();

private:
    MacDashboardSection selectedSection_;
    const DestinationProvider pendingLaunchDestinationProvider_;
    const DestinationClearer pendingLaunchDestinationClearer_;
};

} // namespace korvane

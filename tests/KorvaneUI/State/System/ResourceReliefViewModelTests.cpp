#include "KorvaneUI/State/System/MacResourceReliefRuntime.h"
#include "KorvaneUI/State/System/MacResourceReliefViewModel.h"
#include "Support/Qt/QtTesting.h"

#include <QSignalSpy>

#include <atomic>
#include <map>
#include <mutex>

namespace korvane::testing {
namespace {

using Status = ResourceReliefActionStatus;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

constexpr std::int32_t korvanePid = 50;

ResourceReliefProcessSnapshot application(std::int32_t pid, std::string id, std::string name,
                                          double cpu = 0.1, double memory = 0.1) {
    return {.displayName = std::move(name),
            .bundleIdentifier = std::move(id),
            .processIdentifier = pid,
            .isUserVisible = true,
            .launchDate = Date::fromUnixSeconds(1'700'000'000 + pid),
            .usage = ResourceReliefUsageMetrics::make(
                {.cpuFractionOfTotalCapacity = cpu, .memoryFractionOfPhysicalMemory = memory})};
}

/// A desktop that the test changes between the listing and the request, and that notes every request.
struct FakeDesktop {
    std::mutex lock;
    std::vector<ResourceReliefProcessSnapshot> running;
    /// What a fresh look finds, by pid; a pid missing here has gone.
    std::map<std::int32_t, ResourceReliefProcessSnapshot> now;
    std::set<std::int32_t> refusesDelivery;
    std::vector<std::int32_t> asked;
    // Counted on the worker, read by the test.
    std::atomic<int> listings = 0;
    ResourceReliefCapability capability = ResourceReliefCapability::supported();

    MacResourceReliefWork work() {
        return {.candidateProvider =
                    [this] {
                        const std::scoped_lock held(lock);
                        ++listings;
                        return running;
                    },
                .capabilityProvider =
                    [this] {
                        const std::scoped_lock held(lock);
                        return capability;
                    },
                .revalidationProvider =
                    [this](const ResourceReliefCandidate& candidate) {
                        const std::scoped_lock held(lock);
                        const auto found = now.find(candidate.processIdentifier);
                        return found == now.end() ? std::nullopt : std::optional(found->second);
                    },
                .quitRequester =
                    [this](const ResourceReliefProcessSnapshot& snapshot) {
                        const std::scoped_lock held(lock);
                        asked.push_back(snapshot.processIdentifier);
                        return !refusesDelivery.contains(snapshot.processIdentifier);
                    },
                .postQuitRefreshDelay = std::chrono::milliseconds(200)};
    }
    void show(std::vector<ResourceReliefProcessSnapshot> snapshots) {
        const std::scoped_lock held(lock);
        running = snapshots;
        now.clear();
        for (const auto& snapshot : snapshots)
            now[snapshot.processIdentifier] = snapshot;
    }
};

struct ResourceReliefViewModelTest : ::testing::Test {
    FakeDesktop desktop;
    std::optional<MacResourceReliefViewModel> viewModel;

    MacResourceReliefViewModel& model() {
        if (!viewModel)
            viewModel.emplace(desktop.work(), korvanePid, std::string("org.korvane.Korvane"));
        return *viewModel;
    }
    void refreshed() {
        model().refresh();
        ASSERT_TRUE(eventually([this] { return model().isSettled(); }));
    }
    const ResourceReliefCandidate& candidate(std::int32_t pid) {
        const auto& all = model().candidates();
        const auto found = std::ranges::find(all, pid, &ResourceReliefCandidate::processIdentifier);
        EXPECT_NE(found, all.end()) << pid;
        return *found;
    }
    void tick(std::int32_t pid) { model().setSelected(true, candidate(pid)); }
    std::vector<Status> request() {
        QSignalSpy finished(&model(), &MacResourceReliefViewModel::quitRequestFinished);
        EXPECT_TRUE(model().requestQuitForSelection());
        EXPECT_TRUE(eventually([&] { return finished.count() == 1; }));
        std::vector<Status> statuses;
        for (const auto& result : model().lastResults())
            statuses.push_back(result.status);
        return statuses;
    }
};

TEST_F(ResourceReliefViewModelTest, ListsByEachShareAndKeepsKorvaneAndTheDesktopUnticked) {
    desktop.show({application(11, "org.example.Editor", "Editor", 0.05, 0.40),
                  application(12, "org.example.Player", "Player", 0.30, 0.02),
                  application(korvanePid, "org.korvane.Korvane", "Korvane", 0.9, 0.9),
                  application(13, "org.gnome.Nautilus", "Files", 0.2, 0.2),
                  application(14, "openbox", "openbox")});
    refreshed();

    const auto names = [](const std::vector<ResourceReliefCandidate>& list) {
        std::vector<std::string> result;
        for (const auto& candidate : list)
            if (candidate.eligibility.isActionable)
                result.push_back(candidate.displayName);
        return result;
    };
    EXPECT_THAT(names(model().cpuSortedCandidates()), ElementsAre("Player", "Editor"));
    EXPECT_THAT(names(model().memorySortedCandidates()), ElementsAre("Editor", "Player"));
    for (const std::int32_t pid : {korvanePid, 13, 14}) {
        tick(pid);
        EXPECT_THAT(model().selectedIDs(), IsEmpty()) << pid;
    }
    EXPECT_FALSE(model().canRequestQuit());
    EXPECT_FALSE(model().requestQuitForSelection());
    EXPECT_THAT(desktop.asked, IsEmpty());
}

// Each pick changes between the listing and the request; only the one still the same is asked.
TEST_F(ResourceReliefViewModelTest, LooksAgainBeforeAskingAndListsEveryOutcome) {
    std::vector<ResourceReliefProcessSnapshot> shown;
    for (std::int32_t pid = 21; pid <= 29; ++pid)
        shown.push_back(
            application(pid, "org.example.App" + std::to_string(pid), "App " + std::to_string(pid)));
    desktop.show(shown);
    refreshed();
    for (std::int32_t pid = 21; pid <= 29; ++pid)
        tick(pid);
    EXPECT_THAT(desktop.asked, IsEmpty()) << "nothing is sent by ticking";

    {
        const std::scoped_lock held(desktop.lock);
        desktop.now.erase(22);                                             // gone
        desktop.now[23].isTerminated = true;                               // a zombie
        desktop.now[24].launchDate = Date::fromUnixSeconds(1'800'000'000); // the pid was reused
        desktop.now[25].bundleIdentifier = "org.example.Other";            // another program now
        desktop.now[26].isUserVisible = false;                             // no window any more
        desktop.refusesDelivery = {27};
    }
    EXPECT_THAT(request(), ElementsAre(Status::requestSent, Status::alreadyExited, Status::alreadyExited,
                                       Status::staleCandidate, Status::staleCandidate, Status::protected_,
                                       Status::failedToSend, Status::requestSent, Status::requestSent));
    EXPECT_THAT(desktop.asked, ElementsAre(21, 27, 28, 29));
    EXPECT_THAT(model().selectedIDs(), IsEmpty());
}

TEST_F(ResourceReliefViewModelTest, RefreshesAgainAfterADeliveredRequestSoThatWhatQuitLeaves) {
    desktop.show(
        {application(31, "org.example.Editor", "Editor"), application(32, "org.example.Player", "Player")});
    refreshed();
    tick(31);
    const int before = desktop.listings;
    request();
    {
        const std::scoped_lock held(desktop.lock);
        desktop.running.erase(desktop.running.begin());
    }
    // The first listing right after the request can still see it; the delayed one must not.
    ASSERT_TRUE(eventually([&] { return desktop.listings >= before + 2 && model().isSettled(); }));
    EXPECT_THAT(model().candidates(),
                ElementsAre(::testing::Field(&ResourceReliefCandidate::displayName, "Player")));

    // A request that reached nobody schedules no second look.
    {
        const std::scoped_lock held(desktop.lock);
        desktop.refusesDelivery = {32};
    }
    tick(32);
    request();
    ASSERT_TRUE(eventually([&] { return model().isSettled(); }));
    const int afterFailure = desktop.listings;
    QTest::qWait(400);
    EXPECT_EQ(desktop.listings, afterFailure);
}

TEST_F(ResourceReliefViewModelTest, InASandboxSendsNothingAndSaysSo) {
    desktop.show({application(41, "org.example.Editor", "Editor")});
    refreshed();
    tick(41);
    desktop.capability = ResourceReliefCapability::appSandbox();
    EXPECT_THAT(request(), ElementsAre(Status::unavailableInSandbox));
    EXPECT_THAT(desktop.asked, IsEmpty());
    refreshed();
    tick(41);
    EXPECT_THAT(model().selectedIDs(), IsEmpty());
}

TEST_F(ResourceReliefViewModelTest, DropsATickWhoseApplicationLeftTheList) {
    desktop.show(
        {application(51, "org.example.Editor", "Editor"), application(52, "org.example.Player", "Player")});
    refreshed();
    tick(51);
    tick(52);
    desktop.show({application(52, "org.example.Player", "Player")});
    refreshed();
    ASSERT_EQ(model().selectedCount(), 1u);
    EXPECT_EQ(model().selectedIDs().begin()->rawValue, candidate(52).id.rawValue);
}

// One row for a window's owner or a unit's leader, named by its entry, else by its class, never by its title.
TEST(RunningApplications, AreTheOwnersOfWindowsAndTheLeadersOfApplicationUnits) {
    const auto process = [](std::int32_t pid, std::int32_t parent, std::string unit = "session-2.scope") {
        return ProcessReading{.processIdentifier = pid,
                              .parentProcessIdentifier = parent,
                              .startTicks = 500,
                              .unit = std::move(unit)};
    };
    RunningProgramsView view{
        .processes = {process(100, 1), process(101, 100), process(102, 1),
                      process(200, 1, "app-org.example.Player-9.scope"),
                      process(201, 200, "app-org.example.Player-9.scope"), process(300, 1)},
        .windows =
            {{.window = 7, .processIdentifier = 100, .windowClass = "Gedit", .acceptsCloseRequest = true},
             {.window = 8, .processIdentifier = 100, .windowClass = "Gedit", .isActive = true},
             {.window = 9,
              .processIdentifier = 300,
              .windowClass = "Korvane-Probe",
              .acceptsCloseRequest = true},
             {.window = 10, .processIdentifier = 999, .windowClass = "Stranger"}},
        .desktopEntries = {{.id = "org.gnome.gedit", .name = "Text Editor", .startupWMClass = "gedit"},
                           {.id = "org.example.Player", .name = "Player"}},
        .bootTime = 1'700'000'000,
        .ticksPerSecond = 100};
    const auto found = MacResourceReliefRuntime::runningApplications(view);
    ASSERT_EQ(found.size(), 3u);
    EXPECT_EQ(found[0].snapshot.processIdentifier, 100);
    EXPECT_EQ(found[0].snapshot.displayName, "Text Editor");
    EXPECT_EQ(found[0].snapshot.bundleIdentifier, "org.gnome.gedit");
    EXPECT_TRUE(found[0].snapshot.isFrontmost);
    EXPECT_EQ(found[0].closableWindows, std::vector<std::uint32_t>{7});
    EXPECT_EQ(found[0].snapshot.launchDate, Date::fromUnixSeconds(1'700'000'005));
    EXPECT_EQ(found[1].snapshot.processIdentifier, 200);
    EXPECT_EQ(found[1].snapshot.displayName, "Player");
    EXPECT_TRUE(found[1].closableWindows.empty());
    EXPECT_EQ(found[2].snapshot.displayName, "Korvane-Probe");
    EXPECT_EQ(found[2].snapshot.bundleIdentifier, "Korvane-Probe");
}

} // namespace
} // namespace korvane::testing

#include "CleanerCore/Audit/CleanupRunJournal.h"
#include "Desktop/AccessibilityAnnouncer.h"
#include "KorvaneUI/Design/KorvaneTheme.h"
#include "KorvaneUI/Shell/DashboardLifecycle.h"
#include "KorvaneUI/Shell/KorvaneLaunchScanProbe.h"
#include "KorvaneUI/State/Cleaner/CleanerFixture.h"
#include "KorvaneUI/State/Dashboard/DashboardLifecycleRules.h"
#include "KorvaneUI/State/Dashboard/KorvaneDashboardLaunchRequest.h"
#include "KorvaneUI/State/Dashboard/MacDashboardCoordinator.h"
#include "KorvaneUI/State/Insights/MacInsightsViewModel.h"
#include "KorvaneUI/State/Stores/CleanupIgnoreStore.h"
#include "KorvaneUI/State/Stores/HomeAccessBookmarkStore.h"
#include "KorvaneUI/Views/Frame/CopyContext.h"
#include "KorvaneUI/Views/Frame/DashboardPresenter.h"
#include "KorvaneUI/Views/History/RestoreHistoryPresenter.h"
#include "KorvaneUI/Views/Home/HomePresenter.h"
#include "Support/Privileges.h"

#include <sys/stat.h>

namespace korvane::testing {
namespace {

using ::testing::AllOf;
using ::testing::HasSubstr;
using ::testing::Not;
using ::testing::StartsWith;

/// The whole graph on a temporary home, as the program composes it.
struct DashboardLifecycleTest : ::testing::Test {
    TemporaryHome home;

    DashboardLifecycleTest() {
        home.file(".cache/a");
        home.file("probe/.cache/a");
        home.makeOld();
    }

    MacCleanerDashboardDependencies dependencies = MacCleanerDashboardDependencies::live(
        std::make_shared<UserDefaults>(home.url("settings/Korvane.conf")),
        [this] { return std::make_shared<const FileManager>(home.layout()); },
        [] { return std::vector<AppCacheRunningApplicationIdentity>(); },
        CleanupAuditStore(home.url("audit/log.json")));
    CleanerViewModel& cleaner = *dependencies.cleanerViewModel;
    UserDefaults& defaults = *dependencies.defaults;
    KorvaneTheme theme;
    CopyContext copy;
    DashboardPresenter presenter{dependencies, theme, copy};
    AccessibilityAnnouncer announcer;
    DashboardLifecycle lifecycle{presenter, announcer};
};

// The stores load before any page that would show their messages is open.
TEST_F(DashboardLifecycleTest, SavedDataThatCannotBeReadIsToldAtOnce) {
    const FileURL settings = home.url("damaged/Korvane.conf");
    UserDefaults(settings).set(CleanupIgnoreStore::defaultStorageKey, "[");
    UserDefaults(settings).set(HomeAccessBookmarkStore::defaultStorageKey, "{");
    auto opened = MacCleanerDashboardDependencies::live(
        std::make_shared<UserDefaults>(settings),
        [this] { return std::make_shared<const FileManager>(home.layout()); },
        [] { return std::vector<AppCacheRunningApplicationIdentity>(); },
        CleanupAuditStore(home.url("audit/log.json")));
    DashboardPresenter dashboard{opened, theme, copy};
    DashboardLifecycle(dashboard, announcer).runAppearTask();
    ASSERT_TRUE(eventually([&] { return dashboard.finderRevealAlert().has_value(); }));
    EXPECT_EQ(dashboard.finderRevealAlert()->title, "Saved Data Could Not Be Read");
    EXPECT_THAT(dashboard.finderRevealAlert()->message.toStdString(),
                AllOf(HasSubstr("Could not load ignored cleanup items"),
                      HasSubstr("Could not read the saved home folder access record")));

    DashboardLifecycle(presenter, announcer).runAppearTask();
    EXPECT_FALSE(presenter.finderRevealAlert()) << "Nothing to tell";
}

// A history cut short or that may not be read is no empty one: the launch's alert names it beside the other
// saved data, and the home says it in place of "nothing recorded yet".
TEST_F(DashboardLifecycleTest, AHistoryThatCannotBeReadIsToldAtLaunchAndNotCalledEmpty) {
    for (const bool cutShort : {true, false}) {
        SCOPED_TRACE(cutShort ? "cut short" : "no permission to read");
        TemporaryHome here;
        const FileURL log = here.write("data/cleanup-audit-log.json", R"([{"id": "broken", )");
        const FileURL settings = here.url("settings/Korvane.conf");
        if (cutShort) {
            UserDefaults(settings).set(CleanupIgnoreStore::defaultStorageKey, "[");
            // The same crash left the journal of the run that it ended unreadable.
            here.write("data/" + CleanupRunJournal::fileURL(log, Uuid::random()).lastPathComponent(),
                       "[Trash Info]\n");
        }
        std::optional<UnprivilegedUser> user;
        if (!cutShort) {
            here.write("data/cleanup-audit-log.json", "[]");
            user.emplace(here);
            ASSERT_EQ(chmod(log.path().c_str(), 0), 0);
        }
        auto opened = MacCleanerDashboardDependencies::live(
            std::make_shared<UserDefaults>(settings),
            [&here] { return std::make_shared<const FileManager>(here.layout()); },
            [] { return std::vector<AppCacheRunningApplicationIdentity>(); }, CleanupAuditStore(log));
        DashboardPresenter dashboard{opened, theme, copy};
        HomePresenter homePage;
        homePage.setDashboard(&dashboard);
        DashboardLifecycle(dashboard, announcer).runAppearTask();

        ASSERT_TRUE(eventually([&] { return dashboard.finderRevealAlert().has_value(); }));
        EXPECT_EQ(dashboard.finderRevealAlert()->title, "Saved Data Could Not Be Read");
        const std::string unreadable = KorvaneCopy().unreadableAuditLogStatus(false).toStdString();
        EXPECT_THAT(dashboard.finderRevealAlert()->message.toStdString(), HasSubstr(unreadable));
        if (cutShort) {
            // Its first line is gone, and with it what ran.
            EXPECT_THAT(dashboard.finderRevealAlert()->message.toStdString(),
                        AllOf(HasSubstr("Could not load ignored cleanup items"),
                              HasSubstr("The record of an interrupted operation could not be read")));
        }
        EXPECT_THAT(homePage.activityNote().toStdString(), StartsWith(unreadable));
        EXPECT_TRUE(homePage.activityNoteWarns());
        EXPECT_NE(homePage.activityNote(), KorvaneCopy().cleanupHistoryEmptyText());

        // Told once; a window that shows again does not repeat it.
        dashboard.dismissAlert();
        DashboardLifecycle(dashboard, announcer).runAppearTask();
        if (!cutShort) {
            EXPECT_FALSE(dashboard.finderRevealAlert()) << "told once";
        }
        homePage.setDashboard(nullptr);
    }

    // A history that is only empty says so.
    HomePresenter homePage;
    homePage.setDashboard(&presenter);
    ASSERT_TRUE(eventually([&] { return cleaner.audit().isAuditLogLoaded(); }));
    EXPECT_EQ(homePage.activityNote(), KorvaneCopy().cleanupHistoryEmptyText());
    EXPECT_FALSE(homePage.activityNoteWarns());
    homePage.setDashboard(nullptr);
}

namespace {

CleanupCandidate candidateIn(const TemporaryHome& home, const std::string& name) {
    return {.id = name, .url = home.url(".cache/" + name), .displayName = name, .sizeBytes = 10};
}

CleanupAuditEntry savedCleanup(const TemporaryHome& home, double at) {
    const CleanupCandidate candidate = candidateIn(home, "saved");
    return CleanupAuditEntry::make(
        {.id = Uuid::random(),
         .occurredAt = {at},
         .operation = CleanupAuditOperation::clean,
         .succeededItemCount = 1,
         .affectedBytes = 10,
         .cleanedItems = {
             {.candidate = candidate, .destinationURL = home.url(".local/share/Trash/files/saved")}}});
}

/// A journal that a killed run left, its first line damaged by `damage`.
void leaveJournal(const TemporaryHome& home, const FileURL& log, CleanupAuditOperation operation,
                  const std::function<std::string(std::string)>& damage) {
    const CleanupAuditEntry requested{.id = Uuid::random(), .occurredAt = {300}, .operation = operation};
    std::vector<CleanupCandidate> candidates{candidateIn(home, "a"), candidateIn(home, "b")};
    if (operation == CleanupAuditOperation::restore) {
        std::vector<CleanedItem> items;
        for (const CleanupCandidate& candidate : candidates)
            items.push_back({.candidate = candidate,
                             .destinationURL = home.url(".local/share/Trash/files/" + candidate.id)});
        CleanupRunJournal::start(log, requested, items);
    } else {
        CleanupRunJournal::start(log, requested, candidates);
    }
    const FileURL journal = CleanupRunJournal::fileURL(log, requested.id);
    const std::string name = "data/" + journal.lastPathComponent();
    home.write(name, damage(home.read(name)));
}

std::string changedByte(std::string bytes) {
    bytes.front() = '#';
    return bytes;
}

std::string withoutFirstLine(const std::string& bytes) {
    return bytes.substr(bytes.find('\n') + 1);
}

// The damage is in the word that names the run.
std::string changedKind(std::string bytes) {
    const std::string_view word = R"("operation":")";
    bytes.at(bytes.find(word) + word.size()) = 'X';
    return bytes;
}

} // namespace

// Whatever lies aside beside the history, a history file that broke or the journal of a killed run that
// could not be read, every launch says so for as long as it lies there, names the run as it was, and the
// history is never said to be whole.
TEST_F(DashboardLifecycleTest, WhatLiesAsideIsToldAtEveryLaunchAndTheHistoryNeverReadsWhole) {
    const auto brokenHistory = [](std::function<void(const TemporaryHome&, const FileURL&)> breaking) {
        return [breaking](const TemporaryHome& here, const FileURL& log) {
            breaking(here, log);
            // A save keeps aside what it cannot read, and begins the history anew.
            CleanupAuditStore(log).append(savedCleanup(here, 200));
        };
    };
    const auto journal = [](CleanupAuditOperation operation, std::function<std::string(std::string)> damage) {
        return [operation, damage](const TemporaryHome& here, const FileURL& log) {
            leaveJournal(here, log, operation, damage);
        };
    };
    struct Case {
        const char* name;
        std::function<void(const TemporaryHome&, const FileURL&)> keepAside;
        const char* said;
    };
    const std::string historyAside = "Record integrity: an earlier cleanup history file could not be read";
    const std::vector<Case> cases{
        {"history cut", brokenHistory([](const TemporaryHome& here, const FileURL&) {
             const std::string text = here.read("data/cleanup-audit-log.json");
             here.write("data/cleanup-audit-log.json", text.substr(0, text.size() / 2));
         }),
         historyAside.c_str()},
        {"history made a folder", brokenHistory([](const TemporaryHome& here, const FileURL& log) {
             removeFile(log);
             here.write("data/cleanup-audit-log.json/inside", "not a history");
         }),
         historyAside.c_str()},
        {"history a link to /dev/null", brokenHistory([](const TemporaryHome&, const FileURL& log) {
             removeFile(log);
             ASSERT_EQ(symlink("/dev/null", log.path().c_str()), 0);
         }),
         historyAside.c_str()},
        {"history over 1 MiB", brokenHistory([](const TemporaryHome& here, const FileURL&) {
             here.write("data/cleanup-audit-log.json",
                        here.read("data/cleanup-audit-log.json") +
                            std::string(CleanupAuditStore::maximumFileBytes, ' '));
         }),
         historyAside.c_str()},
        {"cleanup journal, a changed byte", journal(CleanupAuditOperation::clean, changedByte),
         "The record of an interrupted cleanup could not be read"},
        {"cleanup journal without its first line", journal(CleanupAuditOperation::clean, withoutFirstLine),
         "The record of an interrupted cleanup could not be read"},
        {"restore journal, a changed byte", journal(CleanupAuditOperation::restore, changedByte),
         "The record of an interrupted restore could not be read"},
        {"restore journal without its first line", journal(CleanupAuditOperation::restore, withoutFirstLine),
         "The record of an interrupted restore could not be read"},
        // Its items are in the Trash, which a cleanup's are not.
        {"restore journal, a changed byte in its kind", journal(CleanupAuditOperation::restore, changedKind),
         "The record of an interrupted restore could not be read"},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.name);
        TemporaryHome here;
        const FileURL log = here.url("data/cleanup-audit-log.json");
        CleanupAuditStore(log).append(savedCleanup(here, 100));
        each.keepAside(here, log);
        for (const int launch : {1, 2}) {
            SCOPED_TRACE("launch " + std::to_string(launch));
            auto opened = MacCleanerDashboardDependencies::live(
                std::make_shared<UserDefaults>(here.url("settings/Korvane.conf")),
                [&here] { return std::make_shared<const FileManager>(here.layout()); },
                [] { return std::vector<AppCacheRunningApplicationIdentity>(); }, CleanupAuditStore(log));
            DashboardPresenter dashboard{opened, theme, copy};
            HomePresenter homePage;
            homePage.setDashboard(&dashboard);
            RestoreHistoryPresenter historyPage(dashboard);
            DashboardLifecycle(dashboard, announcer).runAppearTask();
            ASSERT_TRUE(eventually([&] { return dashboard.finderRevealAlert().has_value(); }));

            std::vector<std::string> aside;
            for (const std::string& name : here.names("data"))
                if (name != "cleanup-audit-log.json")
                    aside.push_back(here.url("data/" + name).text());
            ASSERT_EQ(aside.size(), 1) << "one record lies aside, and the history beside it";
            EXPECT_THAT(dashboard.finderRevealAlert()->message.toStdString(),
                        AllOf(HasSubstr(each.said), HasSubstr(aside[0])));
            EXPECT_THAT(homePage.activityNote().toStdString(), HasSubstr(aside[0]));
            EXPECT_TRUE(homePage.activityNoteWarns());
            EXPECT_THAT(historyPage.integrityText().toStdString(),
                        AllOf(HasSubstr(aside[0]), HasSubstr("not"), Not(HasSubstr("no entry was changed"))));
            EXPECT_TRUE(historyPage.integrityBroken());
            homePage.setDashboard(nullptr);
        }
    }
}

TEST_F(DashboardLifecycleTest, TheFirstLaunchsDefaultDoesNotResetTheProbesScan) {
    lifecycle.prepareLaunch();
    EXPECT_EQ(presenter.scanMode(), "direct");
    int written = 0;
    QObject context;
    KorvaneLaunchScanProbe::run(cleaner, {home.url("probe"), home.url("report.json")}, &context,
                                [&] { ++written; });
    lifecycle.runAppearTask();
    ASSERT_TRUE(eventually([&] { return written > 0; }));
    EXPECT_TRUE(KorvaneLaunchScanProbe::decodeReport(home.read("report.json")).didCompleteScan);
    EXPECT_EQ(cleaner.report().candidates.size(), 1);
}

// On a read-only settings folder the build's default is not stored: that is said, and the mode holds all the
// same, so that the first review does not offer every cache as safe. Nothing else resets it.
TEST_F(DashboardLifecycleTest, TheFirstLaunchsDefaultHoldsWhenItCannotBeStored) {
    home.write("settings", "a file where the folder would be");
    lifecycle.prepareLaunch();
    EXPECT_EQ(presenter.scanMode(), "direct");
    EXPECT_TRUE(presenter.settingsError().startsWith(QStringLiteral("Could not save the setting: ")))
        << presenter.settingsError().toStdString();
    EXPECT_EQ(defaults.string(DashboardLifecycleRules::scanModeKey), std::nullopt);
    presenter.reloadSettings();
    lifecycle.runAppearTask();
    EXPECT_EQ(presenter.scanMode(), "direct");
}

TEST_F(DashboardLifecycleTest, AnotherModeAfterAppearingEmptiesTheListAndKeepsTheResults) {
    lifecycle.prepareLaunch();
    lifecycle.runAppearTask();
    cleaner.startScan({.homeDirectory = home.url()});
    ASSERT_TRUE(eventually([&] { return cleaner.phase() == CleanerViewModel::Phase::ready; }));
    cleaner.selection().selectAllCandidates();
    cleaner.cleanSelectedCandidates(CleaningMode::moveToTrash);
    ASSERT_TRUE(eventually([&] { return cleaner.isSettled() && cleaner.lastCleanResult(); }));
    cleaner.startScan({.homeDirectory = home.url("probe")});
    ASSERT_TRUE(eventually([&] { return !cleaner.report().candidates.empty(); }));

    presenter.setScanMode(QStringLiteral("aggressive"));
    EXPECT_TRUE(cleaner.report().candidates.empty());
    EXPECT_TRUE(cleaner.lastCleanResult());
    EXPECT_EQ(defaults.string(DashboardLifecycleRules::scanModeKey), "aggressive");
}

TEST_F(DashboardLifecycleTest, AppearingTakesAWaitingRequestAndSpeaksTheOutcome) {
    KorvaneDashboardLaunchRequestStore::write(KorvaneDashboardLaunchDestination::memoryReview, defaults);
    lifecycle.runAppearTask();
    EXPECT_EQ(dependencies.coordinator->selectedSection(), MacDashboardSection::memoryAnalysis);
    EXPECT_EQ(KorvaneDashboardLaunchRequestStore::pendingRequest(defaults), std::nullopt);

    cleaner.startScan({.homeDirectory = home.url()});
    ASSERT_TRUE(eventually([&] { return cleaner.phase() == CleanerViewModel::Phase::ready; }));
    EXPECT_EQ(announcer.text(), "Scan complete");
}

TEST_F(DashboardLifecycleTest, TheInsightScanIsSpokenOnlyWhenItCompletes) {
    lifecycle.runAppearTask();
    MacInsightsViewModel& insights = presenter.insights();
    insights.startScan();
    insights.cancelScan();
    ASSERT_TRUE(eventually([&] { return insights.isSettled(); }));
    EXPECT_NE(announcer.text(), "Analysis complete");

    insights.startScan();
    ASSERT_TRUE(eventually([&] { return insights.phase() == MacInsightsViewModel::Phase::ready; }));
    EXPECT_EQ(announcer.text(), "Analysis complete");
}

TEST_F(DashboardLifecycleTest, AStoredDirectModeStaysInTheDirectBuildOnly) {
    defaults.set(DashboardLifecycleRules::scanModeKey, "direct");
    presenter.reloadSettings();
    lifecycle.runAppearTask();
    EXPECT_EQ(presenter.scanMode(), "direct");

    KorvaneTheme otherTheme;
    CopyContext otherCopy;
    DashboardPresenter sandboxed{
        dependencies, otherTheme, otherCopy,
        MacDistributionRuntime{.isAppSandboxed = true, .distributionChannel = "appstore"}};
    DashboardLifecycle(sandboxed, announcer).runAppearTask();
    EXPECT_EQ(sandboxed.scanMode(), "standard");
    EXPECT_EQ(sandboxed.fullDiskAccessStatus(), MacFullDiskAccessStatus::unknown);
}

TEST_F(DashboardLifecycleTest, TheDirectBuildProbesTheHomeEachTimeItAppears) {
    lifecycle.runAppearTask();
    EXPECT_TRUE(
        eventually([&] { return presenter.fullDiskAccessStatus() == MacFullDiskAccessStatus::probePassed; }));
}

} // namespace
} // namespace korvane::testing

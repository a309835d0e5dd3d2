#include "CleanerCore/Audit/CleanupRunJournal.h"
#include "CleanerCore/Cleanup/CleanupFixture.h"
#include "CleanerCore/Cleanup/TrashRestoreService.h"
#include "Support/TimeZone.h"

#include <gmock/gmock.h>

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <iostream>
#include <set>
#include <thread>

#include <fcntl.h>
#include <poll.h>
#include <sys/inotify.h>
#include <sys/wait.h>
#include <unistd.h>

// A run killed at any moment: once the next launch has recovered it, every item is whole in one place, every
// item in the Trash has its record and every record its item, and the recovered entry counts exactly what
// moved. Each trial forks the run and kills it at a point of its own progress, which the run tells through a
// pipe: as it reaches an item or has moved one, or a part of the way from there to the next point, as long
// as the last step took; or as one of its moves lands. The run is in UTC, and the next launch in a zone east
// or west of it, by turns. Every
// other item was scanned without an identity, so that only the time of its record tells its move apart.
// KORVANE_KILL_TRIALS sets how many trials of each kind run.
namespace korvane::testing {
namespace {

using Clock = std::chrono::steady_clock;
using Names = std::set<std::string>;

constexpr int itemCount = 6;
constexpr int filesPerItem = 500;
const std::string trashInfo = ".local/share/Trash/info";

int trialCount() {
    const char* count = std::getenv("KORVANE_KILL_TRIALS");
    return count ? std::max(1, std::atoi(count)) : 12;
}

std::string itemName(int index) {
    return "app" + std::to_string(index);
}

// Counts the checks that failed, so that the tally says which trials held.
struct Held {
    bool check(bool condition) {
        holds = holds && condition;
        return condition;
    }
    bool holds = true;
};

struct Trial : CleanupFixture {
    Trial() {
        for (int item = 0; item < itemCount; ++item) {
            for (int file = 0; file < filesPerItem; ++file) {
                home.write("c/" + itemName(item) + "/f" + std::to_string(file), "x");
            }
        }
        scan();
        for (std::size_t index = 1; index < candidates.size(); index += 2) {
            candidates[index].resourceIdentity.reset();
        }
    }

    FileURL log() const { return home.url("data/log.json"); }

    /// Where the run tells of each point of its progress, a byte each, and then waits to be let go on;
    /// none outside a trial.
    int progressPipe = -1;
    int resumePipe = -1;

    void tellProgress() const {
        if (progressPipe >= 0) {
            char tick = 1;
            if (write(progressPipe, &tick, 1) == 1) {
                (void)!read(resumePipe, &tick, 1);
            }
        }
    }

    /// Tells of each item as the run reaches it.
    template <class Observer>
    Observer telling(Observer observer) const {
        observer.halted = [halted = std::move(observer.halted), this] {
            tellProgress();
            return halted ? halted() : std::nullopt;
        };
        return observer;
    }

    /// With a `byteLimit`, the journal holds that much and no more, as on a disk that fills up. With a
    /// `lineDelay`, it takes that long to write each moved item, as on a slow disk.
    void cleanWithJournal(std::size_t byteLimit = CleanupRunJournal::maximumBytes,
                          std::chrono::microseconds lineDelay = {}) const {
        const auto started = CleanupAuditEntry::forClean({}, CleaningMode::moveToTrash, candidates,
                                                         CleanupAuditSource::cleanupDashboard, Date::now());
        std::optional<CleanupRunJournal> journal =
            CleanupRunJournal::start(log(), started, candidates, byteLimit);
        CleanupObserver observer = telling(CleanupRunJournal::observer(journal));
        // And of each move, before its line.
        observer.cleaned = [add = observer.cleaned, lineDelay, this](const CleanedItem& item) {
            tellProgress();
            std::this_thread::sleep_for(lineDelay);
            add(item);
        };
        const CleanResult result = CleaningService(files).clean(
            candidates, locations, CleaningMode::moveToTrash, policy, {}, observer);
        journal->end(result.wasCancelled);
    }

    void restoreWithJournal(const std::vector<CleanedItem>& moved) const {
        const auto started =
            CleanupAuditEntry::forRestore({}, moved, CleanupAuditSource::cleanupDashboard, Date::now());
        std::optional<CleanupRunJournal> journal = CleanupRunJournal::start(log(), started, moved);
        const RestoreResult result = TrashRestoreService(files).restore(
            moved, locations, policy, {}, telling(CleanupRunJournal::restoreObserver(journal)));
        journal->end(result.wasCancelled);
    }

    /// Runs `run` in a child, killed as it tells of the `point`-th point of its progress, while it waits
    /// there, or once it has gone on from there for `fraction` of the time that its last step took, unless
    /// it ended first; gives whether it was killed. However busy the machine, a kill at a point lands there.
    bool killedAtProgress(int point, double fraction, const std::function<void()>& run) {
        const InTimeZone zone(runZone);
        int progress[2];
        int resume[2];
        EXPECT_EQ(pipe2(progress, O_CLOEXEC), 0);
        EXPECT_EQ(pipe2(resume, O_CLOEXEC), 0);
        const pid_t child = fork();
        if (child == 0) {
            close(progress[0]);
            close(resume[1]);
            progressPipe = progress[1];
            resumePipe = resume[0];
            run();
            _exit(0);
        }
        close(progress[1]);
        close(resume[0]);
        // A run that ended meanwhile is no reason to end the trials.
        const auto previous = std::signal(SIGPIPE, SIG_IGN);
        int told = 0;
        auto last = Clock::now();
        Clock::duration step{};
        char tick = 0;
        // The pipe ends when the run does.
        while (read(progress[0], &tick, 1) == 1) {
            const auto now = Clock::now();
            step = now - last;
            last = now;
            if (++told == point && fraction == 0) {
                break;
            }
            (void)!write(resume[1], &tick, 1);
            if (told == point) {
                break;
            }
        }
        if (told == point) {
            const auto end = Clock::now() + std::chrono::duration_cast<Clock::duration>(step * fraction);
            while (Clock::now() < end) {
            }
            kill(child, SIGKILL);
        }
        close(progress[0]);
        close(resume[1]);
        std::signal(SIGPIPE, previous);
        int status = 0;
        waitpid(child, &status, 0);
        return WIFSIGNALED(status);
    }

    /// Runs `run` in a child, killed as the `move`-th item lands in the Trash unless it ended first; gives
    /// whether it was killed.
    bool killedAtMove(int move, const std::function<void()>& run) const {
        const InTimeZone zone(runZone);
        home.folder(trashedFiles);
        home.folder(trashInfo);
        const int watch = inotify_init1(IN_CLOEXEC | IN_NONBLOCK);
        EXPECT_GE(inotify_add_watch(watch, home.url(trashedFiles).path().c_str(), IN_MOVED_TO), 0);
        const pid_t child = fork();
        if (child == 0) {
            run();
            _exit(0);
        }
        int landed = 0;
        int status = 0;
        while (landed < move && waitpid(child, &status, WNOHANG) == 0) {
            pollfd ready{.fd = watch, .events = POLLIN};
            poll(&ready, 1, 5);
            alignas(inotify_event) char events[4096];
            for (ssize_t size; (size = read(watch, events, sizeof events)) > 0;) {
                for (char* event = events; event < events + size;
                     event += sizeof(inotify_event) + reinterpret_cast<inotify_event*>(event)->len) {
                    ++landed;
                }
            }
        }
        close(watch);
        if (landed < move) {
            return false;
        }
        kill(child, SIGKILL);
        waitpid(child, &status, 0);
        return WIFSIGNALED(status);
    }

    Names namesIn(const std::string& folder, const std::string& suffix = {}) const {
        Names names;
        if (home.exists(folder)) {
            for (std::string name : home.names(folder)) {
                if (name.ends_with(suffix)) {
                    name.resize(name.size() - suffix.size());
                    names.insert(name);
                }
            }
        }
        return names;
    }

    /// The item of each index in its place, whole; gives the names of those in the Trash.
    Names expectEveryItemWhole(Held& held) const {
        const Names trashed = namesIn(trashedFiles);
        for (int item = 0; item < itemCount; ++item) {
            const std::string name = itemName(item);
            const bool atPlace = home.exists("c/" + name);
            EXPECT_TRUE(held.check(atPlace != trashed.contains(name)))
                << name << " is in both places or neither";
            const std::string place = atPlace ? "c/" + name : trashedFiles + "/" + name;
            EXPECT_TRUE(held.check(home.names(place).size() == filesPerItem)) << place << " lost files";
        }
        return trashed;
    }

    /// Every Trash record with its item, and every item with its record.
    void expectARecordForEachItem(const Names& trashed, Held& held) const {
        const Names records = namesIn(trashInfo, ".trashinfo");
        EXPECT_TRUE(held.check(records == trashed))
            << "a record without its item, or the reverse: " << ::testing::PrintToString(records) << " for "
            << ::testing::PrintToString(trashed);
    }

    /// What the next launch, in `zone`, records of the killed run, if it left one.
    std::optional<CleanupAuditEntry> recovered(const char* zone) const {
        const InTimeZone later(zone);
        const auto runs = CleanupRunJournal::unfinished(log(), files);
        EXPECT_LE(runs.size(), 1);
        return runs.empty() ? std::nullopt : std::optional(runs[0].entry);
    }
};

/// Steps the kill across the `points` points of progress that a run tells of, and gives how many trials
/// killed it before its end. The trial is given the point and the part of the next step at which to kill,
/// and the zone of the next launch.
int killAcross(int points, const std::function<bool(int, double, const char*)>& trial) {
    const int count = trialCount();
    int killed = 0;
    for (int index = 0; index < count; ++index) {
        // At a point itself, and on the way to the next, by turns.
        const int point = index % points + 1;
        const double fraction = index / points % 2 == 0 ? 0 : 0.5;
        killed += trial(point, fraction, index % 2 == 0 ? eastZone : westZone) ? 1 : 0;
    }
    return killed;
}

/// Whether the next launch, in `zone`, recovered the run of `trial` with every move on its record.
bool holdsAfterALaunch(const Trial& trial, bool wasKilled, const char* zone) {
    Held trialHeld;
    const auto entry = trial.recovered(zone);
    const Names trashed = trial.expectEveryItemWhole(trialHeld);
    Names recorded;
    for (const CleanedItem& item : entry ? entry->cleanedItems : std::vector<CleanedItem>()) {
        recorded.insert(item.destinationURL->lastPathComponent());
    }
    EXPECT_TRUE(trialHeld.check(recorded == trashed)) << "a move out of the log";
    EXPECT_TRUE(trialHeld.check(wasKilled || (entry && !entry->wasCancelled)))
        << "a run that ended, cancelled";
    trial.expectARecordForEachItem(trashed, trialHeld);
    return trialHeld.holds;
}

/// Kills cleanups across their progress, as each item is reached and as it has moved; gives the tally.
void killCleanupsAcross(const char* kind, const std::function<void(const Trial&)>& clean) {
    int held = 0;
    const int killed = killAcross(2 * itemCount, [&](int point, double fraction, const char* zone) {
        Trial trial;
        const bool wasKilled = trial.killedAtProgress(point, fraction, [&] { clean(trial); });
        held += holdsAfterALaunch(trial, wasKilled, zone) ? 1 : 0;
        return wasKilled;
    });
    std::cout << kind << " kill trials: " << trialCount() << " run, " << killed << " killed midway, " << held
              << " held\n";
    EXPECT_GT(killed, 0);
}

TEST(KilledRun, ACleanupKilledAtAnyMomentLeavesNothingUnrecorded) {
    killCleanupsAcross("cleanup", [](const Trial& trial) { trial.cleanWithJournal(); });
}

// Killed as a move lands, before its line, on a journal that is slow to take it: each move, with and without
// an identity, before a launch in each zone.
TEST(KilledRun, ACleanupKilledAsAMoveLandsLeavesNothingUnrecorded) {
    const int count = std::max(trialCount(), 2 * itemCount);
    int killed = 0;
    int held = 0;
    for (int index = 0; index < count; ++index) {
        Trial trial;
        const bool wasKilled = trial.killedAtMove(index % itemCount + 1, [&] {
            trial.cleanWithJournal(CleanupRunJournal::maximumBytes, std::chrono::milliseconds(20));
        });
        killed += wasKilled ? 1 : 0;
        held += holdsAfterALaunch(trial, wasKilled, index / itemCount % 2 == 0 ? eastZone : westZone) ? 1 : 0;
    }
    std::cout << "kill at a move trials: " << count << " run, " << killed << " killed midway, " << held
              << " held\n";
    EXPECT_EQ(killed, count);
}

// The journal takes its first lines and one more, and the run stops after the next move.
TEST(KilledRun, ACleanupWhoseJournalFailsMidwayKilledAtAnyMomentLeavesNothingUnrecorded) {
    std::size_t firstLines = 0;
    const Trial measuring;
    measuring.cleanWithJournal();
    for (const std::string& name : measuring.home.names("data")) {
        const std::string bytes = measuring.home.read("data/" + name);
        // The first lines, the room for the end, the requested items, and one moved item after the name of
        // its record, with room to spare for the next record's name but not for the next moved item.
        std::size_t end = 0;
        std::size_t lineStart = 0;
        for (int line = 0; line < 2 + itemCount + 2; ++line) {
            lineStart = end;
            end = bytes.find('\n', end) + 1;
        }
        firstLines = end + (end - lineStart) / 2;
    }
    ASSERT_GT(firstLines, 0);
    const Trial unkilled;
    unkilled.cleanWithJournal(firstLines);
    ASSERT_EQ(unkilled.namesIn(CleanupFixture::trashedFiles).size(), 2) << "the run went on";
    killCleanupsAcross("midway journal failure",
                       [&](const Trial& trial) { trial.cleanWithJournal(firstLines); });
}

TEST(KilledRun, AnUndoKilledAtAnyMomentLeavesNothingUnrecorded) {
    std::vector<CleanedItem> moved;
    const auto prepare = [&](Trial& trial) {
        moved = trial.clean().cleanedItems;
        ASSERT_EQ(moved.size(), itemCount);
    };
    const auto restore = [&](const Trial& trial) { trial.restoreWithJournal(moved); };
    int held = 0;
    // A restore tells of each item as it reaches it.
    const int killed = killAcross(itemCount, [&](int point, double fraction, const char* zone) {
        Held trialHeld;
        Trial trial;
        prepare(trial);
        const bool wasKilled = trial.killedAtProgress(point, fraction, [&] { restore(trial); });
        const auto entry = trial.recovered(zone);
        const Names trashed = trial.expectEveryItemWhole(trialHeld);
        EXPECT_TRUE(
            trialHeld.check((entry ? entry->succeededItemCount : 0) == itemCount - std::ssize(trashed)))
            << "a move out of the log";
        EXPECT_TRUE(trialHeld.check(wasKilled || (entry && !entry->wasCancelled)))
            << "a run that ended, cancelled";
        trial.expectARecordForEachItem(trashed, trialHeld);
        held += trialHeld.holds ? 1 : 0;
        return wasKilled;
    });
    std::cout << "undo kill trials: " << trialCount() << " run, " << killed << " killed midway, " << held
              << " held\n";
    EXPECT_GT(killed, 0);
}

} // namespace
} // namespace korvane::testing

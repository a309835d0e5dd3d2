#include "CleanerCore/Audit/CleanupAuditChain.h"
#include "KorvaneUI/State/Cleaner/CleanerFixture.h"
#include "KorvaneUI/State/Cleaner/CleanupReviewFacts.h"

#include <filesystem>

// A run is recorded after what it followed, and stays on offer as long as what it moved is in the Trash,
// whatever the clock did between the runs: a step back of any size, or a step far ahead and back again. Each
// trial cleans "a" and "b", steps the clock, and then does one more run, to its end or killed after its
// first item; then a relaunch reads the log.
namespace korvane::testing {
namespace {

using ::testing::UnorderedElementsAreArray;

enum class Run { cleanup, undo, tryRestoring };

struct Trial {
    const char* step;
    /// The clock of the first cleanup, and of the run after it, against the real one.
    double firstShift;
    double shift;
    Run run;
    bool isKilled;
    bool isLogFull;
};

constexpr double aDay = 86'400;

std::vector<Trial> trials() {
    const std::pair<const char*, std::pair<double, double>> steps[] = {
        {"2sBack", {0, -2}},
        {"1hBack", {0, -3'600}},
        {"1dayBack", {0, -aDay}},
        {"3daysBack", {0, -3 * aDay}},
        {"2yearsAheadThenBack", {2 * 365 * aDay, 0}},
    };
    std::vector<Trial> all;
    for (const auto& [name, shifts] : steps) {
        for (const Run run : {Run::cleanup, Run::undo, Run::tryRestoring}) {
            for (const bool isKilled : {false, true}) {
                for (const bool isLogFull : {false, true}) {
                    all.push_back({name, shifts.first, shifts.second, run, isKilled, isLogFull});
                }
            }
        }
    }
    return all;
}

std::string nameOf(const ::testing::TestParamInfo<Trial>& info) {
    const Trial& trial = info.param;
    const char* runs[] = {"Cleanup", "Undo", "TryRestoring"};
    return std::string(trial.step) + runs[static_cast<int>(trial.run)] +
           (trial.isKilled ? "Killed" : "Completed") + (trial.isLogFull ? "IntoAFullLog" : "IntoAnEmptyLog");
}

/// Once `isHeld` is set, the operation does its first item and waits at the gate, then goes on unless it
/// was stopped meanwhile.
template <class Operation>
void holdOnceAsked(Operation& operation, Gate& gate, const std::atomic<bool>& isHeld) {
    operation = [&gate, &isHeld, live = operation](auto items, auto&&... rest) {
        if (!isHeld) {
            return live(items, rest...);
        }
        auto result = live(items.first(1), rest...);
        gate.pass();
        result.wasCancelled = live(items.subspan(1), rest...).wasCancelled;
        return result;
    };
}

std::vector<std::string> namesOf(std::span<const CleanedItem> items) {
    std::vector<std::string> names;
    for (const CleanedItem& item : items) {
        names.push_back(item.candidate.displayName);
    }
    return names;
}

} // namespace

struct CleanerClockTrial : CleanerTest, ::testing::WithParamInterface<Trial> {
    std::atomic<bool> isHeld = false;

    CandidateIDs idsOf(std::initializer_list<const char*> names) {
        CandidateIDs ids;
        for (const CleanedItem& item : model().restoreCenterSnapshot().recentItems) {
            if (std::ranges::find(names, item.candidate.displayName) != names.end()) {
                ids.insert(item.candidate.id);
            }
        }
        return ids;
    }
};

TEST_P(CleanerClockTrial, TheLogTheOfferAndTheTrashAgree) {
    const Trial& trial = GetParam();
    holdOnceAsked(work.dependencies.cleanup, gate, isHeld);
    holdOnceAsked(work.dependencies.restore, gate, isHeld);
    ASSERT_TRUE(eventually([&] { return recorder.isAuditLogLoaded(); }));
    if (trial.isLogFull) {
        // Older than the clock of any trial.
        std::vector<CleanupAuditEntry> entries;
        for (int count = 0; count < CleanupAuditStore::defaultEntryLimit; ++count) {
            entries.push_back(
                CleanupAuditEntry{.id = Uuid::random(), .occurredAt = Date::now() + (-10 * aDay - count)});
        }
        auditStore.save(entries);
    }
    oldFiles({".cache/a", ".cache/b", ".cache/c", ".cache/d"});
    scan();
    timeShift = trial.firstShift;
    model().selection().clearSelection();
    for (const CleanupCandidate& candidate : model().report().candidates) {
        model().selection().setCandidate(candidate, candidate.displayName < "c");
    }
    model().cleanSelectedCandidates(CleaningMode::moveToTrash);
    settle();
    ASSERT_THAT(trashed(), ElementsAre("a", "b"));

    timeShift = trial.shift;
    isHeld = trial.isKilled;
    switch (trial.run) {
    case Run::cleanup:
        model().selection().selectAllCandidates();
        model().cleanSelectedCandidates(CleaningMode::moveToTrash);
        break;
    case Run::undo: model().restoreCleanedItems(cleanedIDs()); break;
    case Run::tryRestoring: model().restoreCleanedItems(idsOf({"b"})); break;
    }
    FileURL log = auditStore.fileURL();
    if (trial.isKilled) {
        ASSERT_TRUE(gate.awaitWorker());
        // What a process killed now leaves beside the log; the rest of the run does not happen.
        std::filesystem::copy(home.url("audit").path(), home.url("killed").path());
        if (trial.run == Run::cleanup) {
            model().cancelScan();
        } else {
            model().resetScanStateKeepingResults();
        }
        log = home.url("killed/log.json");
    }
    gate.open();
    settle();
    viewModel.reset();

    const CleanupAuditStore store(log);
    CleanupAuditRecorder relaunched(store, defaults, std::make_shared<const FileManager>(home.layout()));
    ASSERT_TRUE(eventually([&] { return relaunched.isAuditLogLoaded(); }));
    const CleanerViewModel again(relaunched, *ignoreStore, work, clock);
    const auto entries = store.loadEntries();
    EXPECT_EQ(relaunched.auditEntries(), entries);
    EXPECT_EQ(CleanupAuditChainReport::verify(entries).status, CleanupAuditChainStatus::intact);
    ASSERT_EQ(entries.size(), trial.isLogFull ? 100 : 2);

    // The last run is first, and says what it did.
    const CleanupAuditEntry& last = entries[0];
    const CleanupAuditEntry& first = entries[1];
    EXPECT_EQ(first.operation, CleanupAuditOperation::clean);
    EXPECT_EQ(namesOf(first.cleanedItems), (std::vector<std::string>{"a", "b"}));
    EXPECT_EQ(last.wasCancelled, trial.isKilled);
    const auto trash = trashed();
    const auto offer = namesOf(again.restoreCenterSnapshot().trashMovedItems);
    const auto historyOffer = namesOf(restoreCenterSnapshot(std::nullopt, entries).trashMovedItems);
    EXPECT_EQ(offer, historyOffer);
    if (trial.run == Run::cleanup) {
        EXPECT_EQ(last.operation, CleanupAuditOperation::clean);
        const std::vector<std::string> moved =
            trial.isKilled ? std::vector<std::string>{"c"} : std::vector<std::string>{"c", "d"};
        EXPECT_EQ(namesOf(last.cleanedItems), moved);
        EXPECT_EQ(offer, moved);
        std::vector<std::string> all{"a", "b"};
        all.insert(all.end(), moved.begin(), moved.end());
        EXPECT_THAT(trash, UnorderedElementsAreArray(all));
    } else {
        EXPECT_EQ(last.operation, CleanupAuditOperation::restore);
        const std::size_t asked = trial.run == Run::undo ? 2 : 1;
        const std::size_t back = trial.isKilled ? 1 : asked;
        EXPECT_EQ(last.requestedItemCount, asked);
        EXPECT_EQ(last.succeededItemCount, back);
        EXPECT_EQ(trash.size(), 2 - back);
        // Nothing that is back in its place is offered from the Trash.
        EXPECT_THAT(offer, IsEmpty());
    }
    for (const std::string& name : offer) {
        EXPECT_TRUE(std::ranges::find(trash, name) != trash.end()) << name;
    }
}

INSTANTIATE_TEST_SUITE_P(Steps, CleanerClockTrial, ::testing::ValuesIn(trials()), nameOf);

} // namespace korvane::testing

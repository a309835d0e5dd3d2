#pragma once

#include "Desktop/UserDefaults.h"
#include "KorvaneUI/State/Cleaner/CleanerViewModel.h"
#include "Support/Qt/QtTesting.h"
#include "Support/TemporaryHome.h"

#include <atomic>

namespace korvane::testing {

using Phase = CleanerViewModel::Phase;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

/// Holds the first worker that comes by.
class Gate {
public:
    void pass() {
        if (!wasReached_.exchange(true)) {
            isOpen_.wait(false);
        }
    }
    [[nodiscard]] bool awaitWorker() {
        return eventually([this] { return wasReached_.load(); });
    }
    void open() {
        isOpen_ = true;
        isOpen_.notify_all();
    }

private:
    std::atomic<bool> wasReached_ = false;
    std::atomic<bool> isOpen_ = false;
};

/// The live engine on a temporary home. Change `work` before the first use of `model()`.
struct CleanerTest : ::testing::Test {
    ~CleanerTest() override { gate.open(); }

    CleanerViewModel& model() {
        if (!viewModel) {
            ignoreStore.emplace(defaults, clock);
            viewModel.emplace(recorder, *ignoreStore, work, clock);
        }
        return *viewModel;
    }

    void settle() {
        ASSERT_TRUE(eventually([this] { return model().isSettled(); }));
    }

    void oldFiles(std::initializer_list<const char*> paths) {
        std::size_t size = 40'960;
        for (const char* path : paths) {
            home.file(path, size -= 4096);
        }
        home.makeOld();
    }

    void scan(const ScanRequest& request = {}) {
        model().startScan(request);
        settle();
    }

    void cleanAll() {
        model().selection().selectAllCandidates();
        model().cleanSelectedCandidates(CleaningMode::moveToTrash);
        settle();
    }

    CandidateIDs cleanedIDs() {
        CandidateIDs ids;
        for (const CleanedItem& item : model().restoreCenterSnapshot().recentItems) {
            ids.insert(item.candidate.id);
        }
        return ids;
    }

    void restoreAll() {
        model().restoreCleanedItems(cleanedIDs());
        settle();
    }

    /// The names in the report; a selected one ends in "*".
    std::vector<std::string> listed() {
        std::vector<std::string> names;
        for (const CleanupCandidate& candidate : model().report().candidates) {
            names.push_back(candidate.displayName + (model().selection().isSelected(candidate) ? "*" : ""));
        }
        return names;
    }

    std::vector<std::string> trashed() const { return home.names(".local/share/Trash/files"); }

    TemporaryHome home;
    double timeShift = 0;
    Clock clock = [this] { return Date::now() + timeShift; };
    UserDefaults defaults{home.url("settings/Korvane.conf")};
    CleanupAuditStore auditStore{home.url("audit/log.json")};
    CleanupAuditRecorder recorder{auditStore, defaults, std::make_shared<const FileManager>(home.layout())};
    Gate gate;
    CleanerWork work =
        CleanerWork::live([] { return std::vector<AppCacheRunningApplicationIdentity>(); },
                          [this] { return std::make_shared<const FileManager>(home.layout()); });
    std::optional<CleanupIgnoreStore> ignoreStore;
    std::optional<CleanerViewModel> viewModel;
};

} // namespace korvane::testing

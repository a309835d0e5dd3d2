#pragma once

#include "CleanerCore/Safety/CleaningError.h"
#include "Desktop/UserDefaults.h"
#include "KorvaneUI/State/Cleaner/CleanerFixture.h"
#include "KorvaneUI/State/Insights/MacInsightsViewModel.h"
#include "KorvaneUI/State/Insights/SystemMetricHistoryStore.h"

#include <QSignalSpy>

namespace korvane::testing {

using InsightPhase = MacInsightsViewModel::Phase;
using Section = MacInsightFileSection;
using ::testing::SizeIs;

/// The view model on a temporary home, with the live cleaning service. A test may hand in its own report
/// in place of a scan: its files must exist.
struct InsightsTest : ::testing::Test {
    InsightsTest() {
        work.fileManagerForHome = [this](const FileURL&) { return fileManager; };
        work.cleanupProvider = KorvaneRuntimeDependencies::liveCleanup([this] { return fileManager; });
        work.insightScanProvider = [this](const FileManager& home, const auto& configuration,
                                          const auto& stop) {
            return fakeReport ? *fakeReport : MacInsightsWork::defaultInsightScan(home, configuration, stop);
        };
        work.systemSnapshotProvider = [] { return SystemResourceSnapshot{.thermalState = "Nominal"}; };
    }
    ~InsightsTest() override { gate.open(); }

    MacInsightsViewModel& model() {
        if (!viewModel) {
            viewModel.emplace(home.url(), recorder, work, SystemMetricHistoryPersistence{defaults},
                              configuration);
        }
        return *viewModel;
    }

    void settle() {
        ASSERT_TRUE(eventually([this] { return model().isSettled(); }));
    }

    /// Scans `fakeReport` where one is set, else the home.
    void scan() {
        model().startScan();
        settle();
        ASSERT_EQ(model().phase(), InsightPhase::ready);
    }

    void clean(Section section) {
        model().cleanSelected(section);
        settle();
    }

    /// An existing file as the scanner would list it.
    FileInsight insight(std::string_view path, FileInsightKind kind = FileInsightKind::largeFile) const {
        const FileURL url = home.url(path);
        const auto identity = FileResourceIdentity::capture(url, *fileManager);
        const auto status = fileManager->status(url);
        return FileInsight::make({.url = url,
                                  .sizeBytes = identity ? *identity->totalFileAllocatedSize : 0,
                                  .lastModified = identity ? identity->modificationDate : std::nullopt,
                                  .resourceIdentity = identity,
                                  .changeTime = status && kind == FileInsightKind::duplicate
                                                    ? std::optional(status->changed)
                                                    : std::nullopt,
                                  .kind = kind});
    }

    DuplicateFileGroup group(std::string id, std::initializer_list<std::string_view> paths) const {
        DuplicateFileGroup group{.id = std::move(id), .sizeBytes = 4096};
        for (const std::string_view path : paths) {
            group.files.push_back(insight(path, FileInsightKind::duplicate));
            group.files.back().detail = "Duplicate set · " + std::to_string(paths.size()) + " copies";
        }
        return DuplicateFileGroup::make(std::move(group), fileManager->layout());
    }

    static MacStorageInsightReport report(MacStorageInsightReport fields) {
        fields.hasCompletedScan = true;
        return MacStorageInsightReport::make(std::move(fields));
    }

    std::vector<std::string> names(const std::vector<FileInsight>& files) const {
        std::vector<std::string> names;
        for (const FileInsight& file : files) {
            names.push_back(file.url.text().substr(home.url().text().size() + 1));
        }
        return names;
    }

    std::vector<std::string> trashed() const { return home.names(".local/share/Trash/files"); }

    TemporaryHome home;
    std::shared_ptr<const FileManager> fileManager = std::make_shared<const FileManager>(home.layout());
    UserDefaults defaults{home.url("settings/Korvane.conf")};
    CleanupAuditStore auditStore{home.url("audit/log.json")};
    CleanupAuditRecorder recorder{auditStore, defaults, fileManager};
    MacInsightsViewModel::Configuration configuration;
    MacInsightsWork work;
    std::optional<MacStorageInsightReport> fakeReport;
    Gate gate;
    std::optional<MacInsightsViewModel> viewModel;
};

} // namespace korvane::testing

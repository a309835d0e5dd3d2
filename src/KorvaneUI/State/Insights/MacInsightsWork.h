#pragma once

#include "CleanerCore/Insights/MacStorageInsightScanner.h"
#include "KorvaneApplication/KorvaneRuntimeDependencies.h"
#include "KorvaneUI/State/Operations/SecurityScopedAccess.h"

#include <functional>
#include <memory>
#include <stop_token>

// How the insights view model reaches the engine. Each provider may be called on any thread.
namespace korvane {

struct MacInsightsWork {
    /// The host's view of a home: the scanned one, whose layout says where the user's folders are.
    using FileManagerForHome = std::function<std::shared_ptr<const FileManager>(const FileURL& home)>;
    using InsightScan = std::function<MacStorageInsightReport(
        const FileManager& home, const InsightScanConfiguration& configuration, const std::stop_token& stop)>;
    using Cleanup = KorvaneRuntimeDependencies::Cleanup;
    /// May sample the processor, so it is called on a worker.
    using SystemSnapshot = std::function<SystemResourceSnapshot()>;

    FileManagerForHome fileManagerForHome = defaultFileManagerForHome;
    InsightScan insightScanProvider = defaultInsightScan;
    Cleanup cleanupProvider;
    SystemSnapshot systemSnapshotProvider = SystemResourceSnapshot::capture;
    SecurityScopeHost securityScopeHost;

    /// The user's own home with its XDG folders; any other home with the defaults below it.
    static std::shared_ptr<const FileManager> defaultFileManagerForHome(const FileURL& home);
    /// The insight scanner, with a thread pool for the hashing that lasts as long as the scan.
    static MacStorageInsightReport defaultInsightScan(const FileManager& home,
                                                      const InsightScanConfiguration& configuration,
                                                      const std::stop_token& stop);
    /// The cleaning service on the file manager that the provider gives, the scan on the home's own.
    static MacInsightsWork live(const KorvaneRuntimeDependencies::FileManagerProvider& fileManagerProvider =
                                    KorvaneRuntimeDependencies::defaultFileManagerProvider);
};

} // namespace korvane

#include "KorvaneApplication/KorvaneRuntimeDependencies.h"

#include "CleanerCore/Cleanup/CleaningService.h"
#include "CleanerCore/Cleanup/TrashRestoreService.h"
#include "CleanerCore/Scan/StorageScanner.h"
#include "Host/ContainerProcesses.h"

#include <unistd.h>

namespace korvane {

std::shared_ptr<const FileManager> KorvaneRuntimeDependencies::defaultFileManagerProvider() {
    return std::make_shared<FileManager>(HomeLayout::current());
}

std::vector<AppCacheRunningApplicationIdentity> KorvaneRuntimeDependencies::runningContainerApplications() {
    std::vector<AppCacheRunningApplicationIdentity> running;
    for (const ContainerProcess& process : containerProcesses(::getuid()))
        running.push_back(
            AppCacheRunningApplicationIdentity::make({.bundleIdentifier = process.applicationID,
                                                      .processIdentifier = process.processIdentifier,
                                                      .isUserVisible = true}));
    return running;
}

KorvaneRuntimeDependencies KorvaneRuntimeDependencies::live(RunningApplications runningApplications,
                                                            const FileManagerProvider& fileManagerProvider) {
    KorvaneRuntimeDependencies dependencies;
    dependencies.scan = [fileManagerProvider](auto locations, const auto& progress, const auto& stop) {
        const auto fileManager = fileManagerProvider();
        // The threads last as long as the scan, so an idle Korvane has none.
        ThreadPool pool;
        return StorageScanner(*fileManager, {}, &pool).scan(locations, Date::now(), progress, stop);
    };
    dependencies.cleanup = liveCleanup(fileManagerProvider);
    dependencies.restore = liveRestore(fileManagerProvider);
    dependencies.runningApplications = std::move(runningApplications);
    return dependencies;
}

KorvaneRuntimeDependencies::Cleanup
KorvaneRuntimeDependencies::liveCleanup(FileManagerProvider fileManagerProvider) {
    return [provider = std::move(fileManagerProvider)](auto candidates, auto locations, auto mode,
                                                       const auto& policy, const auto& stop,
                                                       const auto& observer) {
        const auto fileManager = provider();
        return CleaningService(*fileManager).clean(candidates, locations, mode, policy, stop, observer);
    };
}

KorvaneRuntimeDependencies::Restore
KorvaneRuntimeDependencies::liveRestore(FileManagerProvider fileManagerProvider) {
    return [provider = std::move(fileManagerProvider)](auto items, auto locations, const auto& policy,
                                                       const auto& stop, const auto& onFailed) {
        const auto fileManager = provider();
        return TrashRestoreService(*fileManager).restore(items, locations, policy, stop, onFailed);
    };
}

} // namespace korvane

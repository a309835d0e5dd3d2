#include "KorvaneApplication/KorvaneRuntimeDependencies.h"

#include "CleanerCore/Cleanup/CleaningService.h"
#include "CleanerCore/Cleanup/TrashRestoreService.h"
#include "CleanerCore/Scan/StorageScanner.h"

namespace korvane {

std::shared_ptr<const FileManager> KorvaneRuntimeDependencies::defaultFileManagerProvider() {
    return std::make_shared<FileManager>(HomeLayout::current());
}

KorvaneRuntimeDependencies KorvaneRuntimeDependencies::live(RunningApplications runningApplications,
                                                            const FileManagerProvider& fileManagerProvider) {
    const auto scan = [fileManagerProvider](auto locations, const auto& progress, const auto& stop) {
        const auto fileManager = fileManagerProvider();
        // The threads last as long as the scan, so an idle Korvane has none.
        ThreadPool pool;
        return StorageScanner(*fileManager, {}, &pool).scan(locations, Date::now(), progress, stop);
    };
    return {scan, liveCleanup(fileManagerProvider), liveRestore(fileManagerProvider),
            std::move(runningApplications)};
}

KorvaneRuntimeDependencies::Cleanup
KorvaneRuntimeDependencies::liveCleanup(FileManagerProvider fileManagerProvider) {
    return [provider = std::move(fileManagerProvider)](auto candidates, auto locations, auto mode,
                                                       const auto& policy, const auto& stop) {
        const auto fileManager = provider();
        return CleaningService(*fileManager).clean(candidates, locations, mode, policy, stop);
    };
}

KorvaneRuntimeDependencies::Restore
KorvaneRuntimeDependencies::liveRestore(FileManagerProvider fileManagerProvider) {
    return [provider = std::move(fileManagerProvider)](auto items, auto locations, const auto& policy,
                                                       const auto& stop) {
        const auto fileManager = provider();
        return TrashRestoreService(*fileManager).restore(items, locations, policy, stop);
    };
}

} // namespace korvane

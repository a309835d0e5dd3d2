#include "KorvaneUI/State/Insights/MacInsightsWork.h"

#include "Host/Executor.h"

namespace korvane {

std::shared_ptr<const FileManager> MacInsightsWork::defaultFileManagerForHome(const FileURL& home) {
    const HomeLayout& current = HomeLayout::current();
    return std::make_shared<FileManager>(current.home == home ? current : HomeLayout::forHome(home));
}

MacStorageInsightReport MacInsightsWork::defaultInsightScan(const FileManager& home,
                                                            const InsightScanConfiguration& configuration,
                                                            const std::stop_token& stop) {
    // The threads last as long as the scan, so an idle Korvane has none.
    ThreadPool pool;
    return MacStorageInsightScanner(home, configuration, &pool).scan(stop);
}

MacInsightsWork
MacInsightsWork::live(const KorvaneRuntimeDependencies::FileManagerProvider& fileManagerProvider) {
    MacInsightsWork work;
    work.fileManagerForHome =
        [fileManagerProvider](const FileURL& home) -> std::shared_ptr<const FileManager> {
        auto fileManager = fileManagerProvider();
        return fileManager->layout().home == home ? fileManager : defaultFileManagerForHome(home);
    };
    work.cleanupProvider = KorvaneRuntimeDependencies::liveCleanup(fileManagerProvider);
    return work;
}

} // namespace korvane

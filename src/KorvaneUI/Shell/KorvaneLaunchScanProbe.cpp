#include "KorvaneUI/Shell/KorvaneLaunchScanProbe.h"

#include "Host/FileManager.h"
#include "Host/Files.h"
#include "KorvaneUI/State/Cleaner/CleanerViewModel.h"

#include <QElapsedTimer>
#include <QTimer>
#include <nlohmann/json.hpp>

#include <unistd.h>

namespace korvane::KorvaneLaunchScanProbe {

Environment processEnvironment() {
    Environment environment;
    for (char** entry = environ; entry && *entry; ++entry) {
        const std::string_view text(*entry);
        const auto equals = text.find('=');
        if (equals == std::string_view::npos)
            continue;
        environment.emplace(std::string(text.substr(0, equals)), std::string(text.substr(equals + 1)));
    }
    return environment;
}

std::optional<Configuration> configuration(const Environment& environment, const FileManager& fileManager) {
    const auto root = environment.find(rootEnvironmentKey);
    const auto report = environment.find(reportEnvironmentKey);
    if (root == environment.end() || report == environment.end())
        return std::nullopt;
    if (!root->second.starts_with('/') || !report->second.starts_with('/'))
        return std::nullopt;
    Configuration configuration{FileURL(root->second), FileURL(report->second)};
    if (!fileManager.isDirectory(configuration.root))
        return std::nullopt;
    if (!fileManager.isDirectory(configuration.reportURL.parent()))
        return std::nullopt;
    return configuration;
}

Report makeReport(const CleanerViewModel& viewModel, const Configuration& configuration) {
    const bool completed =
        viewModel.phase() == CleanerViewModel::Phase::ready && !viewModel.lastScanWasCancelled();
    return {completed, std::ssize(viewModel.report().candidates), configuration.root.path(),
            std::ssize(viewModel.report().skippedItems)};
}

std::string encodeReport(const Report& report) {
    const nlohmann::json object = {{"candidateCount", report.candidateCount},
                                   {"didCompleteScan", report.didCompleteScan},
                                   {"scannedRootPath", report.scannedRootPath},
                                   {"skippedItemCount", report.skippedItemCount}};
    // A path that is not UTF-8 is written with replacement characters rather than failing the report.
    return object.dump(2, ' ', false, nlohmann::json::error_handler_t::replace) + "\n";
}

Report decodeReport(std::string_view text) {
    const auto object = nlohmann::json::parse(text);
    return {object.at("didCompleteScan").get<bool>(), object.at("candidateCount").get<std::int64_t>(),
            object.at("scannedRootPath").get<std::string>(),
            object.at("skippedItemCount").get<std::int64_t>()};
}

void writeReport(const Report& report, const FileURL& url) {
    createDirectories(url.parent(), FileAccess::standard);
    writeFileAtomically(url, encodeReport(report), FileAccess::standard);
}

} // namespace korvane::KorvaneLaunchScanProbe

namespace korvane::KorvaneLaunchScanProbe {

void run(CleanerViewModel& viewModel, const Configuration& configuration, QObject* context,
         const std::function<void()>& finished) {
    viewModel.startScan({.scanMode = CleanupScanMode::standard, .homeDirectory = configuration.root});
    auto* timer = new QTimer(context);
    auto clock = std::make_shared<QElapsedTimer>();
    clock->start();
    QObject::connect(timer, &QTimer::timeout, context, [&viewModel, configuration, timer, clock, finished] {
        if (viewModel.phase() != CleanerViewModel::Phase::ready && !clock->hasExpired(20'000))
            return;
        timer->stop();
        timer->deleteLater();
        try {
            writeReport(makeReport(viewModel, configuration), configuration.reportURL);
        } catch (const std::exception&) {
            // The harness finds no report, which says enough.
        }
        if (finished)
            finished();
    });
    timer->start(50);
}

} // namespace korvane::KorvaneLaunchScanProbe

#pragma once

#include "Host/FileURL.h"

#include <QObject>

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>

namespace korvane {

class CleanerViewModel;
class FileManager;

/// Lets a harness have the program scan a folder in place of the home as soon as it starts, and read the
/// outcome from a small JSON file. Without both variables nothing happens.
namespace KorvaneLaunchScanProbe {

inline constexpr const char* rootEnvironmentKey = "KORVANE_LAUNCH_SCAN_PROBE_ROOT";
inline constexpr const char* reportEnvironmentKey = "KORVANE_LAUNCH_SCAN_PROBE_REPORT";

using Environment = std::map<std::string, std::string, std::less<>>;

struct Configuration {
    FileURL root;
    FileURL reportURL;

    bool operator==(const Configuration&) const = default;
};

struct Report {
    bool didCompleteScan = false;
    std::int64_t candidateCount = 0;
    std::string scannedRootPath;
    std::int64_t skippedItemCount = 0;

    bool operator==(const Report&) const = default;
};

Environment processEnvironment();
/// None unless both paths are absolute, the root is a folder and the report's folder exists.
std::optional<Configuration> configuration(const Environment& environment, const FileManager& fileManager);
Report makeReport(const CleanerViewModel& viewModel, const Configuration& configuration);
/// Pretty-printed, keys sorted.
std::string encodeReport(const Report& report);
/// Throws FileError (or what decoding throws) when a key is missing or of the wrong type.
Report decodeReport(std::string_view text);
/// Replaces the file whole, or leaves it as it was and throws FileError.
void writeReport(const Report& report, const FileURL& url);

} // namespace KorvaneLaunchScanProbe
} // namespace korvane

namespace korvane::KorvaneLaunchScanProbe {

/// Scans the configured root as the home, with the standard locations, and writes the report once the scan
/// is ready or 20 seconds have passed. `finished` runs after the write, whether or not it succeeded.
void run(CleanerViewModel& viewModel, const Configuration& configuration, QObject* context,
         const std::function<void()>& finished = {});

} // namespace korvane::KorvaneLaunchScanProbe

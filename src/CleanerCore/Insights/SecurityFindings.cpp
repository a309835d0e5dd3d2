#include "CleanerCore/Insights/SecurityFindings.h"

#include "CleanerCore/Insights/InsightOrders.h"
#include "CleanerCore/Insights/TopRankedHeap.h"
#include "Host/Text.h"

#include <algorithm>
#include <array>

namespace korvane {
namespace {

struct Signal {
    std::string_view detail;
    int priority;
};

constexpr Signal installer{"Installer package", 4};
constexpr Signal application{"Application bundle", 4};
constexpr Signal command{"Executable command script", 3};
constexpr Signal suspiciousName{"Suspicious filename pattern", 1};

constexpr std::array<std::pair<std::string_view, Signal>, 14> signalsByExtension{{
    {"pkg", installer},
    {"dmg", {"Disk image", 2}},
    {"mobileconfig", {"Configuration profile", 5}},
    {"command", command},
    {"sh", {"Shell script", 3}},
    {"app", application},
    {"workflow", {"Automation workflow", 3}},
    {"webloc", {"Web shortcut", 1}},
    // Their like on Linux.
    {"deb", installer},
    {"rpm", installer},
    {"snap", installer},
    {"flatpakref", installer},
    {"appimage", application},
    {"run", command},
}};

constexpr std::array<std::string_view, 3> suspiciousWords{"crack", "keygen", "patcher"};
// Notes and source code may well be about such things.
constexpr std::array<std::string_view, 14> harmlessExtensions{
    "txt", "md", "markdown", "json", "yaml", "yml", "plist", "swift", "js", "ts", "py", "rb", "go", "rs"};

const Signal* signalOf(std::string_view name) {
    const std::string lowercasedName = lowercased(name);
    const std::string_view extension = pathExtension(lowercasedName);
    for (const auto& [listed, signal] : signalsByExtension) {
        if (listed == extension) {
            return &signal;
        }
    }
    const bool isHarmless = std::ranges::find(harmlessExtensions, extension) != harmlessExtensions.end();
    return !isHarmless && hasSuspiciousNameToken(lowercasedName) ? &suspiciousName : nullptr;
}

struct SecurityFindingCandidate {
    const FileRecord* record;
    Signal signal;
};

bool securityCandidatePrecedes(const SecurityFindingCandidate& left, const SecurityFindingCandidate& right) {
    return std::tie(left.signal.priority, left.record->allocatedSizeBytes) >
           std::tie(right.signal.priority, right.record->allocatedSizeBytes);
}

} // namespace

std::optional<std::string_view> securityDetail(std::string_view name) {
    const Signal* signal = signalOf(name);
    return signal ? std::optional(signal->detail) : std::nullopt;
}

int securityPriority(std::string_view name) {
    const Signal* signal = signalOf(name);
    return signal ? signal->priority : 1;
}

bool hasSuspiciousNameToken(std::string_view lowercasedName) {
    std::u32string scalars = unicodeScalars(lowercasedName);
    std::ranges::replace_if(scalars, std::not_fn(isAlphanumeric), U' ');
    const std::string spaced = utf8(scalars);
    const auto words = split(spaced, ' ');
    return std::ranges::find_first_of(words, suspiciousWords) != words.end();
}

std::vector<FileInsight> securityFindings(std::span<const FileRecord> records, std::int64_t limit,
                                          const FileManager& fileManager) {
    TopRankedHeap<SecurityFindingCandidate> gravest(limit, securityCandidatePrecedes);
    for (const FileRecord& record : records) {
        if (const Signal* signal = signalOf(record.url.lastPathComponent())) {
            gravest.insert({&record, *signal});
        }
    }
    std::vector<FileInsight> findings;
    for (const auto& [record, signal] : std::move(gravest).sorted()) {
        findings.push_back(
            record->insight(FileInsightKind::securitySignal, std::string(signal.detail), fileManager));
    }
    std::ranges::stable_sort(findings, findingOrder);
    return findings;
}

} // namespace korvane

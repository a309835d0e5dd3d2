#include "CleanerCore/Scan/CleanupCategory.h"

namespace korvane {
namespace {

struct CategoryTexts {
    std::string_view displayName;
    std::string_view explanation;
};

constexpr std::array<CategoryTexts, allCases<CleanupCategory>().size()> categoryTexts{{
    {"User Caches", "Regenerable files stored by macOS apps in the current user's Library/Caches folder."},
    {"User Logs", "Diagnostic logs in the current user's Library/Logs folder. Useful for debugging, but "
                  "often safe to archive or remove."},
    {"Xcode DerivedData", "Xcode DerivedData stores project indexes and build artifacts that Xcode can "
                          "rebuild; removing them may make the next indexing pass or build slower."},
    {"Simulator Caches", "Regenerable iOS Simulator cache files under CoreSimulator. Quit running simulators "
                         "before reviewing or moving them to Trash."},
    {"This App's Caches",
     "Only cache files owned by this app's sandbox. This is the main cleanup scope available on iOS."},
    {"App Container Caches", "Caches inside sandboxed macOS app containers. Review carefully because apps "
                             "may recreate them while running."},
    {"Group Container Caches", "Caches inside shared app group containers. Review carefully because multiple "
                               "apps may depend on the same container."},
    {"Xcode DeviceSupport",
     "DeviceSupport files used by Xcode for physical-device debugging. They can often be regenerated or "
     "re-downloaded, but removal may slow the next device debugging setup."},
    {"Developer Tool Caches", "Caches and intermediate files from developer tools. Review paths carefully "
                              "because active projects and running tools may still rely on them."},
    {"Package Manager Caches", "Package-manager caches that can often be downloaded again. Review offline or "
                               "pinned dependency needs before cleaning."},
    {"Build Archives", "Build archives and exported artifacts. They may be needed for symbolication, release "
                       "history, or re-distribution."},
    {"Temporary Files", "Temporary files that are not expected to persist between launches."},
    {"Custom Folder", "A user-selected folder. Review contents carefully before cleaning."},
}};

} // namespace

std::string_view displayName(CleanupCategory category) {
    return categoryTexts[static_cast<std::size_t>(category)].displayName;
}

std::string_view explanation(CleanupCategory category) {
    return categoryTexts[static_cast<std::size_t>(category)].explanation;
}

std::string_view displayName(CleanupSafety safety) {
    constexpr std::array names{"Safe", "Caution", "Manual Review"};
    return names[static_cast<std::size_t>(safety)];
}

bool CleanupManualReviewPolicy::requiresManualReview(CleanupCategory category) {
    return category == CleanupCategory::developerToolCaches ||
           category == CleanupCategory::packageManagerCaches || category == CleanupCategory::buildArchives ||
           category == CleanupCategory::customFolder;
}

bool CleanupManualReviewPolicy::requiresManualReview(CleanupCategory category, CleanupSafety safety,
                                                     bool requiresManualReviewBySource) {
    return requiresManualReviewBySource || safety == CleanupSafety::manualReview ||
           requiresManualReview(category);
}

} // namespace korvane

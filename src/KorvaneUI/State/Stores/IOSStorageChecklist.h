#pragma once

#include "KorvaneUI/Copy/AppLanguage.h"

#include <QString>

#include <map>
#include <string>
#include <vector>

// What the owner of an iPhone or iPad can safely do about its storage.
namespace korvane {

/// In the checklist's order.
enum class IOSStorageChecklistStepID {
    iphoneStorageRecommendations,
    offloadUnusedApps,
    photosReview,
    messagesAttachments,
    messagesRetentionPolicy,
    safariWebsiteData,
    korvaneSandbox,
};

constexpr auto rawValues(IOSStorageChecklistStepID) {
    return rawValueList("iphoneStorageRecommendations", "offloadUnusedApps", "photosReview",
                        "messagesAttachments", "messagesRetentionPolicy", "safariWebsiteData",
                        "korvaneSandbox");
}

/// Who performs a step.
enum class IOSStorageChecklistActor { appleSettings, appleApp, korvaneSandbox };

constexpr auto rawValues(IOSStorageChecklistActor) {
    return rawValueList("appleSettings", "appleApp", "korvaneSandbox");
}

/// Whose action it is.
enum class IOSStorageChecklistActionSource { appleSupported, korvaneSandbox };

constexpr auto rawValues(IOSStorageChecklistActionSource) {
    return rawValueList("appleSupported", "korvaneSandbox");
}

enum class IOSStorageChecklistStatus { notStarted, reviewed, done };

constexpr auto rawValues(IOSStorageChecklistStatus) {
    return rawValueList("notStarted", "reviewed", "done");
}

constexpr bool isReviewed(IOSStorageChecklistStatus status) {
    return status != IOSStorageChecklistStatus::notStarted;
}

using IOSStorageChecklistStatuses = std::map<IOSStorageChecklistStepID, IOSStorageChecklistStatus>;

struct IOSStorageChecklistStep {
    IOSStorageChecklistStepID id{};
    IOSStorageChecklistActor actor{};
    IOSStorageChecklistActionSource actionSource{};
    QString title;
    QString detail;
    /// The way to the control, as a breadcrumb.
    QString path;
    QString supportedAction;
    QString safetyNote;
    std::string systemImage;
    IOSStorageChecklistStatus status = IOSStorageChecklistStatus::notStarted;

    static IOSStorageChecklistStep step(IOSStorageChecklistStepID id, IOSStorageChecklistStatus status,
                                        AppLanguage language);
    /// A step without a status is not started.
    static std::vector<IOSStorageChecklistStep> allSteps(const IOSStorageChecklistStatuses& statuses,
                                                         AppLanguage language);

    bool operator==(const IOSStorageChecklistStep&) const = default;
};

QString title(IOSStorageChecklistActor actor, AppLanguage language);
QString title(IOSStorageChecklistActionSource source, AppLanguage language);
QString title(IOSStorageChecklistStatus status, AppLanguage language);

QString iosChecklistTitle(AppLanguage language);
QString iosChecklistSummary(AppLanguage language);
QString iosChecklistProgress(int reviewed, int total, AppLanguage language);
QString iosChecklistResetTitle(AppLanguage language);
QString iosChecklistStatusLabel(const QString& stepTitle, AppLanguage language);
QString iosChecklistStorageNote(AppLanguage language);

} // namespace korvane

#include "KorvaneUI/State/Operations/SecurityScopedAccess.h"

#include "KorvaneUI/Copy/FolderAccessSkipReason.h"

#include <QtGlobal>

#include <algorithm>

namespace korvane {

bool SecurityScopeHost::isSandboxedProcess() {
    return qEnvironmentVariableIsSet("APP_SANDBOX_CONTAINER_ID");
}

SecurityScopedAccess::SecurityScopedAccess(
    const SecurityScopeHost& host, std::span<const ResolvedCustomScanFolder> folders,
    const std::optional<ResolvedHomeAccessBookmark>& homeAccessBookmark)
    : host_(host) {
    for (const ResolvedCustomScanFolder& folder : folders) {
        start(folder.url, FolderAccessSkipReason::customFolder);
    }
    if (homeAccessBookmark) {
        start(homeAccessBookmark->grantedURL, FolderAccessSkipReason::homeFolder);
    }
}

SecurityScopedAccess::~SecurityScopedAccess() {
    std::for_each(accessedURLs_.rbegin(), accessedURLs_.rend(), host_.stop);
}

std::optional<std::string> SecurityScopedAccess::refusal(const FileURL& url) const {
    const SkippedItem* innermost = nullptr;
    for (const SkippedItem& folder : skippedItems_) {
        if (url.isAtOrInside(folder.url) && (!innermost || folder.url.isAtOrInside(innermost->url))) {
            innermost = &folder;
        }
    }
    return innermost ? std::optional(innermost->reason) : std::nullopt;
}

void SecurityScopedAccess::start(const FileURL& url, const char* failureReason) {
    if (host_.start(url)) {
        accessedURLs_.push_back(url);
    } else if (host_.reportsFailures) {
        skippedItems_.push_back({url, failureReason});
    }
}

} // namespace korvane

#pragma once

#include "CleanerCore/Scan/SkippedItem.h"
#include "KorvaneUI/State/Stores/CustomScanFolder.h"
#include "KorvaneUI/State/Stores/HomeAccessBookmark.h"

#include <functional>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace korvane {

/// How a host opens a folder that the user granted. Linux asks for nothing, so both do nothing here.
struct SecurityScopeHost {
    std::function<bool(const FileURL&)> start = [](const FileURL&) { return true; };
    std::function<void(const FileURL&)> stop = [](const FileURL&) {};
    /// Outside a sandbox the work goes on without the access, and says nothing.
    bool reportsFailures = isSandboxedProcess();

    static bool isSandboxedProcess();
};

/// Access to the custom folders and the home grant, for as long as one worker needs it.
class SecurityScopedAccess {
public:
    SecurityScopedAccess(const SecurityScopeHost& host, std::span<const ResolvedCustomScanFolder> folders,
                         const std::optional<ResolvedHomeAccessBookmark>& homeAccessBookmark);
    SecurityScopedAccess(const SecurityScopedAccess&) = delete;
    ~SecurityScopedAccess();

    /// The folders that could not be opened, the home grant last.
    const std::vector<SkippedItem>& skippedItems() const { return skippedItems_; }
    /// The reason of the innermost such folder that is or holds the item.
    std::optional<std::string> refusal(const FileURL& url) const;

private:
    void start(const FileURL& url, const char* failureReason);

    const SecurityScopeHost& host_;
    std::vector<FileURL> accessedURLs_;
    std::vector<SkippedItem> skippedItems_;
};

} // namespace korvane

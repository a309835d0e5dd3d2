#pragma once

/// The reasons with which a folder is skipped when its access cannot be started.
namespace korvane::FolderAccessSkipReason {

inline constexpr const char* customFolder =
    "Could not start security-scoped access for custom folder. Remove and add the folder again, or grant "
    "Files & Folders or Full Disk Access.";
inline constexpr const char* homeFolder =
    "Could not start security-scoped access for the home folder grant. Revoke and re-grant home folder "
    "access from Settings, then rescan.";

} // namespace korvane::FolderAccessSkipReason

#pragma once

#include "Host/FileError.h"
#include "Host/FileURL.h"

#include <string>
#include <string_view>

namespace korvane {

/// An item that a scan looked at and did not offer.
struct SkippedItem {
    FileURL url;
    /// In English. The interface sorts items by words in it, so the wording is a contract.
    std::string reason;

    static SkippedItem of(const FileError& error) { return {error.url(), error.what()}; }

    bool operator==(const SkippedItem&) const = default;
};

namespace StorageScannerSkipReason {

inline constexpr const char* folderDoesNotExist = "Folder does not exist";
inline constexpr const char* symbolicLinkSkipped = "Symbolic links are skipped for safety";
inline constexpr const char* protectedUserDataPath = "Protected user data path";
inline constexpr const char* containsProtectedUserData = "Contains protected user data";
inline constexpr const char* recentlyModified = "Recently modified";
inline constexpr const char* emptyItem = "Empty item";
inline constexpr const char* folderInventoryLimitExceeded = "Folder inventory limit exceeded";
inline constexpr const char* duplicateHashBudgetExceeded = "Duplicate hash budget exceeded";
inline constexpr const char* duplicateFingerprintBudgetExceeded = "Duplicate fingerprint budget exceeded";
inline constexpr const char* couldNotEnumerateFolder = "Could not enumerate folder";
inline constexpr const char* couldNotEnumeratePackage = "Could not enumerate package";
inline constexpr const char* scanRootNotCandidate = "Scan root itself is not a cleanup candidate";

/// False for what every scan is expected to skip; true when something could not be looked at.
bool needsAttention(std::string_view reason);

} // namespace StorageScannerSkipReason

void to_json(Json& json, const SkippedItem& item);
void from_json(const Json& json, SkippedItem& item);

} // namespace korvane

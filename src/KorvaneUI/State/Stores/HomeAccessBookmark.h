#pragma once

#include "Host/FileManager.h"

#include <stdexcept>
#include <string>

namespace korvane {

/// Why a grant is refused. Its text is a fixed English sentence and the path.
class HomeAccessBookmarkError : public std::runtime_error {
public:
    enum Kind { notDirectory, notCurrentUserHome };

    HomeAccessBookmarkError(Kind kind, const FileURL& url);
};

struct ResolvedHomeAccessBookmark;

/// The user's grant of the home folder. The current home is always the file manager's.
struct HomeAccessBookmark {
    FileURL fallbackPath;
    /// The home at the time of the grant.
    FileURL effectiveHomeFallbackPath;
    std::string bookmarkData;
    Date createdAt;

    /// The home or its Library folder, by the path alone.
    static bool isAllowedGrantPath(const FileURL& path, const FileURL& currentHome);
    /// Throws HomeAccessBookmarkError or FileError.
    static HomeAccessBookmark make(const FileURL& url, const FileManager& fileManager, Date now);

    /// Throws what resolving the bookmark throws.
    ResolvedHomeAccessBookmark resolve(const FileManager& fileManager) const;

    bool operator==(const HomeAccessBookmark&) const = default;
};

void to_json(Json& json, const HomeAccessBookmark& bookmark);
void from_json(const Json& json, HomeAccessBookmark& bookmark);

struct ResolvedHomeAccessBookmark {
    FileURL grantedURL;
    /// The home, also when its Library folder was granted.
    FileURL effectiveHomeDirectory;
    /// The folder was replaced, or could no longer be granted.
    bool bookmarkWasStale = false;
    HomeAccessBookmark originalBookmark;

    bool operator==(const ResolvedHomeAccessBookmark&) const = default;
};

} // namespace korvane

#include "KorvaneUI/State/Stores/HomeAccessBookmark.h"

#include "Host/Base64.h"
#include "Host/FolderBookmark.h"
#include "Host/JsonCoding.h"
#include "KorvaneUI/State/Stores/StoredValues.h"

namespace korvane {
namespace {

bool canBeGranted(const FileURL& url, const FileManager& fileManager) {
    const FileURL& home = fileManager.layout().home;
    const auto status = fileManager.status(url);
    return status && !status->isSymbolicLink() && HomeAccessBookmark::isAllowedGrantPath(url, home) &&
           HomeAccessBookmark::isAllowedGrantPath(fileManager.resolvingSymbolicLinks(url), home);
}

} // namespace

HomeAccessBookmarkError::HomeAccessBookmarkError(Kind kind, const FileURL& url)
    : std::runtime_error((kind == notDirectory
                              ? "Selected item is not a folder: "
                              : "Select your current home folder or its Library folder only: ") +
                         url.text()) {}

bool HomeAccessBookmark::isAllowedGrantPath(const FileURL& path, const FileURL& currentHome) {
    return !currentHome.isFileSystemRoot() &&
           (path == currentHome || path == currentHome.appending("Library"));
}

HomeAccessBookmark HomeAccessBookmark::make(const FileURL& url, const FileManager& fileManager, Date now) {
    if (!fileManager.isDirectory(url)) {
        throw HomeAccessBookmarkError(HomeAccessBookmarkError::notDirectory, url);
    }
    if (!canBeGranted(url, fileManager)) {
        throw HomeAccessBookmarkError(HomeAccessBookmarkError::notCurrentUserHome, url);
    }
    return {url, fileManager.layout().home, FolderBookmark::make(url), now};
}

ResolvedHomeAccessBookmark HomeAccessBookmark::resolve(const FileManager& fileManager) const {
    const auto granted = FolderBookmark::resolve(bookmarkData);
    return {
        .grantedURL = granted.url,
        .effectiveHomeDirectory = fileManager.layout().home,
        .bookmarkWasStale = granted.isStale || !canBeGranted(granted.url, fileManager),
        .originalBookmark = *this,
    };
}

void to_json(Json& json, const HomeAccessBookmark& bookmark) {
    const auto write = memberWriter(json);
    write("fallbackPath", bookmark.fallbackPath.identifierText());
    write("effectiveHomeFallbackPath", bookmark.effectiveHomeFallbackPath.identifierText());
    write("bookmarkData", base64Encoded(bookmark.bookmarkData));
    write("createdAt", bookmark.createdAt);
}

void from_json(const Json& json, HomeAccessBookmark& bookmark) {
    bookmark.fallbackPath = readPath(json, "fallbackPath");
    bookmark.effectiveHomeFallbackPath = optionalMember<std::string>(json, "effectiveHomeFallbackPath")
                                             ? readPath(json, "effectiveHomeFallbackPath")
                                             : bookmark.fallbackPath;
    bookmark.bookmarkData = readBase64(json, "bookmarkData");
    readMember(json, "createdAt", bookmark.createdAt);
}

} // namespace korvane

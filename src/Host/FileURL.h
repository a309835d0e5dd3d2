#pragma once

#include "Host/Json.h"

#include <compare>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace korvane {

/// An absolute path, as raw bytes.
///
/// It is always in standard form (no empty, "." or ".." component and no trailing slash), so the path that
/// a check looked at is the path that is acted on. Links are not resolved, and the disk is never read.
class FileURL {
public:
    FileURL() = default;
    /// A path without a leading slash is taken from "/", never from the working folder.
    explicit FileURL(std::string_view path);

    /// None unless the text is a local, well-formed `file://` URL.
    static std::optional<FileURL> fromURLString(std::string_view text);
    std::string urlString() const;

    const std::string& path() const { return path_; }
    /// The path for people to read; always valid UTF-8.
    std::string text() const;
    /// Valid UTF-8 that no other path shares: the path itself, or its URL when it is not UTF-8.
    std::string identifierText() const;

    bool isFileSystemRoot() const { return path_.size() == 1; }
    /// The names below "/". They point into this value.
    std::vector<std::string_view> components() const;
    std::string lastPathComponent() const;
    /// The last component for people to read.
    std::string displayName() const;

    /// The parent of "/" is "/".
    FileURL parent() const;
    FileURL appending(std::string_view relativePath) const;

    /// Strictly below `folder`.
    bool isInside(const FileURL& folder) const;
    bool isAtOrInside(const FileURL& folder) const { return *this == folder || isInside(folder); }
    /// The part below `folder`, which must hold this path.
    std::string relativePath(const FileURL& folder) const;

    bool operator==(const FileURL&) const = default;
    std::strong_ordering operator<=>(const FileURL&) const = default;

private:
    void append(std::string_view relativePath);

    std::string path_ = "/";
};

/// Every byte but a slash and the unreserved ones of RFC 3986 becomes `%XX`.
std::string percentEncoded(std::string_view path);
/// None for a `%` that two hexadecimal digits do not follow.
std::optional<std::string> percentDecoded(std::string_view text);

/// What follows the last dot of a name; a leading dot starts no extension.
std::string_view pathExtension(std::string_view name);

inline bool isHiddenName(std::string_view name) {
    return name.starts_with('.');
}

void to_json(Json& json, const FileURL& url);
void from_json(const Json& json, FileURL& url);

} // namespace korvane

template <>
struct std::hash<korvane::FileURL> {
    std::size_t operator()(const korvane::FileURL& url) const noexcept {
        return std::hash<std::string>()(url.path());
    }
};

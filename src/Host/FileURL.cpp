#include "Host/FileURL.h"

#include "Host/JsonCoding.h"
#include "Host/Text.h"

#include <algorithm>

namespace korvane {
namespace {

constexpr std::string_view scheme = "file://";

bool isUnreserved(char byte) {
    return (byte >= 'a' && byte <= 'z') || (byte >= 'A' && byte <= 'Z') || (byte >= '0' && byte <= '9') ||
           byte == '-' || byte == '.' || byte == '_' || byte == '~';
}

} // namespace

std::optional<std::string> percentDecoded(std::string_view text) {
    std::string bytes;
    for (std::size_t position = 0; position < text.size(); ++position) {
        if (text[position] != '%') {
            bytes += text[position];
            continue;
        }
        const auto digits = text.substr(position + 1, 2);
        const auto byte = parseUnsigned(digits, 16);
        if (digits.size() != 2 || !byte) {
            return std::nullopt;
        }
        bytes += static_cast<char>(*byte);
        position += 2;
    }
    return bytes;
}

FileURL::FileURL(std::string_view path) {
    append(path);
}

std::optional<FileURL> FileURL::fromURLString(std::string_view text) {
    if (!text.starts_with(scheme)) {
        return std::nullopt;
    }
    text.remove_prefix(scheme.size());
    if (text.starts_with("localhost/")) {
        text.remove_prefix(text.find('/'));
    }
    // The kernel would stop reading at a NUL, and act on a shorter path than the one that was checked.
    const auto path = percentDecoded(text);
    if (!text.starts_with('/') || !path || path->find('\0') != std::string::npos) {
        return std::nullopt;
    }
    return FileURL(*path);
}

std::string FileURL::urlString() const {
    return std::string(scheme) + percentEncoded(path_);
}

std::string FileURL::text() const {
    return nameText(path_);
}

std::string FileURL::identifierText() const {
    return isValidUtf8(path_) ? path_ : urlString();
}

std::vector<std::string_view> FileURL::components() const {
    return split(path_, '/');
}

std::string FileURL::lastPathComponent() const {
    return isFileSystemRoot() ? path_ : path_.substr(path_.rfind('/') + 1);
}

std::string FileURL::displayName() const {
    return nameText(lastPathComponent());
}

FileURL FileURL::parent() const {
    return appending("..");
}

FileURL FileURL::appending(std::string_view relativePath) const {
    FileURL result = *this;
    result.append(relativePath);
    return result;
}

bool FileURL::isInside(const FileURL& folder) const {
    return path_.size() > folder.path_.size() && path_.starts_with(folder.path_) &&
           (folder.isFileSystemRoot() || path_[folder.path_.size()] == '/');
}

std::string FileURL::relativePath(const FileURL& folder) const {
    return path_.substr(std::min(path_.size(), folder.isFileSystemRoot() ? 1 : folder.path_.size() + 1));
}

void FileURL::append(std::string_view relativePath) {
    for (const std::string_view name : split(relativePath, '/')) {
        if (name == "..") {
            path_.resize(std::max<std::size_t>(path_.rfind('/'), 1));
        } else if (name != ".") {
            path_ += isFileSystemRoot() ? "" : "/";
            path_ += name;
        }
    }
}

std::string percentEncoded(std::string_view path) {
    std::string text;
    for (const char& byte : path) {
        if (byte == '/' || isUnreserved(byte)) {
            text += byte;
        } else {
            text += '%' + hexText({&byte, 1}, LetterCase::upper);
        }
    }
    return text;
}

std::string_view pathExtension(std::string_view name) {
    const auto dot = name.rfind('.');
    return dot == std::string_view::npos || dot == 0 ? std::string_view() : name.substr(dot + 1);
}

void to_json(Json& json, const FileURL& url) {
    json = url.urlString();
}

void from_json(const Json& json, FileURL& url) {
    auto decoded = FileURL::fromURLString(decode<std::string>(json));
    if (!decoded) {
        throw DecodingError("Expected a file URL");
    }
    url = std::move(*decoded);
}

} // namespace korvane

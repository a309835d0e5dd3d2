#include "KorvaneUI/State/Stores/StoredValues.h"

#include "Host/Base64.h"
#include "Host/JsonCoding.h"

namespace korvane {

FileURL readPath(const Json& object, const char* key) {
    std::string text;
    readMember(object, key, text);
    if (text.find('\0') != std::string::npos) {
        throw DecodingError("Expected a path");
    }
    return FileURL::fromURLString(text).value_or(FileURL(text));
}

std::string readBase64(const Json& object, const char* key) {
    std::string text;
    readMember(object, key, text);
    auto bytes = base64Decoded(text);
    if (!bytes) {
        throw DecodingError("Expected Base64");
    }
    return std::move(*bytes);
}

} // namespace korvane

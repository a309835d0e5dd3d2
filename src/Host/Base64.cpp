#include "Host/Base64.h"

#include <openssl/evp.h>

namespace korvane {
namespace {

std::optional<std::string> converted(decltype(&EVP_EncodeBlock) convert, std::string_view input) {
    // Room for either direction, and for the NUL that encoding adds.
    std::string output(input.size() / 3 * 4 + 5, '\0');
    const int size =
        convert(reinterpret_cast<unsigned char*>(output.data()),
                reinterpret_cast<const unsigned char*>(input.data()), static_cast<int>(input.size()));
    return size < 0 ? std::nullopt : std::optional(output.substr(0, size));
}

} // namespace

std::string base64Encoded(std::string_view bytes) {
    return converted(EVP_EncodeBlock, bytes).value();
}

std::optional<std::string> base64Decoded(std::string_view text) {
    if (text.empty()) {
        return "";
    }
    auto bytes = converted(EVP_DecodeBlock, text);
    if (!bytes || bytes->empty()) {
        return std::nullopt;
    }
    // OpenSSL reads padding as zero bytes, wherever it stands.
    bytes->resize(bytes->size() - text.ends_with('=') - text.ends_with("=="));
    return base64Encoded(*bytes) == text ? bytes : std::nullopt;
}

} // namespace korvane

#pragma once

#include <optional>
#include <string>
#include <string_view>

// The padded form of RFC 4648, on one line.
namespace korvane {

std::string base64Encoded(std::string_view bytes);
/// None for any text that `base64Encoded` would not have written.
std::optional<std::string> base64Decoded(std::string_view text);

} // namespace korvane

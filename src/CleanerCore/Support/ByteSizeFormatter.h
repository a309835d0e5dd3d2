#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace korvane::ByteSizeFormatter {

/// A short text such as "1.5 GB", in steps of 1,024. The locale chooses only the unit's word and blank.
std::string string(std::int64_t byteCount, std::string_view localeIdentifier);

} // namespace korvane::ByteSizeFormatter

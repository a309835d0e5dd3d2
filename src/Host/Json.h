#pragma once

#include <nlohmann/json_fwd.hpp>

namespace korvane {

/// Objects keep their keys sorted. Code that reads or writes one includes JsonCoding.h.
using Json = nlohmann::json;

} // namespace korvane

#pragma once

#include "Host/Date.h"

#include <string>

// Dates for files, in UTC whatever the machine's zone. They are held to the years 1 to 9999.
namespace korvane {

/// "2025-05-17T08:03:09.250Z", to the nearest millisecond.
std::string iso8601Text(Date date);

/// "20250517-080309", the fraction of the second cut off.
std::string fileNameTimestamp(Date date);

} // namespace korvane

#pragma once

#include "Host/FileURL.h"

#include <string>
#include <vector>

namespace korvane::KorvaneDownloadAttribution {

/// Where the file was downloaded from and the page that led there, as far as the browser recorded them.
std::vector<std::string> downloadURLs(const FileURL& executable);

} // namespace korvane::KorvaneDownloadAttribution

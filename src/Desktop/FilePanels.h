#pragma once

#include "Host/FileURL.h"

#include <QPalette>
#include <QString>

#include <optional>
#include <vector>

namespace korvane {

/// Modal folder and save panels of the desktop.
namespace FilePanels {

/// The folders chosen, in the panel's order; empty when cancelled.
std::vector<FileURL> chooseFolders(const QString& prompt, const QString& message, const FileURL& startFolder,
                                   bool several, const QPalette& palette = {});

/// Where to save a file of one `extension` ("json", "csv"); none when cancelled.
std::optional<FileURL> chooseSaveLocation(const QString& message, const QString& suggestedName,
                                          const QString& extension, const QPalette& palette = {});

} // namespace FilePanels

} // namespace korvane

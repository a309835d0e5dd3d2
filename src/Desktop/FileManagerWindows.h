#pragma once

#include "Host/FileURL.h"

#include <functional>
#include <vector>

namespace korvane {

/// Asks the session's file manager to select `items` in a window. Nothing waits: when no file manager
/// answers, `failed` runs later on this thread.
void showItemsInFileManager(const std::vector<FileURL>& items, std::function<void()> failed);

/// Opens a folder in the file manager through `xdg-open`. Anything that is not a folder is refused, since
/// opening a file may run it. False when the request could not be made; when `xdg-open` then finds nothing to
/// open the folder with, `failed` runs later on this thread.
bool openFolderInFileManager(const FileURL& folder, std::function<void()> failed = {});

/// Starts the first installed of the common system monitors; false when there is none.
bool openSystemMonitor();

} // namespace korvane

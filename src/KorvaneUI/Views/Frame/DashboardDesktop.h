#pragma once

#include "Host/FileURL.h"

#include <QObject>
#include <QPalette>
#include <QString>

#include <functional>
#include <optional>
#include <vector>

namespace korvane {

/// A folder or save panel as the dashboard asks for it.
struct FilePanelRequest {
    QString prompt;
    QString message;
    FileURL startFolder;
    bool severalFolders = false;
    /// For a save panel: the proposed name, and its only extension.
    QString suggestedName;
    QString extension;
    /// The window's colours, so that the panel does not look out of place.
    QPalette palette;
};

/// What the dashboard asks of the desktop. Tests hand in their own.
struct DashboardDesktop {
    /// Selects the items in a file manager window. `failed` runs, later, when no file manager answered.
    std::function<void(const std::vector<FileURL>&, std::function<void()> failed)> selectItems;
    /// Opens a folder, never a file: false when that could not even be asked. `failed` runs, later, when
    /// nothing could open it.
    std::function<bool(const FileURL&, std::function<void()> failed)> openFolder;
    /// Empty when the user cancels.
    std::function<std::vector<FileURL>(const FilePanelRequest&)> chooseFolders;
    std::function<std::optional<FileURL>(const FilePanelRequest&)> chooseSaveLocation;
    /// Hands a spoken notice to the screen reader.
    std::function<void(const QString&)> announce;
    /// Puts plain text on the clipboard.
    std::function<void(const QString&)> copyText;
    /// Starts the first installed system monitor.
    std::function<bool()> openSystemMonitor;
    /// Calls back, now and at each change, with whether the desktop prefers dark colours.
    std::function<void(QObject* owner, std::function<void(bool)>)> followColorScheme;

    /// The real desktop.
    static DashboardDesktop live();
};

} // namespace korvane

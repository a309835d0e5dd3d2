#pragma once

#include "Host/FileURL.h"

#include <QDBusConnection>
#include <QPalette>
#include <QString>
#include <QWidget>
#include <QWindow>

#include <optional>
#include <vector>

namespace korvane {

/// Modal folder and save panels of the desktop.
namespace FilePanels {

/// The folders chosen, in the panel's order; empty when cancelled.
std::vector<FileURL> chooseFolders(const QString& prompt, const QString& message, const FileURL& startFolder,
                                   bool several, const QPalette& palette = {});

/// Where to save a file of one `extension` ("json", "csv"); none when cancelled. The panel opens where the
/// last file of this run was saved, else in `startFolder`, else (for "/", the default) in the home folder.
std::optional<FileURL> chooseSaveLocation(const QString& message, const QString& suggestedName,
                                          const QString& extension, const QPalette& palette = {},
                                          const FileURL& startFolder = {}, const QString& title = {});

/// What the desktop's file chooser portal is asked for.
struct PortalRequest {
    QString title;
    QString acceptLabel;
    FileURL startFolder;
    /// Folders to open, else a file to save.
    bool folders = true;
    bool several = false;
    /// For a save: the proposed name, and its only extension.
    QString suggestedName;
    QString extension;
};

/// The desktop's own panel, through `org.freedesktop.portal.FileChooser` on `bus`: the chosen paths, empty
/// when cancelled, and none when no portal answers, so that the caller shows Qt's panel instead.
std::optional<std::vector<FileURL>> chooseThroughPortal(const QDBusConnection& bus,
                                                        const PortalRequest& request);

/// The window that a panel opened now belongs to: the one with the focus, else the first shown, and for a
/// popup the window that opened it. None when no window is shown.
QWindow* ownerWindow();

/// Makes `panel` a child of the owner window, so that it is kept above it and centred on it.
void attachToOwner(QWidget& panel);

} // namespace FilePanels

} // namespace korvane

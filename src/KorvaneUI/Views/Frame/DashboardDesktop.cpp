#include "KorvaneUI/Views/Frame/DashboardDesktop.h"

#include "Desktop/FileManagerWindows.h"
#include "Desktop/FilePanels.h"
#include "Desktop/SystemColorScheme.h"

#include <QClipboard>
#include <QGuiApplication>

namespace korvane {

DashboardDesktop DashboardDesktop::live() {
    return {.selectItems = showItemsInFileManager,
            .openFolder = openFolderInFileManager,
            .chooseFolders =
                [](const FilePanelRequest& request) {
                    return FilePanels::chooseFolders(request.prompt, request.message, request.startFolder,
                                                     request.severalFolders, request.palette);
                },
            .chooseSaveLocation =
                [](const FilePanelRequest& request) {
                    return FilePanels::chooseSaveLocation(request.message, request.suggestedName,
                                                          request.extension, request.palette,
                                                          request.startFolder, request.prompt);
                },
            .copyText = [](const QString& text) { QGuiApplication::clipboard()->setText(text); },
            .openSystemMonitor = korvane::openSystemMonitor,
            .followColorScheme =
                [](QObject* owner, const std::function<void(bool)>& apply) {
                    auto* watcher = new SystemColorScheme(owner);
                    QObject::connect(watcher, &SystemColorScheme::darkChanged, owner,
                                     [watcher, apply] { apply(watcher->isDark()); });
                    apply(watcher->isDark());
                }};
}

} // namespace korvane

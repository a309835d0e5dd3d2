#include "Desktop/FilePanels.h"

#include <QAbstractItemView>
#include <QAccessible>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QGridLayout>
#include <QGuiApplication>
#include <QLabel>
#include <QWindow>

namespace korvane {
namespace {

FileURL fileURL(const QString& path) {
    return FileURL(QFile::encodeName(path).toStdString());
}
QString localPath(const FileURL& url) {
    return QFile::decodeName(QByteArray::fromStdString(url.path()));
}

// The panel's own title bar is too narrow for the message, so it stands under the panel's controls.
void addMessage(QFileDialog& dialog, const QString& message) {
    auto* grid = qobject_cast<QGridLayout*>(dialog.layout());
    if (!grid || message.isEmpty())
        return;
    auto* label = new QLabel(message, &dialog);
    label->setWordWrap(true);
    label->setTextFormat(Qt::PlainText);
    grid->addWidget(label, grid->rowCount(), 0, 1, grid->columnCount());
}

} // namespace

QWindow* FilePanels::ownerWindow() {
    QWindow* owner = QGuiApplication::focusWindow();
    if (!owner)
        for (QWindow* window : QGuiApplication::topLevelWindows())
            if (window->isVisible() && window->type() == Qt::Window) {
                owner = window;
                break;
            }
    // A popup or a menu that has the focus stands for the window that opened it.
    while (owner && owner->transientParent())
        owner = owner->transientParent();
    return owner;
}

void FilePanels::attachToOwner(QWidget& panel) {
    QWindow* owner = ownerWindow();
    if (!owner)
        return;
    // Without an owner, a Wayland compositor may put the panel behind the window that it blocks, which then
    // takes no clicks and shows no reason; with one, the panel stays above that window.
    panel.winId();
    if (QWindow* window = panel.windowHandle(); window && window != owner)
        window->setTransientParent(owner);
}

std::vector<FileURL> FilePanels::chooseFolders(const QString& prompt, const QString& message,
                                               const FileURL& startFolder, bool several,
                                               const QPalette& palette) {
    // The desktop's own panels take one folder at most, so this one is Qt's, which can take several.
    QFileDialog dialog(nullptr, prompt, localPath(startFolder));
    dialog.setPalette(palette);
    dialog.setFileMode(QFileDialog::Directory);
    dialog.setOptions(QFileDialog::ShowDirsOnly | QFileDialog::DontUseNativeDialog |
                      QFileDialog::DontResolveSymlinks | QFileDialog::ReadOnly);
    dialog.setLabelText(QFileDialog::Accept, prompt);
    addMessage(dialog, message);
    // Caches live in hidden folders, so those are listed too.
    dialog.setFilter(QDir::AllDirs | QDir::Hidden | QDir::NoDotAndDotDot | QDir::Drives);
    if (several)
        for (auto* view : dialog.findChildren<QAbstractItemView*>())
            view->setSelectionMode(QAbstractItemView::ExtendedSelection);
    attachToOwner(dialog);
    if (dialog.exec() != QDialog::Accepted)
        return {};
    std::vector<FileURL> folders;
    for (const QString& path : dialog.selectedFiles())
        folders.push_back(fileURL(path));
    return folders;
}

std::optional<FileURL> FilePanels::chooseSaveLocation(const QString& message, const QString& suggestedName,
                                                      const QString& extension, const QPalette& palette,
                                                      const FileURL& startFolder) {
    // Where the last file of this run went, else the given folder; never the folder that the program happened
    // to be started in, which Qt's panel would show otherwise.
    static QString lastFolder;
    QString folder = lastFolder;
    if (folder.isEmpty() || !QFileInfo(folder).isDir())
        folder = startFolder.isFileSystemRoot() ? QDir::homePath() : localPath(startFolder);
    QFileDialog dialog(nullptr, message, folder);
    dialog.setPalette(palette);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setDefaultSuffix(extension);
    dialog.setNameFilter(QStringLiteral("%1 (*.%2)").arg(extension.toUpper(), extension));
    dialog.selectFile(suggestedName);
    attachToOwner(dialog);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return std::nullopt;
    const QString chosen = dialog.selectedFiles().constFirst();
    lastFolder = QFileInfo(chosen).absolutePath();
    return fileURL(chosen);
}

} // namespace korvane

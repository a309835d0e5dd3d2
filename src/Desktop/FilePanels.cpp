#include "Desktop/FilePanels.h"

#include <QAbstractItemView>
#include <QAccessible>
#include <QDBusArgument>
#include <QDBusMessage>
#include <QDBusMetaType>
#include <QDBusObjectPath>
#include <QDBusPendingCallWatcher>
#include <QDBusServiceWatcher>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QGridLayout>
#include <QGuiApplication>
#include <QHeaderView>
#include <QLabel>
#include <QSplitter>
#include <QTreeView>
#include <QUrl>
#include <QUuid>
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

// Qt's panel opens too narrow for its list's columns, which it then cuts: the name takes what the size, kind
// and date leave it, and the panel is wide enough for all four.
void fitColumns(QFileDialog& dialog) {
    for (auto* view : dialog.findChildren<QTreeView*>()) {
        QHeaderView* header = view->header();
        header->setStretchLastSection(false);
        header->setSectionResizeMode(QHeaderView::ResizeToContents);
        header->setSectionResizeMode(0, QHeaderView::Stretch);
    }
    const QSize hint = dialog.sizeHint();
    dialog.resize(std::max(hint.width(), 820), std::max(hint.height(), 520));
    // The places beside the list, as wide as a folder's name in the home.
    if (auto* splitter = dialog.findChild<QSplitter*>(QStringLiteral("splitter")))
        splitter->setSizes({200, dialog.width() - 200});
}

const QString portalService = QStringLiteral("org.freedesktop.portal.Desktop");
const QString portalPath = QStringLiteral("/org/freedesktop/portal/desktop");
const QString chooserInterface = QStringLiteral("org.freedesktop.portal.FileChooser");
const QString requestInterface = QStringLiteral("org.freedesktop.portal.Request");

/// A filter of the save portal: its name and its globs, each with its kind (0 for a glob); Qt writes a pair
/// as a structure.
using PortalFilter = std::pair<QString, QList<std::pair<uint, QString>>>;

/// The portal's name for the owner window, so that its panel stays above it; empty where it has none.
QString portalParentWindow() {
    QWindow* owner = FilePanels::ownerWindow();
    if (!owner || QGuiApplication::platformName() != QLatin1String("xcb"))
        return {};
    return QStringLiteral("x11:%1").arg(owner->winId(), 0, 16);
}

/// The one reply of a portal request, which comes as a signal on an object of its own.
class PortalResponse : public QObject {
    Q_OBJECT

public:
    std::optional<uint> code;
    QVariantMap results;
    QEventLoop loop;

    Q_SLOT void respond(uint response, const QVariantMap& answer) {
        code = response;
        results = answer;
        loop.quit();
    }
};

// The portal's panel is the program's only modal one; a second request while it shows is not taken.
bool portalPanelShown = false;

} // namespace

std::optional<std::vector<FileURL>> FilePanels::chooseThroughPortal(const QDBusConnection& bus,
                                                                    const PortalRequest& request) {
    if (!bus.isConnected() || portalPanelShown)
        return std::nullopt;
    qDBusRegisterMetaType<std::pair<uint, QString>>();
    qDBusRegisterMetaType<PortalFilter>();
    qDBusRegisterMetaType<QList<PortalFilter>>();

    // The reply comes on a path named from this connection and the token; listening first misses nothing.
    const QString token = QStringLiteral("korvane") + QUuid::createUuid().toString(QUuid::Id128);
    QString sender = bus.baseService().mid(1);
    sender.replace(QLatin1Char('.'), QLatin1Char('_'));
    const QString expectedHandle =
        portalPath + QStringLiteral("/request/") + sender + QLatin1Char('/') + token;
    PortalResponse response;
    QDBusConnection connection = bus;
    const auto listen = [&](const QString& handle) {
        return connection.connect(portalService, handle, requestInterface, QStringLiteral("Response"),
                                  &response, SLOT(respond(uint, QVariantMap)));
    };
    listen(expectedHandle);

    QVariantMap options{{QStringLiteral("handle_token"), token}, {QStringLiteral("modal"), true}};
    if (!request.acceptLabel.isEmpty())
        options.insert(QStringLiteral("accept_label"), request.acceptLabel);
    if (!request.startFolder.path().empty()) {
        // A path of bytes, ending in a zero byte as the portal asks.
        QByteArray folder = QByteArray::fromStdString(request.startFolder.path());
        folder.append('\0');
        options.insert(QStringLiteral("current_folder"), folder);
    }
    QString method = QStringLiteral("OpenFile");
    if (request.folders) {
        options.insert(QStringLiteral("directory"), true);
        options.insert(QStringLiteral("multiple"), request.several);
    } else {
        method = QStringLiteral("SaveFile");
        options.insert(QStringLiteral("current_name"), request.suggestedName);
        if (!request.extension.isEmpty()) {
            const QList<PortalFilter> filters{
                {request.extension.toUpper(), {{0U, QStringLiteral("*.") + request.extension}}}};
            options.insert(QStringLiteral("filters"), QVariant::fromValue(filters));
            options.insert(QStringLiteral("current_filter"), QVariant::fromValue(filters.constFirst()));
        }
    }
    auto call = QDBusMessage::createMethodCall(portalService, portalPath, chooserInterface, method);
    call << portalParentWindow() << request.title << options;

    // The window keeps drawing while the portal starts and while its panel shows.
    portalPanelShown = true;
    std::optional<QDBusMessage> reply;
    QDBusPendingCallWatcher watcher(connection.asyncCall(call, 30000));
    QObject::connect(&watcher, &QDBusPendingCallWatcher::finished, &response,
                     [&](QDBusPendingCallWatcher* done) {
                         reply = done->reply();
                         if (reply->type() != QDBusMessage::ReplyMessage || reply->arguments().isEmpty())
                             response.loop.quit();
                     });
    // A portal that goes away while its panel shows leaves nothing to wait for.
    QDBusServiceWatcher gone(portalService, connection, QDBusServiceWatcher::WatchForUnregistration);
    QObject::connect(&gone, &QDBusServiceWatcher::serviceUnregistered, &response.loop, &QEventLoop::quit);
    if (!response.code)
        response.loop.exec();
    portalPanelShown = false;

    if (!reply || reply->type() != QDBusMessage::ReplyMessage || reply->arguments().isEmpty())
        return std::nullopt;
    if (!response.code) {
        // An older portal names a request path of its own; its reply may have gone out before the answer.
        const QString handle = qvariant_cast<QDBusObjectPath>(reply->arguments().constFirst()).path();
        if (handle == expectedHandle || handle.isEmpty())
            return std::vector<FileURL>{};
        connection.disconnect(portalService, expectedHandle, requestInterface, QStringLiteral("Response"),
                              &response, SLOT(respond(uint, QVariantMap)));
        listen(handle);
        portalPanelShown = true;
        if (!response.code)
            response.loop.exec();
        portalPanelShown = false;
    }
    // 1 is a cancel, 2 a panel that ended otherwise: either way nothing was chosen.
    std::vector<FileURL> chosen;
    if (response.code != 0U)
        return chosen;
    for (const QString& uri : response.results.value(QStringLiteral("uris")).toStringList())
        if (auto path = FileURL::fromURLString(uri.toStdString()))
            chosen.push_back(std::move(*path));
    return chosen;
}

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
    if (auto chosen = chooseThroughPortal(QDBusConnection::sessionBus(), {.title = prompt,
                                                                          .acceptLabel = prompt,
                                                                          .startFolder = startFolder,
                                                                          .folders = true,
                                                                          .several = several}))
        return std::move(*chosen);
    QFileDialog dialog(nullptr, prompt, localPath(startFolder));
    dialog.setPalette(palette);
    dialog.setFileMode(QFileDialog::Directory);
    dialog.setOptions(QFileDialog::ShowDirsOnly | QFileDialog::DontUseNativeDialog |
                      QFileDialog::DontResolveSymlinks | QFileDialog::ReadOnly);
    dialog.setLabelText(QFileDialog::Accept, prompt);
    addMessage(dialog, message);
    fitColumns(dialog);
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
                                                      const FileURL& startFolder, const QString& title) {
    // Where the last file of this run went, else the given folder; never the folder that the program happened
    // to be started in, which Qt's panel would show otherwise.
    static QString lastFolder;
    QString folder = lastFolder;
    if (folder.isEmpty() || !QFileInfo(folder).isDir())
        folder = startFolder.isFileSystemRoot() ? QDir::homePath() : localPath(startFolder);
    // The message is a sentence, too long for a title bar: the title says what is saved.
    const QString panelTitle = title.isEmpty() ? QGuiApplication::applicationDisplayName() : title;
    if (const auto chosen =
            chooseThroughPortal(QDBusConnection::sessionBus(), {.title = panelTitle,
                                                                .startFolder = fileURL(folder),
                                                                .folders = false,
                                                                .suggestedName = suggestedName,
                                                                .extension = extension})) {
        if (chosen->empty())
            return std::nullopt;
        lastFolder = localPath(chosen->front().parent());
        return chosen->front();
    }
    QFileDialog dialog(nullptr, panelTitle, folder);
    dialog.setPalette(palette);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setDefaultSuffix(extension);
    dialog.setNameFilter(QStringLiteral("%1 (*.%2)").arg(extension.toUpper(), extension));
    dialog.selectFile(suggestedName);
    addMessage(dialog, message);
    fitColumns(dialog);
    attachToOwner(dialog);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return std::nullopt;
    const QString chosen = dialog.selectedFiles().constFirst();
    lastFolder = QFileInfo(chosen).absolutePath();
    return fileURL(chosen);
}

} // namespace korvane

#include "FilePanels.moc"

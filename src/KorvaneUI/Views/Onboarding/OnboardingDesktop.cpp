#include "KorvaneUI/Views/Onboarding/OnboardingDesktop.h"

#include "KorvaneUI/State/Cleaner/CleanerViewModel.h"
#include "KorvaneUI/State/Stores/CustomScanFolderStore.h"
#include "KorvaneUI/State/Stores/HomeAccessBookmarkStore.h"
#include "KorvaneUI/Views/Frame/DashboardPresenter.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDesktopServices>
#include <QFileDialog>
#include <QUrl>

namespace korvane {
namespace {

QUrl urlOf(const FileURL& url) {
    return QUrl(QString::fromStdString(url.urlString()));
}

std::optional<FileURL> chooseFolder(const FileURL& start, const QString& title, const QString& message) {
    QFileDialog dialog(nullptr, message, QString::fromStdString(start.path()));
    dialog.setFileMode(QFileDialog::Directory);
    dialog.setOptions(QFileDialog::ShowDirsOnly | QFileDialog::ReadOnly);
    dialog.setLabelText(QFileDialog::Accept, title);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) {
        return std::nullopt;
    }
    return FileURL(QFile::encodeName(dialog.selectedFiles().constFirst()).toStdString());
}

void openFolder(const FileURL& folder) {
    QDesktopServices::openUrl(urlOf(folder));
}

// The file manager is asked to select the items. Without one on the bus, their folder opens: an item is
// never opened, since it may be a program.
void revealItems(const std::vector<FileURL>& items) {
    if (items.empty()) {
        return;
    }
    QStringList uris;
    for (const FileURL& item : items) {
        uris.append(QString::fromStdString(item.urlString()));
    }
    QDBusMessage call = QDBusMessage::createMethodCall(
        QStringLiteral("org.freedesktop.FileManager1"), QStringLiteral("/org/freedesktop/FileManager1"),
        QStringLiteral("org.freedesktop.FileManager1"), QStringLiteral("ShowItems"));
    call << uris << QString();
    auto* watcher = new QDBusPendingCallWatcher(QDBusConnection::sessionBus().asyncCall(call));
    QObject::connect(watcher, &QDBusPendingCallWatcher::finished, watcher,
                     [folder = items.front().parent()](QDBusPendingCallWatcher* finished) {
                         if (finished->isError()) {
                             openFolder(folder);
                         }
                         finished->deleteLater();
                     });
}

} // namespace

OnboardingDesktop OnboardingDesktop::live(DashboardPresenter& dashboard) {
    const auto startCleanupScan = [&dashboard] {
        const MacCleanerDashboardDependencies& dependencies = dashboard.dependencies();
        dependencies.cleanerViewModel->startScan({
            .scanMode = dashboard.cleanupScanMode(),
            .customFolders = dependencies.customFolderStore->folders(),
            .homeAccessBookmark = dependencies.homeAccessBookmarkStore->resolveBookmark(),
            .directModeAvailable = dashboard.isDirectDistribution(),
        });
    };
    return {korvane::chooseFolder, korvane::openFolder, korvane::revealItems, startCleanupScan};
}

} // namespace korvane

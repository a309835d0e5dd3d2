#include "CleanerCore/Insights/InsightRoots.h"

#include "CleanerCore/Safety/ProtectedUserData.h"
#include "Host/Text.h"

#include <algorithm>

namespace korvane {
namespace {

std::vector<FileURL> existingUserFolders(const FileManager& fileManager) {
    std::vector<FileURL> urls;
    for (UserFolder& folder : fileManager.layout().distinctUserFolders()) {
        if (fileManager.isDirectory(folder.url)) {
            urls.push_back(std::move(folder.url));
        }
    }
    return urls;
}

} // namespace

std::vector<FileURL> insightRoots(const FileManager& fileManager) {
    const HomeLayout& layout = fileManager.layout();
    std::vector<FileURL> roots = existingUserFolders(fileManager);
    for (const FileURL& folder : {layout.home.appending("Library/Application Support"), layout.dataFolder,
                                  layout.home.appending("Library/Developer"), layout.cacheFolder}) {
        if (fileManager.isDirectory(folder) && std::ranges::find(roots, folder) == roots.end()) {
            roots.push_back(folder);
        }
    }
    return roots;
}

std::vector<FileURL> insightCleanupRoots(const FileManager& fileManager) {
    const HomeLayout& layout = fileManager.layout();
    std::vector<FileURL> roots = existingUserFolders(fileManager);
    // A root makes everything below it cleanable, and these two never are.
    std::erase_if(roots, [&](const FileURL& root) {
        return layout.dataFolder.isAtOrInside(root) || layout.cacheFolder.isAtOrInside(root);
    });
    return roots;
}

bool isInUserFolder(const FileURL& url, UserFolderKind kind, const HomeLayout& layout) {
    return std::ranges::any_of(layout.userFolders, [&](const UserFolder& folder) {
        return folder.kind == kind && url.isInside(folder.url);
    });
}

bool isApplicationFile(const FileURL& url, const HomeLayout& layout) {
    const auto belongsTo = [&](const FileURL& base) {
        return url.isInside(base) && std::ranges::none_of(layout.userFolders, [&](const UserFolder& folder) {
                   return folder.url.isInside(base) && url.isInside(folder.url);
               });
    };
    return belongsTo(layout.dataFolder) || belongsTo(layout.cacheFolder);
}

std::string insightDisplayPath(const FileURL& url, const HomeLayout& layout) {
    if (url == layout.home) {
        return "~";
    }
    return url.isInside(layout.home) ? "~/" + nameText(url.relativePath(layout.home)) : url.text();
}

FileURL protectedSkipLocation(const FileURL& item, const FileURL& scope, const HomeLayout& layout) {
    if (!isProtectedUserDataPath(scope, layout)) {
        return scope;
    }
    for (FileURL folder = item.parent(); !folder.isFileSystemRoot(); folder = folder.parent()) {
        if (!isProtectedUserDataPath(folder, layout)) {
            return folder;
        }
    }
    return layout.home;
}

} // namespace korvane

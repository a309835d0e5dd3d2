#include "KorvaneUI/State/Stores/CustomScanFolderStore.h"

#include "Host/JsonCoding.h"
#include "Host/UnicodeText.h"

#include <algorithm>

namespace korvane {

CustomScanFolderStore::CustomScanFolderStore(UserDefaults& defaults, const FileManager& fileManager,
                                             Clock clock, std::string storageKey)
    : DocumentStore(defaults,
                    {std::move(storageKey), Backup::transient, &KorvaneCopy::customFoldersLoadFailure,
                     &KorvaneCopy::customFoldersSaveFailure}),
      fileManager_(fileManager), clock_(std::move(clock)) {
    load([this](const Json& json) { folders_ = decode<std::vector<CustomScanFolder>>(json); });
}

bool CustomScanFolderStore::addFolder(const FileURL& url) {
    auto folders = folders_;
    try {
        auto added = CustomScanFolder::of(url, fileManager_, clock_());
        std::erase_if(folders, [&](const auto& folder) { return folder.fallbackPath == added.fallbackPath; });
        folders.push_back(std::move(added));
    } catch (const std::runtime_error& error) {
        report(copy().customFoldersSaveFailure(error.what()));
        return false;
    }
    std::ranges::stable_sort(folders, {},
                             [](const auto& folder) { return naturalSortKey(folder.displayName); });
    return commit(std::move(folders));
}

bool CustomScanFolderStore::removeFolder(const Uuid& id) {
    auto folders = folders_;
    return std::erase_if(folders, [&](const auto& folder) { return folder.id == id; }) > 0 &&
           commit(std::move(folders));
}

bool CustomScanFolderStore::commit(std::vector<CustomScanFolder> folders) {
    if (!save(folders)) {
        return false;
    }
    folders_ = std::move(folders);
    emit foldersChanged();
    return true;
}

} // namespace korvane

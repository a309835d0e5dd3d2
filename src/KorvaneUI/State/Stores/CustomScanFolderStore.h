#pragma once

#include "KorvaneUI/State/Stores/CustomScanFolder.h"
#include "KorvaneUI/State/Stores/DocumentStore.h"

namespace korvane {

/// The folders that the user added to the cleanup scan.
class CustomScanFolderStore : public DocumentStore {
    Q_OBJECT

public:
    static constexpr const char* defaultStorageKey = "korvane.customScanFolders.v1";

    CustomScanFolderStore(UserDefaults& defaults, const FileManager& fileManager, Clock clock = Date::now,
                          std::string storageKey = defaultStorageKey);

    const std::vector<CustomScanFolder>& folders() const { return folders_; }

    // Each answers whether it changed the list and saved it.
    /// Replaces any record of the same path, and sorts the list by name.
    bool addFolder(const FileURL& url);
    bool removeFolder(const Uuid& id);

signals:
    void foldersChanged();

private:
    bool commit(std::vector<CustomScanFolder> folders);

    const FileManager& fileManager_;
    Clock clock_;
    std::vector<CustomScanFolder> folders_;
};

} // namespace korvane

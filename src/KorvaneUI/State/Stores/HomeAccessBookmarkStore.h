#pragma once

#include "KorvaneUI/State/Stores/DocumentStore.h"
#include "KorvaneUI/State/Stores/HomeAccessBookmark.h"

namespace korvane {

enum class HomeAccessState { authorized, missing };

/// Keeps the user's grant of the file manager's home.
class HomeAccessBookmarkStore : public DocumentStore {
    Q_OBJECT

public:
    static constexpr const char* defaultStorageKey = "korvane.homeAccessBookmark.v1";

    HomeAccessBookmarkStore(UserDefaults& defaults, const FileManager& fileManager, Clock clock = Date::now,
                            std::string storageKey = defaultStorageKey);

    const std::optional<HomeAccessBookmark>& bookmark() const { return bookmark_; }
    HomeAccessState accessState() const {
        return bookmark_ ? HomeAccessState::authorized : HomeAccessState::missing;
    }

    // Each answers whether it was saved.
    bool grantAccess(const FileURL& url);
    bool clearBookmark();

    /// None, with a message, for a grant that cannot be used. Such a grant is cleared, unless its folder is
    /// only missing: that may come back with its volume.
    std::optional<ResolvedHomeAccessBookmark> resolveBookmark();

signals:
    void bookmarkChanged();

private:
    bool commit(std::optional<HomeAccessBookmark> bookmark);
    void discardBookmark(const QString& message);

    const FileManager& fileManager_;
    Clock clock_;
    std::optional<HomeAccessBookmark> bookmark_;
    bool folderWasMissing_ = false;
};

} // namespace korvane

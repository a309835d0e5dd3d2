#include "KorvaneUI/State/Stores/HomeAccessBookmarkStore.h"

#include "Host/FileError.h"
#include "Host/JsonCoding.h"

namespace korvane {
namespace {

bool tellsOfMissingItem(const std::runtime_error& error) {
    const auto* fileError = dynamic_cast<const FileError*>(&error);
    return fileError && fileError->is(std::errc::no_such_file_or_directory);
}

} // namespace

HomeAccessBookmarkStore::HomeAccessBookmarkStore(UserDefaults& defaults, const FileManager& fileManager,
                                                 Clock clock, std::string storageKey)
    : DocumentStore(defaults, {std::move(storageKey), Backup::transient, &KorvaneCopy::homeAccessLoadFailure,
                               &KorvaneCopy::homeAccessSaveFailure}),
      fileManager_(fileManager), clock_(std::move(clock)) {
    load([this](const Json& json) { bookmark_ = decode<HomeAccessBookmark>(json); });
}

bool HomeAccessBookmarkStore::grantAccess(const FileURL& url) {
    try {
        return commit(HomeAccessBookmark::make(url, fileManager_, clock_()));
    } catch (const std::runtime_error& error) {
        report(copy().homeAccessSaveFailure(error.what()));
        return false;
    }
}

bool HomeAccessBookmarkStore::clearBookmark() {
    return commit(std::nullopt);
}

std::optional<ResolvedHomeAccessBookmark> HomeAccessBookmarkStore::resolveBookmark() {
    if (!bookmark_) {
        return std::nullopt;
    }
    try {
        auto resolved = bookmark_->resolve(fileManager_);
        if (std::exchange(folderWasMissing_, false)) {
            clearLastErrorMessage();
        }
        if (!resolved.bookmarkWasStale) {
            return resolved;
        }
        discardBookmark(copy().homeAccessExpiredMessage());
    } catch (const std::runtime_error& error) {
        const QString reason = error.what();
        folderWasMissing_ = tellsOfMissingItem(error);
        if (folderWasMissing_) {
            report(copy().text("홈 폴더 접근 권한을 복원하지 못했습니다: " + reason,
                               "Could not resolve home folder access bookmark: " + reason));
        } else {
            discardBookmark(copy().homeAccessResolveFailure(reason));
        }
    }
    return std::nullopt;
}

bool HomeAccessBookmarkStore::commit(std::optional<HomeAccessBookmark> bookmark) {
    if (!(bookmark ? save(*bookmark) : erase())) {
        return false;
    }
    bookmark_ = std::move(bookmark);
    emit bookmarkChanged();
    return true;
}

// The message says that the grant was cleared. If it was not, the failed save's message stands.
void HomeAccessBookmarkStore::discardBookmark(const QString& message) {
    if (clearBookmark()) {
        report(message);
    }
}

} // namespace korvane

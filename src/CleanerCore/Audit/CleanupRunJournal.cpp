#include "CleanerCore/Audit/CleanupRunJournal.h"

#include "Host/Directory.h"
#include "Host/JsonCoding.h"
#include "Host/LockedFile.h"

#include <cmath>
#include <string_view>
#include <unordered_map>
#include <unordered_set>

// The first line is the run's entry as it was asked for. Each of the run's items then has a line
// `{"requested": item}`, written before anything moves; for a cleanup, that item has only its candidate. A
// cleanup adds the item itself, as it is in the Trash, once it has moved, and `{"failed": item}` for an item
// that it could not clean. A restore adds `{"failed": item}` for each item that it could not restore.
namespace korvane {
namespace {

constexpr std::string_view marker = ".unfinished-";
constexpr const char* requestedKey = "requested";
constexpr const char* failedKey = "failed";
// Far more than a run of a hundred thousand items needs.
constexpr std::size_t maximumBytes = 256 * 1024 * 1024;

std::string line(const Json& json) {
    return json.dump() + '\n';
}

template <class T>
std::optional<T> decoded(const Json& json) {
    try {
        return decode<T>(json);
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

template <class T>
std::vector<T> decodedAll(const std::vector<Json>& jsons) {
    std::vector<T> all;
    for (const Json& json : jsons) {
        if (auto item = decoded<T>(json)) {
            all.push_back(std::move(*item));
        }
    }
    return all;
}

/// Tells the journal, if there is one, of an item.
auto adding(std::optional<CleanupRunJournal>& journal) {
    return [&journal](const auto& item) {
        if (journal) {
            journal->add(item);
        }
    };
}

struct Lines {
    CleanupAuditEntry started;
    std::vector<CleanedItem> requested;
    /// What a cleanup said that it moved, in its order.
    std::vector<CleanedItem> done;
    /// Of a cleanup or a restore, by the operation of the first line.
    std::vector<Json> failed;
};

std::optional<Lines> linesIn(const std::string& bytes) {
    std::optional<Lines> read;
    // A line that the killed process did not finish has no end.
    for (std::size_t start = 0, end; (end = bytes.find('\n', start)) != std::string::npos; start = end + 1) {
        const Json json = Json::parse(bytes.data() + start, bytes.data() + end, nullptr, false);
        if (!read) {
            auto started = decoded<CleanupAuditEntry>(json);
            if (!started) {
                return std::nullopt;
            }
            read.emplace(Lines{.started = std::move(*started)});
        } else if (json.is_object() && json.contains(requestedKey)) {
            if (auto item = decoded<CleanedItem>(json[requestedKey])) {
                read->requested.push_back(std::move(*item));
            }
        } else if (json.is_object() && json.contains(failedKey)) {
            read->failed.push_back(json[failedKey]);
        } else if (auto item = decoded<CleanedItem>(json)) {
            read->done.push_back(std::move(*item));
        }
    }
    return read;
}

/// The run as it was asked for, and what it did.
CleanupAuditEntry recorded(const CleanupAuditEntry& started, CleanupAuditEntry done) {
    done.id = started.id;
    done.requestedItemCount = started.requestedItemCount;
    done.requestedBytes = started.requestedBytes;
    return done;
}

/// Finds in the Trash what a killed cleanup moved there without saying so: an item of a record that names
/// its place, deleted since the run began. Of several, the newest, if it is the item that was found there.
class TrashSearch {
public:
    TrashSearch(const FileManager& fileManager, Date since)
        // A record has whole seconds.
        : fileManager_(fileManager), since_(Date::fromUnixSeconds(std::floor(since.unixSeconds()))) {}

    std::optional<CleanedItem> find(const CleanupCandidate& candidate) {
        std::optional<CleanedItem> found;
        Date newest;
        for (const FileURL& root : rootsFor(candidate.url.parent())) {
            const auto& byOriginal = recordsIn(root);
            const auto records = byOriginal.find(candidate.url);
            if (records == byOriginal.end()) {
                continue;
            }
            for (const TrashRecord::Entry& record : records->second) {
                if (record.deletionDate < since_ || (found && record.deletionDate <= newest)) {
                    continue;
                }
                const FileURL url = root.appending(record.name);
                const auto status = fileManager_.status(url);
                if (!status) {
                    // A kill between the record and the move leaves a record of an item that is still in
                    // its place, and a file manager would offer to restore it.
                    forget(url, candidate.url);
                    continue;
                }
                if (status->isSymbolicLink()) {
                    continue;
                }
                const auto identity = FileResourceIdentity::of(*status, fileManager_);
                if (candidate.resourceIdentity && !candidate.resourceIdentity->isSameItem(identity)) {
                    continue;
                }
                found = CleanedItem{.candidate = candidate,
                                    .destinationURL = url,
                                    .restoreSourceRootURL = root,
                                    .restoreSourceIdentity = identity};
                newest = record.deletionDate;
            }
        }
        return found;
    }

private:
    using Records = std::unordered_map<FileURL, std::vector<TrashRecord::Entry>>;

    void forget(const FileURL& url, const FileURL& original) const {
        try {
            fileManager_.forgetRestoredItem(url, original);
        } catch (const FileError&) {
        }
    }

    const std::vector<FileURL>& rootsFor(const FileURL& folder) {
        auto [roots, isNew] = rootsByFolder_.try_emplace(folder);
        if (isNew) {
            roots->second = fileManager_.trashRoots(folder);
        }
        return roots->second;
    }

    const Records& recordsIn(const FileURL& root) {
        auto [records, isNew] = recordsByRoot_.try_emplace(root);
        if (isNew) {
            try {
                // A kill between making a record and writing it leaves one that cannot be read.
                fileManager_.forgetUnwrittenTrashRecords(root, since_);
                for (TrashRecord::Entry& record : fileManager_.trashRecords(root)) {
                    const FileURL original = record.original;
                    records->second[original].push_back(std::move(record));
                }
            } catch (const FileError&) {
            }
        }
        return records->second;
    }

    const FileManager& fileManager_;
    Date since_;
    std::unordered_map<FileURL, std::vector<FileURL>> rootsByFolder_;
    std::unordered_map<FileURL, Records> recordsByRoot_;
};

CleanupAuditEntry cleanup(const Lines& lines, const FileManager& fileManager) {
    const CleanupAuditEntry& started = lines.started;
    CleanResult result{.cleanedItems = lines.done,
                       .failedItems = decodedAll<FailedCleanItem>(lines.failed),
                       .wasCancelled = true};
    if (started.mode == CleaningMode::moveToTrash) {
        // Each item is said to have moved just after its move: a kill in between leaves it unsaid.
        std::unordered_set<std::string> said;
        for (const CleanedItem& item : lines.done) {
            said.insert(item.candidate.id);
        }
        for (const FailedCleanItem& item : result.failedItems) {
            said.insert(item.candidate.id);
        }
        TrashSearch trash(fileManager, started.occurredAt);
        for (const CleanedItem& item : lines.requested) {
            if (!said.contains(item.candidate.id)) {
                if (auto found = trash.find(item.candidate)) {
                    result.cleanedItems.push_back(std::move(*found));
                }
            }
        }
    }
    return recorded(started,
                    CleanupAuditEntry::forClean(result, started.mode.value_or(CleaningMode::moveToTrash), {},
                                                started.source, started.occurredAt));
}

// The same item in its place, and no longer in the Trash.
bool isBack(const CleanedItem& item, const FileManager& fileManager) {
    if (!item.destinationURL || !item.restoreSourceIdentity) {
        return false;
    }
    const auto atPlace = FileResourceIdentity::capture(item.candidate.url, fileManager);
    const auto inTrash = FileResourceIdentity::capture(*item.destinationURL, fileManager);
    return atPlace && item.restoreSourceIdentity->isSameItem(*atPlace) &&
           !(inTrash && item.restoreSourceIdentity->isSameItem(*inTrash));
}

CleanupAuditEntry restore(const Lines& lines, const FileManager& fileManager) {
    RestoreResult result{.wasCancelled = true};
    // What is on the disk holds over what the file says.
    for (FailedRestoreItem& item : decodedAll<FailedRestoreItem>(lines.failed)) {
        if (!isBack(item.cleanedItem, fileManager)) {
            result.failedItems.push_back(std::move(item));
        }
    }
    for (const CleanedItem& item : lines.requested) {
        if (isBack(item, fileManager)) {
            result.restoredItems.push_back({item, item.candidate.url});
            try {
                fileManager.forgetRestoredItem(*item.destinationURL, item.candidate.url);
            } catch (const FileError&) {
            }
        }
    }
    const CleanupAuditEntry& started = lines.started;
    return recorded(started, CleanupAuditEntry::forRestore(result, {}, started.source, started.occurredAt));
}

// Of the names that begin with the marker, only a journal's ends with its id: what was set aside has more.
std::vector<FileURL> journalsBeside(const FileURL& auditLogURL) {
    std::vector<FileURL> journals;
    const std::string prefix = auditLogURL.lastPathComponent() + std::string(marker);
    try {
        for (const std::string& name : Directory::open(auditLogURL.parent()).list().names) {
            if (name.starts_with(prefix) && Uuid::fromString(std::string_view(name).substr(prefix.size()))) {
                journals.push_back(auditLogURL.parent().appending(name));
            }
        }
    } catch (const FileError&) {
    }
    return journals;
}

} // namespace

CleanupRunJournal::CleanupRunJournal(const FileURL& auditLogURL, const CleanupAuditEntry& requested,
                                     std::span<const CleanedItem> requestedItems) {
    std::string text = line(Json(requested));
    for (const CleanedItem& item : requestedItems) {
        text += line(Json{{requestedKey, Json(item)}});
    }
    // The reason names the folder: the user has to make room there, or let it be written.
    const FileURL folder = auditLogURL.parent();
    try {
        createDirectories(folder, FileAccess::ownerOnly);
        file_.emplace(fileURL(auditLogURL, requested.id));
    } catch (const FileError& error) {
        throw FileError(error.errorNumber(), folder);
    }
    try {
        file_->append(text);
        file_->sync();
    } catch (const FileError& error) {
        // Without its first line the file would say nothing, and stay for good.
        try {
            removeFile(file_->url());
        } catch (const FileError&) {
        }
        throw FileError(error.errorNumber(), folder);
    }
}

CleanupRunJournal CleanupRunJournal::start(const FileURL& auditLogURL, const CleanupAuditEntry& requested,
                                           std::span<const CleanupCandidate> candidates) {
    std::vector<CleanedItem> items;
    items.reserve(candidates.size());
    for (const CleanupCandidate& candidate : candidates) {
        items.push_back({.candidate = candidate});
    }
    return {auditLogURL, requested, items};
}

CleanupRunJournal CleanupRunJournal::start(const FileURL& auditLogURL, const CleanupAuditEntry& requested,
                                           std::span<const CleanedItem> items) {
    return {auditLogURL, requested, items};
}

void CleanupRunJournal::add(const CleanedItem& item) noexcept {
    add(Json(item));
}

void CleanupRunJournal::add(const FailedCleanItem& item) noexcept {
    add(Json{{failedKey, Json(item)}});
}

void CleanupRunJournal::add(const FailedRestoreItem& item) noexcept {
    add(Json{{failedKey, Json(item)}});
}

CleanupObserver CleanupRunJournal::observer(std::optional<CleanupRunJournal>& journal) {
    return {.cleaned = adding(journal), .failed = adding(journal)};
}

RestoreFailureObserver CleanupRunJournal::restoreObserver(std::optional<CleanupRunJournal>& journal) {
    return adding(journal);
}

void CleanupRunJournal::add(const Json& json) noexcept {
    try {
        if (file_) {
            file_->append(line(json));
        }
    } catch (const std::exception&) {
        // A line cut short is dropped when the file is read.
        file_.reset();
    }
}

FileURL CleanupRunJournal::fileURL(const FileURL& auditLogURL, const Uuid& entryID) {
    return auditLogURL.parent().appending(auditLogURL.lastPathComponent() + std::string(marker) +
                                          entryID.uuidString());
}

std::vector<FileURL> CleanupRunJournal::setAsideUnreadable(const FileURL& auditLogURL, Date now) {
    std::vector<FileURL> setAside;
    for (const FileURL& url : journalsBeside(auditLogURL)) {
        try {
            const std::string bytes = readFile(url, maximumBytes);
            if (bytes.find('\n') == std::string::npos) {
                // Nothing moves before the first line is on the disk.
                removeFile(url);
            } else if (!linesIn(bytes)) {
                const std::string name = url.lastPathComponent() + ".undecodable-" +
                                         std::to_string(static_cast<std::int64_t>(now.unixSeconds())) + '-' +
                                         Uuid::random().uuidString();
                korvane::setAside(url, name);
                removeFile(url);
                setAside.push_back(url.parent().appending(name));
            }
        } catch (const FileError&) {
        }
    }
    return setAside;
}

std::vector<CleanupRunJournal::Unfinished> CleanupRunJournal::unfinished(const FileURL& auditLogURL,
                                                                         const FileManager& fileManager) {
    std::vector<Unfinished> runs;
    for (const FileURL& url : journalsBeside(auditLogURL)) {
        try {
            if (const auto lines = linesIn(readFile(url, maximumBytes))) {
                runs.push_back({lines->started.operation == CleanupAuditOperation::restore
                                    ? restore(*lines, fileManager)
                                    : cleanup(*lines, fileManager),
                                url});
            }
        } catch (const FileError&) {
        }
    }
    return runs;
}

} // namespace korvane

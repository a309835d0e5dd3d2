#include "CleanerCore/Audit/CleanupRunJournal.h"

#include "Host/Directory.h"
#include "Host/JsonCoding.h"
#include "Host/LockedFile.h"
#include "Host/Text.h"

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <set>
#include <string_view>
#include <unordered_map>
#include <unordered_set>

// The first line is the run's entry as it was asked for. A line of blanks keeps room for `{"ended": {...}}`,
// written over it once the run has come to its end, with why the journal failed if it did. Each of the run's
// items then has a line `{"requested": item}`, written before anything moves; for a cleanup, that item has
// only its candidate. A cleanup adds the item itself, as it is in the Trash, once it has moved, and
// `{"failed": item}` for an item that it could not clean. A restore adds `{"failed": item}` for each item
// that it could not restore. Before a cleanup makes an item's record in the Trash, it adds
// `{"recordName": {"id": candidate id, "encodedName": name}}`, the name percent-encoded, as a name need not
// be UTF-8. A line `{"after": [ids]}` names the runs whose journals were there when this one began: those
// began first, whatever the clocks of their processes said. Earlier versions wrote neither the room, the end,
// the record names nor the runs before, and then wrote a name as it was, under "name". Every line is valid
// UTF-8: a path goes as its URL, and a text that may hold a name as it reads.
namespace korvane {
namespace {

constexpr std::string_view marker = ".unfinished-";
constexpr std::string_view setAsideMarker = ".undecodable-";
constexpr const char* requestedKey = "requested";
constexpr const char* failedKey = "failed";
constexpr const char* endedKey = "ended";
constexpr const char* cancelledKey = "wasCancelled";
constexpr const char* stopKey = "stop";
constexpr const char* recordNameKey = "recordName";
constexpr const char* encodedNameKey = "encodedName";
constexpr const char* afterKey = "after";
constexpr std::size_t maximumBytes = CleanupRunJournal::maximumBytes;
// Room for the end, which a full disk must not keep out, and for why the journal took no more: a failure
// names the folder.
std::size_t endRoom(const FileURL& folder) {
    // Each byte of the name is at most an escape of six.
    return 192 + 6 * folder.text().size();
}

/// The last line, with the reason where it fits.
std::string endLine(bool wasCancelled, const std::optional<std::string>& stop, std::size_t room) {
    const Json plain{{endedKey, {{cancelledKey, wasCancelled}}}};
    if (stop) {
        try {
            std::string text =
                Json{{endedKey, {{cancelledKey, wasCancelled}, {stopKey, displayText(*stop)}}}}.dump();
            if (text.size() <= room) {
                return text;
            }
        } catch (const std::exception&) {
        }
    }
    return plain.dump();
}
constexpr const char* historyReason = "the cleanup history could not be written";

// The texts are UTF-8 by now; should one not be, it reads a little otherwise, rather than stop the run.
std::string line(const Json& json) {
    return json.dump(-1, ' ', false, Json::error_handler_t::replace) + '\n';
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

/// Once the journal has failed, why the next item must not move.
auto halting(std::optional<CleanupRunJournal>& journal, std::string (*reason)(const std::string&)) {
    return [&journal, reason]() -> std::optional<std::string> {
        if (const auto failure = journal ? journal->holdBack() : std::nullopt) {
            return reason(*failure);
        }
        return std::nullopt;
    };
}

struct Lines {
    CleanupAuditEntry started;
    std::vector<CleanedItem> requested;
    /// What a cleanup said that it moved, in its order.
    std::vector<CleanedItem> done;
    /// Of a cleanup or a restore, by the operation of the first line.
    std::vector<Json> failed;
    /// Whether the run was cut short, if it came to its end.
    std::optional<bool> endedCancelled;
    /// Why the journal took no more, as the run told it.
    std::string stop;
    /// The names of the records in the Trash that a cleanup was about to make, by candidate id.
    std::unordered_map<std::string, std::vector<std::string>> recordNames;
    /// The runs whose journals were there when this one began.
    std::vector<Uuid> after;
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
        } else if (json.is_object() && json.contains(recordNameKey)) {
            const Json& named = json[recordNameKey];
            if (named.is_object() && named.contains("id") && named["id"].is_string()) {
                std::optional<std::string> name;
                if (named.contains(encodedNameKey) && named[encodedNameKey].is_string()) {
                    name = percentDecoded(named[encodedNameKey].get<std::string>());
                } else if (named.contains("name") && named["name"].is_string()) {
                    name = named["name"].get<std::string>();
                }
                if (name && !name->empty() && name->find('/') == std::string::npos) {
                    read->recordNames[named["id"].get<std::string>()].push_back(std::move(*name));
                }
            }
        } else if (json.is_object() && json.contains(afterKey) && json[afterKey].is_array()) {
            for (const Json& id : json[afterKey]) {
                if (const auto uuid =
                        id.is_string() ? Uuid::fromString(id.get<std::string>()) : std::nullopt) {
                    read->after.push_back(*uuid);
                }
            }
        } else if (json.is_object() && json.contains(endedKey)) {
            const Json& ended = json[endedKey];
            read->endedCancelled = !ended.is_object() || !ended.contains(cancelledKey) ||
                                   !ended[cancelledKey].is_boolean() || ended[cancelledKey].get<bool>();
            if (ended.is_object() && ended.contains(stopKey) && ended[stopKey].is_string()) {
                read->stop = ended[stopKey].get<std::string>();
            }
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

/// Finds in the Trash what a cleanup moved there without saying so: an item of a record that names its place
/// and that is the candidate itself, as a move into the Trash keeps its identity. The clock may have stepped
/// since the run began, so only a candidate without an identity is told apart by time: the newest of the
/// records written since then. The time is the record's own file's: the date in it is local time without a
/// zone, and reads as another instant after the zone changed.
class TrashSearch {
public:
    TrashSearch(const FileManager& fileManager, Date since)
        // A file's time may trail the clock by a tick, and a record has whole seconds.
        : fileManager_(fileManager), since_(Date::fromUnixSeconds(std::floor(since.unixSeconds()) - 1)) {}

    /// A kill between the record of an item and its move, or while the record was made, leaves a record of
    /// an item that is still in its place, or an empty one, and a file manager would offer to restore it.
    /// The journal named each before it was made, whatever the clocks said.
    void forgetRecordsWithoutItem(const CleanupCandidate& candidate, const std::vector<std::string>& names) {
        for (const FileURL& root : rootsFor(candidate.url.parent())) {
            for (const std::string& name : names) {
                try {
                    fileManager_.forgetTrashRecordWithoutItem(root, name);
                } catch (const FileError&) {
                }
            }
        }
        recordsByRoot_.clear();
    }

    std::optional<CleanedItem> find(const CleanupCandidate& candidate) {
        std::optional<CleanedItem> found;
        Date newest;
        const bool hasIdentity = candidate.resourceIdentity && candidate.resourceIdentity->systemNumber &&
                                 candidate.resourceIdentity->systemFileNumber;
        for (const FileURL& root : rootsFor(candidate.url.parent())) {
            const auto& byOriginal = recordsIn(root);
            const auto records = byOriginal.find(candidate.url);
            if (records == byOriginal.end()) {
                continue;
            }
            for (const TrashRecord::Entry& record : records->second) {
                const bool isSinceStart = record.recorded >= since_;
                if (!hasIdentity && (!isSinceStart || (found && record.recorded <= newest))) {
                    continue;
                }
                const FileURL url = root.appending(record.name);
                const auto status = fileManager_.status(url);
                if (!status) {
                    continue;
                }
                if (status->isSymbolicLink()) {
                    continue;
                }
                const auto identity = FileResourceIdentity::of(*status, fileManager_);
                if (hasIdentity && !candidate.resourceIdentity->isSameItem(identity)) {
                    continue;
                }
                found = CleanedItem{.candidate = candidate,
                                    .destinationURL = url,
                                    .restoreSourceRootURL = root,
                                    .restoreSourceIdentity = identity};
                newest = record.recorded;
                if (hasIdentity) {
                    // One item is in one place.
                    return found;
                }
            }
        }
        return found;
    }

private:
    using Records = std::unordered_map<FileURL, std::vector<TrashRecord::Entry>>;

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

/// When the run began, by the clock of the file system too: the program's may differ from it, and a record's
/// time is the file system's.
Date startOf(const CleanupAuditEntry& started, const FileURL& journal, const FileManager& fileManager) {
    const auto status = fileManager.status(journal);
    return status && status->born ? std::min(started.occurredAt, status->born->date()) : started.occurredAt;
}

CleanupAuditEntry cleanup(const Lines& lines, const FileURL& journal, const FileManager& fileManager) {
    const CleanupAuditEntry& started = lines.started;
    // A run that did not come to its end was cut short.
    CleanResult result{.cleanedItems = lines.done,
                       .failedItems = decodedAll<FailedCleanItem>(lines.failed),
                       .wasCancelled = lines.endedCancelled.value_or(true)};
    // Each item is said to have moved just after its move: a kill in between, or a journal that could take
    // no more, leaves it unsaid.
    std::unordered_set<std::string> said;
    for (const CleanedItem& item : lines.done) {
        said.insert(item.candidate.id);
    }
    for (const FailedCleanItem& item : result.failedItems) {
        said.insert(item.candidate.id);
    }
    TrashSearch trash(fileManager, startOf(started, journal, fileManager));
    for (const CleanedItem& item : lines.requested) {
        if (said.contains(item.candidate.id)) {
            continue;
        }
        if (const auto names = lines.recordNames.find(item.candidate.id); names != lines.recordNames.end()) {
            trash.forgetRecordsWithoutItem(item.candidate, names->second);
        }
        if (auto found =
                started.mode == CleaningMode::moveToTrash ? trash.find(item.candidate) : std::nullopt) {
            result.cleanedItems.push_back(std::move(*found));
        } else if (!result.wasCancelled) {
            // A run that went through every item failed each that it did not clean; the journal could not
            // hold why, and it holds no more only once it failed.
            result.failedItems.push_back({item.candidate, CleanupRunJournal::cleanupStopReason(lines.stop)});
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
    RestoreResult result{.wasCancelled = lines.endedCancelled.value_or(true)};
    // What is on the disk holds over what the file says.
    std::unordered_set<std::string> said;
    for (FailedRestoreItem& item : decodedAll<FailedRestoreItem>(lines.failed)) {
        said.insert(item.cleanedItem.candidate.id);
        if (!isBack(item.cleanedItem, fileManager)) {
            result.failedItems.push_back(std::move(item));
        }
    }
    for (const CleanedItem& item : lines.requested) {
        if (!isBack(item, fileManager)) {
            if (!result.wasCancelled && !said.contains(item.candidate.id)) {
                result.failedItems.push_back({item, CleanupRunJournal::restoreStopReason(lines.stop)});
            }
        } else {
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
                                     std::span<const CleanedItem> requestedItems, std::size_t byteLimit)
    : byteLimit_(byteLimit) {
    std::string text = line(Json(requested));
    endOffset_ = text.size();
    endRoom_ = endRoom(auditLogURL.parent());
    text += std::string(endRoom_, ' ') + '\n';
    // The journal of this run is not there yet.
    Json earlier = Json::array();
    const std::size_t idStart = auditLogURL.lastPathComponent().size() + marker.size();
    for (const FileURL& url : journalsBeside(auditLogURL)) {
        earlier.push_back(url.lastPathComponent().substr(idStart));
    }
    if (!earlier.empty()) {
        text += line(Json{{afterKey, std::move(earlier)}});
    }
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
        if (text.size() > byteLimit_) {
            throw FileError(EFBIG, file_->url());
        }
        file_->append(text);
        file_->sync();
        size_ = text.size();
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
                                           std::span<const CleanupCandidate> candidates,
                                           std::size_t byteLimit) {
    std::vector<CleanedItem> items;
    items.reserve(candidates.size());
    for (const CleanupCandidate& candidate : candidates) {
        items.push_back({.candidate = candidate});
    }
    return {auditLogURL, requested, items, byteLimit};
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

// Where the line fails, the move goes on as one that its line did not follow, and the next item waits.
void CleanupRunJournal::addRecordName(const CleanupCandidate& candidate, const std::string& name) noexcept {
    add(Json{{recordNameKey, {{"id", candidate.id}, {encodedNameKey, percentEncoded(name)}}}});
}

CleanupObserver CleanupRunJournal::observer(std::optional<CleanupRunJournal>& journal) {
    return {.cleaned = adding(journal),
            .failed = adding(journal),
            .halted = halting(journal, cleanupStopReason),
            .naming = [&journal](const CleanupCandidate& candidate, const std::string& name) {
                if (journal) {
                    journal->addRecordName(candidate, name);
                }
            }};
}

RestoreFailureObserver CleanupRunJournal::restoreObserver(std::optional<CleanupRunJournal>& journal) {
    return {.failed = adding(journal), .halted = halting(journal, restoreStopReason)};
}

std::string CleanupRunJournal::cleanupStopReason(const std::string& failure) {
    return std::string("Not moved to the Trash, because ") + historyReason +
           (failure.empty() ? std::string() : ": " + failure);
}

std::string CleanupRunJournal::restoreStopReason(const std::string& failure) {
    return std::string("Not restored, because ") + historyReason +
           (failure.empty() ? std::string() : ": " + failure);
}

void CleanupRunJournal::add(const Json& json) noexcept {
    if (!file_ || failure_) {
        return;
    }
    // The reason names the folder, where the user has to make room.
    const FileURL folder = file_->url().parent();
    try {
        const std::string text = line(json);
        if (size_ + text.size() > byteLimit_) {
            throw FileError(EFBIG, file_->url());
        }
        file_->append(text);
        size_ += text.size();
    } catch (const FileError& error) {
        // A line cut short is dropped when the file is read.
        failure_ = FileError(error.errorNumber(), folder).what();
    } catch (const std::exception& error) {
        failure_ = error.what();
    }
}

std::optional<std::string> CleanupRunJournal::holdBack() noexcept {
    if (failure_ && !stop_) {
        stop_ = failure_;
    }
    return failure_;
}

void CleanupRunJournal::end(bool wasCancelled) noexcept {
    try {
        if (file_) {
            file_->overwrite(endOffset_, endLine(wasCancelled, failure_, endRoom_));
        }
    } catch (const std::exception&) {
        // The next launch takes the run for one that was cut short.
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
                const std::string name = url.lastPathComponent() + std::string(setAsideMarker) +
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

// The first line names the operation, unless the damage is there; a restore asks for items that are in the
// Trash, where a cleanup asks for candidates only.
std::optional<CleanupAuditOperation> CleanupRunJournal::operationOf(const std::string& bytes) {
    const std::string_view first = std::string_view(bytes).substr(0, bytes.find('\n'));
    const bool saysClean = first.find(R"("operation":"clean")") != std::string_view::npos;
    const bool saysRestore = first.find(R"("operation":"restore")") != std::string_view::npos;
    if (saysClean != saysRestore) {
        return saysRestore ? CleanupAuditOperation::restore : CleanupAuditOperation::clean;
    }
    // The last line may be cut short, and is not read.
    for (std::size_t start = first.size() + 1, end;
         start < bytes.size() && (end = bytes.find('\n', start)) != std::string::npos; start = end + 1) {
        const Json json = Json::parse(bytes.data() + start, bytes.data() + end, nullptr, false);
        if (json.is_object() && json.contains(requestedKey) && json[requestedKey].is_object()) {
            const Json& item = json[requestedKey];
            return item.contains("destinationURL") && !item["destinationURL"].is_null()
                       ? CleanupAuditOperation::restore
                       : CleanupAuditOperation::clean;
        }
    }
    return std::nullopt;
}

std::vector<CleanupRunJournal::KeptAside> CleanupRunJournal::keptAside(const FileURL& auditLogURL) {
    std::vector<std::pair<std::string, FileURL>> found;
    const std::string prefix = auditLogURL.lastPathComponent() + std::string(marker);
    try {
        for (const std::string& name : Directory::open(auditLogURL.parent()).list().names) {
            const auto at = name.find(setAsideMarker, prefix.size());
            if (name.starts_with(prefix) && at != std::string::npos &&
                Uuid::fromString(std::string_view(name).substr(prefix.size(), at - prefix.size()))) {
                // The time comes first after the marker, so that the name orders them.
                found.emplace_back(name.substr(at + setAsideMarker.size()),
                                   auditLogURL.parent().appending(name));
            }
        }
    } catch (const FileError&) {
    }
    std::ranges::sort(found, [](const auto& a, const auto& b) {
        return a.first.size() != b.first.size() ? a.first.size() < b.first.size() : a.first < b.first;
    });
    std::vector<KeptAside> kept;
    for (auto& [key, url] : found) {
        std::optional<CleanupAuditOperation> operation;
        try {
            // Enough for the first line and some items after it, without reading a large run through.
            operation = operationOf(readFile(url, 1 << 20));
        } catch (const FileError&) {
        }
        kept.push_back({std::move(url), operation});
    }
    return kept;
}

std::vector<CleanupRunJournal::Unfinished> CleanupRunJournal::unfinished(const FileURL& auditLogURL,
                                                                         const FileManager& fileManager) {
    struct Read {
        Unfinished run;
        std::vector<Uuid> after;
    };
    std::vector<Read> read;
    for (const FileURL& url : journalsBeside(auditLogURL)) {
        try {
            if (const auto lines = linesIn(readFile(url, maximumBytes))) {
                read.push_back({{lines->started.operation == CleanupAuditOperation::restore
                                     ? restore(*lines, fileManager)
                                     : cleanup(*lines, url, fileManager),
                                 url},
                                lines->after});
            }
        } catch (const FileError&) {
        }
    }
    // A run began after each that it names. Two journals that are both still there were both there when the
    // later one began, so it names the earlier; only the journals of earlier versions go by their times.
    std::set<Uuid> ids;
    for (const Read& each : read) {
        ids.insert(each.run.entry.id);
    }
    const auto earlierCount = [&](const Read& each) {
        return std::ranges::count_if(each.after, [&](const Uuid& id) { return ids.contains(id); });
    };
    std::ranges::stable_sort(read, [&](const Read& a, const Read& b) {
        const auto before = earlierCount(a);
        const auto after = earlierCount(b);
        return before != after ? before < after : a.run.entry.occurredAt < b.run.entry.occurredAt;
    });
    std::vector<Unfinished> runs;
    runs.reserve(read.size());
    for (Read& each : read) {
        runs.push_back(std::move(each.run));
    }
    return runs;
}

} // namespace korvane

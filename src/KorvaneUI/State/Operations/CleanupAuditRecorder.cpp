#include "KorvaneUI/State/Operations/CleanupAuditRecorder.h"

#include "Host/PrivateFolders.h"
#include "KorvaneUI/Copy/KorvaneCopy.h"

#include <QScopeGuard>

#include <algorithm>
#include <set>

namespace korvane {
namespace {

using Entries = std::vector<CleanupAuditEntry>;

Entries merged(Entries preferred, const Entries& others) {
    preferred.insert(preferred.end(), others.begin(), others.end());
    return normalizedAuditEntries(std::move(preferred), CleanupAuditStore::defaultEntryLimit);
}

QString saveFailureMessage(const FileError& error, AppLanguage language) {
    const QString reason = QString::fromUtf8(error.what());
    return KorvaneCopy(language).text("이 작업을 정리 기록에 저장하지 못했습니다: " + reason,
                                      "This operation could not be saved to the cleanup history: " + reason);
}

QString keptAsideMessage(const FileURL& keptAside, AppLanguage language) {
    const QString path = QString::fromStdString(keptAside.text());
    return KorvaneCopy(language).text(
        "이전 정리 기록 파일을 읽을 수 없어 이 작업을 새 정리 기록에 저장했습니다. 이전 파일은 따로 "
        "보관했으며, 그 기록은 더 이상 표시되지 않습니다: " +
            path,
        "This operation was saved in a new cleanup history, because the earlier history file could not be "
        "read. That file was kept aside, and its records are no longer listed: " +
            path);
}

// Each journal is told apart: one may be of a cleanup, the next of a restore.
QString setAsideMessage(const CleanupRunJournal::KeptAside& journal, AppLanguage language) {
    const QString path = QString::fromStdString(journal.fileURL.text());
    const KorvaneCopy copy(language);
    if (!journal.operation)
        return copy.text("중단된 작업의 기록을 읽을 수 없어 따로 보관했습니다. 그 작업이 한 일은 정리 기록에 "
                         "없습니다: " +
                             path,
                         "The record of an interrupted operation could not be read, and was kept aside. What "
                         "it did is not in the cleanup history: " +
                             path);
    if (*journal.operation == CleanupAuditOperation::restore)
        return copy.text(
            "중단된 복원의 기록을 읽을 수 없어 따로 보관했습니다. 그 복원이 되돌려 놓은 항목은 "
            "정리 기록에 없습니다: " +
                path,
            "The record of an interrupted restore could not be read, and was kept aside. What it "
            "put back is not in the cleanup history: " +
                path);
    return copy.text("중단된 정리의 기록을 읽을 수 없어 따로 보관했습니다. 그 기록이 말하는 이동은 정리 "
                     "기록에 없습니다: " +
                         path,
                     "The record of an interrupted cleanup could not be read, and was kept aside. The moves "
                     "that it names are not in the cleanup history: " +
                         path);
}

QString keptAsideJournalStatus(const CleanupRunJournal::KeptAside& journal, AppLanguage language) {
    const QString path = QString::fromStdString(journal.fileURL.text());
    const KorvaneCopy copy(language);
    if (!journal.operation)
        return copy.text(
            "기록 무결성: 중단된 작업의 기록을 읽을 수 없어 따로 보관했습니다. 그 작업이 한 일은 "
            "기록에 없습니다: " +
                path,
            "Record integrity: the record of an interrupted operation could not be read, and was "
            "kept aside. What it did is not on record: " +
                path);
    if (*journal.operation == CleanupAuditOperation::restore)
        return copy.text("기록 무결성: 중단된 복원의 기록을 읽을 수 없어 따로 보관했습니다. 그 복원이 되돌려 "
                         "놓은 항목은 기록에 없습니다: " +
                             path,
                         "Record integrity: the record of an interrupted restore could not be read, and was "
                         "kept aside. What it put back is not on record: " +
                             path);
    return copy.text("기록 무결성: 중단된 정리의 기록을 읽을 수 없어 따로 보관했습니다. 그 기록이 말하는 "
                     "이동은 기록에 없습니다: " +
                         path,
                     "Record integrity: the record of an interrupted cleanup could not be read, and was kept "
                     "aside. The moves that it names are not on record: " +
                         path);
}

QStringList pathsOf(const std::vector<FileURL>& urls) {
    QStringList paths;
    for (const FileURL& url : urls) {
        paths.append(QString::fromStdString(url.text()));
    }
    return paths;
}

// One sentence for each kind of run, finished or cut short, so that each is named as it was.
QString waitingRunsMessage(const std::vector<CleanupAuditEntry>& runs, const std::string& why,
                           AppLanguage language) {
    const KorvaneCopy copy(language);
    const auto count = [&](CleanupAuditOperation operation, bool wasCancelled) {
        return std::ranges::count_if(runs, [&](const CleanupAuditEntry& run) {
            return run.operation == operation && run.wasCancelled == wasCancelled;
        });
    };
    QStringList sentences;
    const auto say = [&](std::int64_t runCount, const char* koreanOne, const char* englishOne,
                         const char* koreanMany, const char* englishMany) {
        if (runCount == 1) {
            sentences.append(copy.text(koreanOne, englishOne));
        } else if (runCount > 1) {
            sentences.append(copy.filledText(koreanMany, englishMany, static_cast<qint64>(runCount)));
        }
    };
    say(count(CleanupAuditOperation::clean, false), "끝난 정리 1건을 아직 정리 기록에 저장하지 못했습니다.",
        "A finished cleanup could not be saved to the cleanup history yet.",
        "끝난 정리 {0}건을 아직 정리 기록에 저장하지 못했습니다.",
        "{0} finished cleanups could not be saved to the cleanup history yet.");
    say(count(CleanupAuditOperation::clean, true), "중단된 정리 1건을 아직 정리 기록에 저장하지 못했습니다.",
        "An interrupted cleanup could not be saved to the cleanup history yet.",
        "중단된 정리 {0}건을 아직 정리 기록에 저장하지 못했습니다.",
        "{0} interrupted cleanups could not be saved to the cleanup history yet.");
    say(count(CleanupAuditOperation::restore, false), "끝난 복원 1건을 아직 정리 기록에 저장하지 못했습니다.",
        "A finished restore could not be saved to the cleanup history yet.",
        "끝난 복원 {0}건을 아직 정리 기록에 저장하지 못했습니다.",
        "{0} finished restores could not be saved to the cleanup history yet.");
    say(count(CleanupAuditOperation::restore, true),
        "중단된 복원 1건을 아직 정리 기록에 저장하지 못했습니다.",
        "An interrupted restore could not be saved to the cleanup history yet.",
        "중단된 복원 {0}건을 아직 정리 기록에 저장하지 못했습니다.",
        "{0} interrupted restores could not be saved to the cleanup history yet.");
    const QString reason = QString::fromStdString(why);
    sentences.append(
        runs.size() == 1
            ? copy.text("그 기록은 남아 있고, 다음 작업을 저장할 때 먼저 저장합니다: " + reason,
                        "Its record is kept, and is saved ahead of the next operation: " + reason)
            : copy.text("그 기록은 모두 남아 있고, 다음 작업을 저장할 때 먼저 저장합니다: " + reason,
                        "Their records are kept, and are saved ahead of the next operation: " + reason));
    // Japanese and Chinese set sentences side by side without a space.
    const bool isSpaced = language != AppLanguage::japanese && language != AppLanguage::simplifiedChinese &&
                          language != AppLanguage::traditionalChinese;
    return sentences.join(isSpaced ? QStringLiteral(" ") : QString());
}

// What is left is recorded again at the next launch, and an entry is saved only once.
void forget(const FileURL& url) {
    try {
        removeFile(url);
    } catch (const FileError&) {
    }
}

} // namespace

Entries normalizedAuditEntries(Entries entries, std::int64_t limit) {
    Entries kept;
    std::set<Uuid> seen;
    for (CleanupAuditEntry& entry : entries) {
        if (seen.insert(entry.id).second) {
            kept.push_back(std::move(entry));
        }
    }
    kept.resize(std::clamp<std::int64_t>(limit, 0, std::ssize(kept)));
    return kept;
}

namespace {

// The entries of `current` that the store does not hold yet, which came after what it answered, then that.
Entries recordedSince(Entries loaded, const Entries& current) {
    std::set<Uuid> stored;
    for (const CleanupAuditEntry& entry : loaded) {
        stored.insert(entry.id);
    }
    Entries entries;
    std::ranges::copy_if(current, std::back_inserter(entries),
                         [&](const CleanupAuditEntry& entry) { return !stored.contains(entry.id); });
    std::ranges::move(loaded, std::back_inserter(entries));
    return normalizedAuditEntries(std::move(entries), CleanupAuditStore::defaultEntryLimit);
}

} // namespace

Entries reconcileAuditEntries(Entries loaded, const Entries& current, const CleanupAuditEntry& appended) {
    // What was listed before the appended entry was recorded after it; where it is no longer listed, every
    // entry that the store does not hold is.
    const auto place = std::ranges::find(current, appended.id, &CleanupAuditEntry::id);
    Entries newer(current.begin(), place);
    return recordedSince(std::move(loaded), newer);
}

CleanupAuditRecorder::CleanupAuditRecorder(CleanupAuditStore store, const UserDefaults& defaults,
                                           std::shared_ptr<const FileManager> fileManager)
    : defaults_(defaults), store_(std::move(store).waitingForTheLockUntil(lockDeadline_)),
      fileManager_(fileManager) {
    queue_.post([this, fileManager = std::move(fileManager)] {
        // Read first: recording a run would keep aside what cannot be read, and leave nothing to tell of.
        auto unusable = store_.load().unusable;
        Recovery recovery;
        {
            // The runs that wait for this go on, whatever it meets.
            const auto recorded = qScopeGuard([this] { recordingEarlierRuns_.set_value(); });
            recovery = recoverEarlierRuns(*fileManager);
        }
        auto loaded = store_.load();
        if (unusable && !loaded.unusable) {
            unusable->isKeptAside = true;
        }
        // A recovered run that waits to be saved is listed, as a cleanup's entry that waits is.
        Entries listed = merged({unsaved_.rbegin(), unsaved_.rend()}, loaded.entries);
        auto gone = goneFromTrash(listed);
        // The reason as text of its own: an error's message is shared between its copies, and this one stays.
        std::optional<std::string> saveReason;
        if (recovery.saveError)
            saveReason = std::string(recovery.saveError->what());
        answers_.post([this, waiting = std::move(recovery.waiting), saveReason = std::move(saveReason),
                       gone = std::move(gone), loaded = std::move(listed), unusable = std::move(unusable),
                       unsaved = unsavedIDs(), aside = store_.keptAsideLogs(), journals = journalsAside()] {
            isLoaded_ = true;
            goneFromTrash_ = gone;
            unsavedIDs_ = unsaved;
            keptAsideLogs_ = aside;
            keptAsideJournals_ = journals;
            unusableLog_ = unusable;
            const AppLanguage language = currentLanguage(defaults_);
            // Every launch says what lies aside, for as long as it does: what it names is on no record.
            QStringList notices;
            for (const CleanupRunJournal::KeptAside& journal : journals) {
                notices.append(setAsideMessage(journal, language));
            }
            if (!aside.empty()) {
                notices.append(KorvaneCopy(language).keptAsideAuditLogStatus(pathsOf(aside)));
            }
            if (saveReason) {
                notices.append(waitingRunsMessage(waiting, *saveReason, language));
            }
            if (!notices.empty()) {
                recoveryNotice_ = notices.join(u'\n');
                emit recoveryNoticeChanged();
            }
            // What was recorded meanwhile came after what was loaded.
            show(recordedSince(loaded, entries_));
        });
    });
}

void CleanupAuditRecorder::recordAudit(const CleanupAuditEntry& newEntry) {
    const CleanupAuditEntry entry = newEntry.sanitizedForStorage();
    ++pendingWrites_;
    queue_.post([this, entry] {
        auto result = append(entry);
        auto gone = goneFromTrash(result.entries);
        answers_.post([this, entry, gone = std::move(gone), result = std::move(result),
                       unsaved = unsavedIDs(), aside = store_.keptAsideLogs(), journals = journalsAside()] {
            goneFromTrash_ = gone;
            unsavedIDs_ = unsaved;
            keptAsideLogs_ = aside;
            keptAsideJournals_ = journals;
            if (result.saveError) {
                emit saveFailed(entry.source,
                                saveFailureMessage(*result.saveError, currentLanguage(defaults_)));
            } else if (unusableLog_) {
                // A save keeps aside what it cannot read before it writes.
                unusableLog_->isKeptAside = true;
            }
            // A history that broke while the window ran leaves it with this save, and the user is told.
            if (result.keptAside) {
                emit savedAfterKeepingAside(entry.source,
                                            keptAsideMessage(*result.keptAside, currentLanguage(defaults_)));
            }
            --pendingWrites_;
            show(reconcileAuditEntries(result.entries, entries_, entry));
        });
    });
    show(merged({entry}, entries_));
}

void CleanupAuditRecorder::followSaveFailures(CleanupAuditSource source, QObject* page,
                                              const std::optional<QString>& error,
                                              std::function<void(const QString&)> showError) const {
    const auto show = [source, &error, showError = std::move(showError)](CleanupAuditSource failed,
                                                                         const QString& message) {
        if (failed == source) {
            showError(error ? *error + '\n' + message : message);
        }
    };
    connect(this, &CleanupAuditRecorder::saveFailed, page, show);
    connect(this, &CleanupAuditRecorder::savedAfterKeepingAside, page, show);
}

QString CleanupAuditRecorder::journalFailureMessage(CleanupAuditOperation operation,
                                                    const std::string& reason) const {
    const KorvaneCopy copy(currentLanguage(defaults_));
    const QString text = QString::fromStdString(reason);
    return operation == CleanupAuditOperation::restore
               ? copy.text("정리 기록을 쓸 수 없어 아무것도 복원하지 않았습니다: " + text,
                           "Nothing was restored, because the cleanup history could not be written: " + text)
               : copy.text(
                     "정리 기록을 쓸 수 없어 아무것도 휴지통으로 옮기지 않았습니다: " + text,
                     "Nothing was moved to the Trash, because the cleanup history could not be written: " +
                         text);
}

QString CleanupAuditRecorder::journalStopMessage(CleanupAuditOperation operation,
                                                 const std::string& reason) const {
    const KorvaneCopy copy(currentLanguage(defaults_));
    const QString text = QString::fromStdString(reason);
    return operation == CleanupAuditOperation::restore
               ? copy.text(
                     "복원을 멈췄습니다. 이미 복원한 항목은 기록에 남고, 나머지는 정리 기록을 쓸 수 없어 "
                     "휴지통에 그대로 있습니다: " +
                         text,
                     "The restore stopped. What was restored so far stays recorded; the rest stays in the "
                     "Trash, because the cleanup history could not be written: " +
                         text)
               : copy.text(
                     "정리를 멈췄습니다. 이미 휴지통으로 옮긴 항목은 기록에 남고, 나머지는 정리 기록을 쓸 "
                     "수 없어 옮기지 않았습니다: " +
                         text,
                     "The cleanup stopped. What was moved to the Trash so far stays recorded; the rest was "
                     "not moved, because the cleanup history could not be written: " +
                         text);
}

CleanupAuditRecorder::Recovery CleanupAuditRecorder::recoverEarlierRuns(const FileManager& fileManager) {
    std::vector<FileURL> logs{store_.fileURL()};
    const auto& fallback = store_.otherFallbackFileURL();
    // Only a folder of the user's own is read: another user could have made one of its name.
    if (fallback && fileManager.status(fallback->parent()) &&
        privateTemporaryFolder(fileManager.layout()) == fallback->parent().parent()) {
        logs.push_back(*fallback);
    }
    journalLogs_ = logs;
    Recovery recovery;
    for (const FileURL& log : logs) {
        // What it keeps aside is told at every launch, as long as it lies there.
        CleanupRunJournal::setAsideUnreadable(log, Date::now());
        // A run that a process left in the fallback ended after what that process saved there.
        if (log != store_.fileURL()) {
            recordEntriesOf(log);
        }
        recordUnfinishedRuns(log, fileManager, recovery);
    }
    return recovery;
}

void CleanupAuditRecorder::recordUnfinishedRuns(const FileURL& logURL, const FileManager& fileManager,
                                                Recovery& recovery) {
    const auto runs = CleanupRunJournal::unfinished(logURL, fileManager);
    if (runs.empty()) {
        return;
    }
    const Entries stored = store_.loadEntries();
    bool isHeld = !unsaved_.empty();
    // Each ended after what the log holds, and they come in the order they began.
    for (const CleanupRunJournal::Unfinished& run : runs) {
        // The entry may have been saved just before the process ended.
        if (std::ranges::find(stored, run.entry.id, &CleanupAuditEntry::id) != stored.end()) {
            forget(run.fileURL);
            continue;
        }
        // One that cannot be saved waits with its journal for the next entry, and goes in before it; those
        // after it wait too, as `append` has them wait, so that none is saved before it.
        const CleanupAuditEntry entry = run.entry.sanitizedForStorage();
        if (isHeld) {
            unsaved_.push_back(entry);
            recovery.waiting.push_back(entry);
        } else if (auto error = store_.append(entry).saveError) {
            unsaved_.push_back(entry);
            recovery.waiting.push_back(entry);
            isHeld = !error->is(std::errc::file_too_large);
            recovery.saveError = std::move(error);
        } else {
            forget(run.fileURL);
        }
    }
}

// The entries that a run saved in the fallback join the log, oldest first, and the fallback goes once all
// of them are in.
void CleanupAuditRecorder::recordEntriesOf(const FileURL& logURL) const {
    const Entries earlier = CleanupAuditStore(logURL).loadEntries();
    if (earlier.empty()) {
        return;
    }
    const Entries stored = store_.loadEntries();
    bool isEverySaved = true;
    for (auto entry = earlier.rbegin(); entry != earlier.rend(); ++entry) {
        if (std::ranges::find(stored, entry->id, &CleanupAuditEntry::id) == stored.end()) {
            isEverySaved = !store_.append(*entry).saveError && isEverySaved;
        }
    }
    if (isEverySaved) {
        forget(logURL);
    }
}

// A full disk is the usual reason for a failure, and the user is here to mend that. So earlier entries get
// another try, oldest first, which keeps the chain in one piece. None is saved before one that waits ahead
// of it, so the log keeps the order of the runs; only one that can never fit holds nothing back.
CleanupAuditStore::AppendResult CleanupAuditRecorder::append(const CleanupAuditEntry& entry) {
    Entries waiting = std::exchange(unsaved_, {});
    if (!waiting.empty()) {
        // A write can fail after the file was replaced.
        for (const CleanupAuditEntry& stored : store_.loadEntries()) {
            std::erase_if(waiting, [&](const CleanupAuditEntry& other) { return other.id == stored.id; });
        }
    }
    waiting.push_back(entry);

    CleanupAuditStore::AppendResult result;
    std::optional<FileURL> keptAside;
    bool isHeld = false;
    for (const CleanupAuditEntry& next : waiting) {
        if (isHeld) {
            unsaved_.push_back(next);
            continue;
        }
        result = store_.append(next);
        if (result.keptAside) {
            keptAside = result.keptAside;
        }
        if (result.saveError) {
            unsaved_.push_back(next);
            isHeld = !result.saveError->is(std::errc::file_too_large);
        } else {
            forget(CleanupRunJournal::fileURL(store_.fileURL(), next.id));
        }
    }
    // Newest first, as the list is.
    result.entries = merged({unsaved_.rbegin(), unsaved_.rend()}, result.entries);
    result.keptAside = std::move(keptAside);
    return result;
}

std::vector<CleanupRunJournal::KeptAside> CleanupAuditRecorder::journalsAside() const {
    std::vector<CleanupRunJournal::KeptAside> journals;
    for (const FileURL& log : journalLogs_) {
        std::ranges::move(CleanupRunJournal::keptAside(log), std::back_inserter(journals));
    }
    return journals;
}

std::set<FileURL> CleanupAuditRecorder::goneFromTrash(const Entries& entries) const {
    std::set<FileURL> gone;
    for (const CleanupAuditEntry& entry : entries) {
        if (entry.operation != CleanupAuditOperation::clean) {
            continue;
        }
        for (const CleanedItem& item : entry.cleanedItems) {
            if (item.destinationURL && !fileManager_->status(*item.destinationURL)) {
                gone.insert(*item.destinationURL);
            }
        }
    }
    return gone;
}

std::optional<QString> CleanupAuditRecorder::keptAsideStatus() const {
    const AppLanguage language = currentLanguage(defaults_);
    QStringList status;
    if (!keptAsideLogs_.empty()) {
        status.append(KorvaneCopy(language).keptAsideAuditLogStatus(pathsOf(keptAsideLogs_)));
    }
    for (const CleanupRunJournal::KeptAside& journal : keptAsideJournals_) {
        status.append(keptAsideJournalStatus(journal, language));
    }
    if (status.empty()) {
        return std::nullopt;
    }
    return status.join(u'\n');
}

std::set<Uuid> CleanupAuditRecorder::unsavedIDs() const {
    std::set<Uuid> ids;
    for (const CleanupAuditEntry& entry : unsaved_) {
        ids.insert(entry.id);
    }
    return ids;
}

void CleanupAuditRecorder::show(Entries entries) {
    entries_ = std::move(entries);
    emit changed();
}

} // namespace korvane

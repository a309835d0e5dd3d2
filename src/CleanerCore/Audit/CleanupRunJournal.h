#pragma once

#include "CleanerCore/Audit/CleanupAuditEntry.h"
#include "Host/Files.h"
#include "Host/Json.h"

#include <optional>
#include <utility>
#include <vector>

namespace korvane {

/// What a cleanup has done so far, in a file beside the audit log until the run's entry is saved. A process
/// killed during the run leaves the file behind, and the next one records the run from it.
class CleanupRunJournal {
public:
    struct Unfinished {
        /// A cancelled run of what the file lists, with the id of the entry that was never saved.
        CleanupAuditEntry entry;
        FileURL fileURL;
    };

    /// Starts the file with the entry of the run as it was asked for. Throws FileError.
    CleanupRunJournal(const FileURL& auditLogURL, const CleanupAuditEntry& requested);
    /// None where the file cannot be written: the run goes on, and its entry is saved at its end or not at
    /// all.
    static std::optional<CleanupRunJournal> start(const FileURL& auditLogURL,
                                                  const CleanupAuditEntry& requested) noexcept;

    /// From the run's thread. A failure to write ends the journal and never the run.
    void add(const CleanedItem& item) noexcept;

    static FileURL fileURL(const FileURL& auditLogURL, const Uuid& entryID);
    /// Files whose first line cannot be read are left alone.
    static std::vector<Unfinished> unfinished(const FileURL& auditLogURL);

private:
    void add(const Json& json) noexcept;

    std::optional<GrowingFile> file_;
};

} // namespace korvane

#pragma once

#include "CleanerCore/Insights/FileInsight.h"
#include "Host/FileManager.h"

#include <stop_token>

namespace korvane {

/// Whether a copy of a duplicate group still holds the bytes that the scan hashed.
struct HashedContent {
    enum Outcome { held, changed, stopped };

    Outcome outcome = changed;
    /// Where it is held: the change time that the content was last proven at.
    std::optional<FileTime> changeTime;

    /// The same item, and a change time that has stood still since the scan, or else its bytes read again.
    /// `readAnyway` reads them in any case: a coarse clock can leave the change time as it was across a
    /// quick rewrite.
    static HashedContent of(const FileInsight& file, const std::string& digest, bool readAnyway,
                            const FileManager& fileManager, const std::stop_token& stop);
};

} // namespace korvane

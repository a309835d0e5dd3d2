#include "CleanerCore/Insights/HashedContent.h"

#include "CleanerCore/Insights/FileDigests.h"

namespace korvane {

HashedContent HashedContent::of(const FileInsight& file, const std::string& digest, bool readAnyway,
                                const FileManager& fileManager, const std::stop_token& stop) {
    const auto status = fileManager.status(file.url);
    if (!status || status->kind != FileKind::regular || !file.resourceIdentity ||
        FileResourceIdentity::of(*status, fileManager) != *file.resourceIdentity) {
        return {};
    }
    if (!readAnyway && file.changeTime == status->changed) {
        return {held, status->changed};
    }
    try {
        const auto hash = contentHash({.url = file.url, .status = *status}, fileManager, stop);
        if (!hash) {
            return {stopped};
        }
        // A write while it was read leaves the length and the modification time as they were only if
        // whoever wrote set them back, and that moves the change time once more.
        const auto after = fileManager.status(file.url);
        if (*hash == digest && after && after->changed == status->changed) {
            return {held, status->changed};
        }
    } catch (const FileError&) {
    }
    return {};
}

} // namespace korvane

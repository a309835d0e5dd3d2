#include "KorvaneUI/State/Cleaner/IndexedReport.h"

#include <functional>
#include <unordered_set>

namespace korvane {

IndexedReport::IndexedReport(ScanReport report) : report_(std::move(report)) {
    index();
    if (rowByID_.size() < candidates().size()) {
        std::unordered_set<std::string> seen;
        std::erase_if(report_.candidates,
                      [&](const CleanupCandidate& candidate) { return !seen.insert(candidate.id).second; });
        index();
    }
}

std::optional<std::size_t> IndexedReport::row(std::string_view id) const {
    const auto found = rowByID_.find(id);
    return found == rowByID_.end() ? std::nullopt : std::optional(found->second);
}

std::optional<std::size_t> IndexedReport::row(const CleanupCandidate& candidate) const {
    const CleanupCandidate* first = candidates().data();
    const bool isOwn =
        !std::less()(&candidate, first) && std::less()(&candidate, first + candidates().size());
    return isOwn ? std::optional<std::size_t>(&candidate - first) : row(candidate.id);
}

void IndexedReport::index() {
    rowByID_.clear();
    rowByID_.reserve(candidates().size());
    for (std::size_t row = 0; row < candidates().size(); ++row) {
        rowByID_.emplace(candidates()[row].id, row);
    }
}

} // namespace korvane

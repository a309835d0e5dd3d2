#pragma once

#include "CleanerCore/Scan/ScanReport.h"

#include <cstddef>
#include <optional>
#include <string_view>
#include <unordered_map>

namespace korvane {

/// A report that never changes, with its candidates by id. Whoever points into it shares it.
class IndexedReport {
public:
    /// Of two candidates with one id, the first stays: the item can only be cleaned once.
    explicit IndexedReport(ScanReport report);
    IndexedReport(const IndexedReport&) = delete;

    const ScanReport& report() const { return report_; }
    const std::vector<CleanupCandidate>& candidates() const { return report_.candidates; }

    std::optional<std::size_t> row(std::string_view id) const;
    /// By its id; one of this report's own is found without a search.
    std::optional<std::size_t> row(const CleanupCandidate& candidate) const;

private:
    void index();

    ScanReport report_;
    std::unordered_map<std::string_view, std::size_t> rowByID_;
};

} // namespace korvane

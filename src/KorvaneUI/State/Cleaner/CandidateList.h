#pragma once

#include "KorvaneUI/State/Cleaner/CandidateSearch.h"
#include "KorvaneUI/State/Cleaner/IndexedReport.h"

#include <QObject>

#include <memory>
#include <optional>
#include <string>
#include <unordered_set>
#include <vector>

namespace korvane {

using CandidateIDs = std::unordered_set<std::string>;

CandidateIDs idsOf(std::span<const CleanupCandidate* const> candidates);

enum class CandidateListGroupingMode { flat, category, safety };

constexpr auto rawValues(CandidateListGroupingMode) {
    return rawValueList("flat", "category", "safety");
}

QString groupingModeTitle(CandidateListGroupingMode mode, AppLanguage language);

struct CandidateListSection {
    std::string id;
    /// Empty for the flat list.
    QString title;
    /// Never empty; in the report's order.
    std::vector<const CleanupCandidate*> candidates;
    /// Keeps them alive.
    std::shared_ptr<const IndexedReport> report;
};

struct CleanupCategorySummary {
    CleanupCategory category = CleanupCategory::userCaches;
    std::int64_t bytes = 0;

    bool operator==(const CleanupCategorySummary&) const = default;
};

/// The report on display, and how the user searches, filters and groups it.
class CandidateList : public QObject {
    Q_OBJECT

public:
    enum class Filters { keep, clear };

    explicit CandidateList(ScanReport report);

    const std::shared_ptr<const IndexedReport>& indexedReport() const { return report_; }
    const ScanReport& report() const { return report_->report(); }
    /// Even when the filters are kept, one that no candidate matches any more is dropped.
    void setReport(ScanReport report, Filters filters);

    // These three are of the whole report, whatever the filters hide.
    /// Largest first.
    const std::vector<CleanupCategorySummary>& categorySummaries() const { return categorySummaries_; }
    const std::vector<CleanupCategory>& availableCategoryFilters() const { return categories_; }
    const std::vector<CleanupSafety>& availableSafetyFilters() const { return safeties_; }

    const QString& candidateSearchText() const { return criteria_.searchText; }
    std::optional<CleanupCategory> candidateCategoryFilter() const { return criteria_.category; }
    std::optional<CleanupSafety> candidateSafetyFilter() const { return criteria_.safety; }
    CandidateListGroupingMode candidateGroupingMode() const { return criteria_.grouping; }
    void setCandidateSearchText(const QString& text);
    void setCandidateCategoryFilter(std::optional<CleanupCategory> category);
    void setCandidateSafetyFilter(std::optional<CleanupSafety> safety);
    void setCandidateGroupingMode(CandidateListGroupingMode mode);
    /// The grouping stays.
    void clearCandidateFilters();

    std::vector<CandidateListSection> candidateSections(AppLanguage language) const;
    CandidateIDs visibleCandidateIDs(AppLanguage language) const;

signals:
    /// The filters may have changed with it.
    void reportChanged();
    /// The search text, a filter or the grouping.
    void criteriaChanged();

private:
    struct Criteria {
        QString searchText;
        std::optional<CleanupCategory> category;
        std::optional<CleanupSafety> safety;
        CandidateListGroupingMode grouping = CandidateListGroupingMode::flat;

        bool operator==(const Criteria&) const = default;
    };

    template <class Value>
    void change(Value& member, const Value& value);
    void summarizeReport();
    void dropStaleCandidateFilters();
    std::vector<const CleanupCandidate*> visibleCandidates(AppLanguage language) const;

    std::shared_ptr<const IndexedReport> report_;
    std::vector<CleanupCategorySummary> categorySummaries_;
    std::vector<CleanupCategory> categories_;
    std::vector<CleanupSafety> safeties_;
    Criteria criteria_;
    mutable std::optional<CandidateSearch> search_;
};

} // namespace korvane

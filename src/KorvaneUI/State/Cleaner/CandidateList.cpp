#include "KorvaneUI/State/Cleaner/CandidateList.h"

#include "CleanerCore/Cleanup/CleanupSelectionPreview.h"
#include "KorvaneUI/Copy/KorvaneCopy.h"

#include <algorithm>

namespace korvane {
namespace {

using Candidates = std::vector<const CleanupCandidate*>;

// One section for each case of the member, in the order of the cases.
template <class Key>
std::vector<CandidateListSection> sectionsBy(Key CleanupCandidate::*member, const std::string& idPrefix,
                                             const Candidates& candidates, auto titleOf) {
    std::vector<CandidateListSection> sections;
    for (const Key key : allCases<Key>()) {
        sections.push_back({.id = idPrefix + std::string(rawValue(key)), .title = titleOf(key)});
    }
    for (const CleanupCandidate* candidate : candidates) {
        sections[static_cast<std::size_t>(candidate->*member)].candidates.push_back(candidate);
    }
    return sections;
}

std::vector<CandidateListSection> grouped(Candidates candidates, CandidateListGroupingMode mode,
                                          const KorvaneCopy& copy) {
    switch (mode) {
    case CandidateListGroupingMode::category:
        return sectionsBy(&CleanupCandidate::category, "category.", candidates,
                          [&](CleanupCategory category) { return copy.categoryTitle(category); });
    case CandidateListGroupingMode::safety:
        return sectionsBy(&CleanupCandidate::safety, "safety.", candidates,
                          [&](CleanupSafety safety) { return copy.safetyTitle(safety); });
    case CandidateListGroupingMode::flat: break;
    }
    return {{.id = "flat.all", .candidates = std::move(candidates)}};
}

template <class Value>
void dropUnless(std::optional<Value>& filter, const std::vector<Value>& available) {
    if (filter && std::ranges::find(available, *filter) == available.end()) {
        filter.reset();
    }
}

} // namespace

CandidateIDs idsOf(std::span<const CleanupCandidate* const> candidates) {
    CandidateIDs ids(candidates.size());
    for (const CleanupCandidate* candidate : candidates) {
        ids.insert(candidate->id);
    }
    return ids;
}

QString groupingModeTitle(CandidateListGroupingMode mode, AppLanguage language) {
    const KorvaneCopy copy(language);
    switch (mode) {
    case CandidateListGroupingMode::category: return copy.text("분류별", "By category");
    case CandidateListGroupingMode::safety: return copy.text("안전 등급별", "By safety");
    case CandidateListGroupingMode::flat: break;
    }
    return copy.text("그룹 없음", "No grouping");
}

CandidateList::CandidateList(ScanReport report) {
    setReport(std::move(report), Filters::clear);
}

void CandidateList::setReport(ScanReport report, Filters filters) {
    search_.reset();
    report_ = std::make_shared<const IndexedReport>(std::move(report));
    summarizeReport();

    const Criteria before = criteria_;
    if (filters == Filters::clear || report_->candidates().empty()) {
        criteria_ = {.grouping = criteria_.grouping};
    } else {
        dropStaleCandidateFilters();
    }
    emit reportChanged();
    if (criteria_ != before) {
        emit criteriaChanged();
    }
}

void CandidateList::summarizeReport() {
    const auto whole = CleanupSelectionPreview::of(report_->candidates());
    categorySummaries_.clear();
    categories_.clear();
    for (const auto& summary : whole.categorySummaries) {
        categorySummaries_.push_back({summary.category, std::max<std::int64_t>(summary.bytes, 0)});
        categories_.push_back(summary.category);
    }
    std::ranges::sort(categories_);

    safeties_.clear();
    std::ranges::copy_if(allCases<CleanupSafety>(), std::back_inserter(safeties_),
                         [&](CleanupSafety safety) { return whole.safetyBreakdown.count(safety) > 0; });
}

void CandidateList::dropStaleCandidateFilters() {
    dropUnless(criteria_.category, categories_);
    dropUnless(criteria_.safety, safeties_);
}

template <class Value>
void CandidateList::change(Value& member, const Value& value) {
    if (std::exchange(member, value) != value) {
        emit criteriaChanged();
    }
}

void CandidateList::setCandidateSearchText(const QString& text) {
    change(criteria_.searchText, text);
}

void CandidateList::setCandidateCategoryFilter(std::optional<CleanupCategory> category) {
    change(criteria_.category, category);
}

void CandidateList::setCandidateSafetyFilter(std::optional<CleanupSafety> safety) {
    change(criteria_.safety, safety);
}

void CandidateList::setCandidateGroupingMode(CandidateListGroupingMode mode) {
    change(criteria_.grouping, mode);
}

void CandidateList::clearCandidateFilters() {
    change(criteria_, {.grouping = criteria_.grouping});
}

std::vector<CandidateListSection> CandidateList::candidateSections(AppLanguage language) const {
    auto sections = grouped(visibleCandidates(language), criteria_.grouping, KorvaneCopy(language));
    std::erase_if(sections, [](const auto& section) { return section.candidates.empty(); });
    for (CandidateListSection& section : sections) {
        section.report = report_;
    }
    return sections;
}

CandidateIDs CandidateList::visibleCandidateIDs(AppLanguage language) const {
    return idsOf(visibleCandidates(language));
}

Candidates CandidateList::visibleCandidates(AppLanguage language) const {
    const auto& candidates = report_->candidates();
    std::vector<bool> isMatch(candidates.size(), true);
    if (!criteria_.searchText.isEmpty()) {
        if (!search_ || search_->language() != language) {
            search_.emplace(candidates, language);
        }
        isMatch = search_->matches(criteria_.searchText);
    }
    Candidates visible;
    for (std::size_t row = 0; row < candidates.size(); ++row) {
        const CleanupCandidate& candidate = candidates[row];
        if (isMatch[row] && (!criteria_.category || criteria_.category == candidate.category) &&
            (!criteria_.safety || criteria_.safety == candidate.safety)) {
            visible.push_back(&candidate);
        }
    }
    return visible;
}

} // namespace korvane

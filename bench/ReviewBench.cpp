#include "KorvaneUI/State/Cleaner/CandidateSelection.h"
#include "bench/Support/Measure.h"

using namespace korvane;
using namespace korvane::bench;

namespace {

constexpr int candidateCount = 50'000;

ScanReport largeReport() {
    // Names outside ASCII are the slow ones to search.
    const std::string name = "Zoë 사진";
    const FileURL cache("/home/" + name + "/.cache");
    ScanReport report{.hasCompletedScan = true};
    for (int index = 0; index < candidateCount; ++index) {
        const FileURL url = cache.appending("application-" + std::to_string(index % 40))
                                .appending(name + std::to_string(index * 7919) + ".bin");
        report.candidates.push_back(
            CleanupCandidate::make({.url = url,
                                    .category = static_cast<CleanupCategory>(index % 13),
                                    .sizeBytes = index * 31 % 9973,
                                    .safety = static_cast<CleanupSafety>(index % 3)}));
    }
    return ScanReport::make(std::move(report));
}

void measure(Scorecard& card) {
    const ScanReport report = largeReport();
    CandidateList list(report);
    CandidateSelection selection(list);
    std::vector<CandidateListSection> sections;

    // Each action is timed with all that the list then asks for in order to draw itself.
    const auto millisecondsOf = [&](const std::function<void()>& prepare,
                                    const std::function<void()>& action) {
        return medians(9, {[&] {
                           prepare();
                           sections = list.candidateSections(AppLanguage::english);
                           return 1000 * secondsOf([&] {
                                      action();
                                      for (const CandidateListSection& section : sections) {
                                          selection.selectionState(section.candidates);
                                      }
                                      selection.hiddenSelectedCount(sections);
                                  });
                       }})[0];
    };
    const auto search = [&](const char* text) {
        list.setCandidateSearchText(text);
        sections = list.candidateSections(AppLanguage::english);
    };
    const auto group = [&](CandidateListGroupingMode mode) {
        list.setCandidateGroupingMode(mode);
        sections = list.candidateSections(AppLanguage::english);
    };
    const auto check = [&](const std::string& what, double milliseconds, double limit) {
        card.atMost(what + ", ms", milliseconds, limit);
    };

    check("ticking one",
          millisecondsOf([&] { selection.selectAllCandidates(); },
                         [&] { selection.setCandidate(report.candidates[777], false); }),
          5);
    check("selecting all",
          millisecondsOf([&] { selection.clearSelection(); }, [&] { selection.selectAllCandidates(); }), 50);
    check("grouping",
          millisecondsOf([&] { group(CandidateListGroupingMode::flat); },
                         [&] { group(CandidateListGroupingMode::category); }),
          50);
    check(
        "the first search key",
        millisecondsOf([&] { list.setReport(report, CandidateList::Filters::clear); }, [&] { search("z"); }),
        50);
    check("a later search key", millisecondsOf([&] { search("bin 79"); }, [&] { search("bin 791"); }), 50);
}

} // namespace

int main() {
    Scorecard card;
    measure(card);
    return card.exitCode();
}

#include "KorvaneUI/State/Cleaner/CleanerViewModel.h"

namespace korvane {

void CleanerViewModel::ignoreCandidates(const CleanupCandidate& candidate,
                                        std::optional<CleanupIgnoreDuration> duration) {
    if (!list_.indexedReport()->row(candidate)) {
        return;
    }
    // A copy: the candidate may be the report's own, and that is about to go.
    const std::string id = candidate.id;
    if (ignoreStore_.ignore(candidate, duration.value_or(defaultIgnoreDuration(candidate)), clock_()) ||
        ignoreStore_.activeIgnoredIDs(clock_()).contains(id)) {
        ignoredCandidateIDsInCurrentReport_.insert(id);
        removeCandidates({id});
    }
    followIgnoreStore();
}

bool CleanerViewModel::showIgnoredItemAgain(const std::string& id) {
    const bool wasRemoved = ignoreStore_.remove(id);
    if (wasRemoved) {
        ignoredCandidateIDsInCurrentReport_.erase(id);
    }
    followIgnoreStore();
    return wasRemoved;
}

void CleanerViewModel::showAllIgnoredItemsAgain() {
    ignoreStore_.removeAll();
    const CandidateIDs stillIgnored = ignoreStore_.activeIgnoredIDs(clock_());
    std::erase_if(ignoredCandidateIDsInCurrentReport_,
                  [&](const std::string& id) { return !stillIgnored.contains(id); });
    followIgnoreStore();
}

void CleanerViewModel::removeIgnoredCandidates(ScanReport& report) {
    const Date now = clock_();
    ignoreStore_.pruneExpired(now);
    const CandidateIDs ignored = ignoreStore_.activeIgnoredIDs(now);
    ignoredCandidateIDsInCurrentReport_.clear();
    std::erase_if(report.candidates, [&](const CleanupCandidate& candidate) {
        const bool isIgnored = ignored.contains(candidate.id);
        if (isIgnored) {
            ignoredCandidateIDsInCurrentReport_.insert(candidate.id);
        }
        return isIgnored;
    });
    followIgnoreStore();
}

void CleanerViewModel::followIgnoreStore() {
    ignoredItems_ = ignoreStore_.activeItems(clock_());
    emit ignoredItemsChanged();
    syncIgnoreStoreErrorMessage();
}

// The store's message goes again when the store has none, unless another error has taken its place.
void CleanerViewModel::syncIgnoreStoreErrorMessage() {
    const auto message = ignoreStore_.lastErrorMessage();
    const auto former = std::exchange(propagatedIgnoreStoreErrorMessage_, message);
    if (message) {
        setMessages(message, std::nullopt);
    } else if (errorMessage_ == former) {
        setMessages(std::nullopt, noticeMessage_);
    }
}

} // namespace korvane

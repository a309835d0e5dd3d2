#pragma once

#include "CleanerCore/Scan/CleanupCandidate.h"
#include "KorvaneUI/Copy/AppLanguage.h"

#include <QString>

#include <span>
#include <string>
#include <vector>

namespace korvane {

/// What can be searched for in a list of candidates, in one language. It is folded once, not for each key.
class CandidateSearch {
public:
    /// The candidates must outlive it.
    CandidateSearch(std::span<const CleanupCandidate> candidates, AppLanguage language);

    AppLanguage language() const { return language_; }

    /// For each candidate, whether every word of the text occurs in its name, its path, or a text that is
    /// shown about it.
    std::vector<bool> matches(const QString& searchText) const;

private:
    std::span<const CleanupCandidate> candidates_;
    AppLanguage language_;
    std::vector<std::string> ownTexts_;
    std::vector<std::string> categoryTexts_;
    std::vector<std::string> safetyTexts_;
};

} // namespace korvane

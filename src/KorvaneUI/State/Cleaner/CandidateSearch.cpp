#include "KorvaneUI/State/Cleaner/CandidateSearch.h"

#include "Host/TextComparison.h"
#include "KorvaneUI/Copy/KorvaneCopy.h"

#include <QStringList>

namespace korvane {
namespace {

std::string folded(const QString& text) {
    return searchFolded(text.toStdString());
}

// The parent's path needs no place of its own, and the name seldom does: both are part of the path.
std::string ownText(const CleanupCandidate& candidate, const KorvaneCopy& copy) {
    std::string text = candidate.url.text();
    if (!text.ends_with(candidate.displayName)) {
        text += ' ' + candidate.displayName;
    }
    if (const auto detail = copy.appCacheContextDetail(candidate.appCacheContext)) {
        text += ' ' + detail->toStdString();
    }
    return searchFolded(text);
}

bool contains(const std::string& text, const std::string& term) {
    return text.find(term) != std::string::npos;
}

std::vector<bool> eachContains(const std::vector<std::string>& texts, const std::string& term) {
    std::vector<bool> answers;
    answers.reserve(texts.size());
    for (const std::string& text : texts) {
        answers.push_back(contains(text, term));
    }
    return answers;
}

} // namespace

CandidateSearch::CandidateSearch(std::span<const CleanupCandidate> candidates, AppLanguage language)
    : candidates_(candidates), language_(language) {
    const KorvaneCopy copy(language);
    ownTexts_.reserve(candidates.size());
    for (const CleanupCandidate& candidate : candidates) {
        ownTexts_.push_back(ownText(candidate, copy));
    }
    for (const CleanupCategory category : allCases<CleanupCategory>()) {
        categoryTexts_.push_back(folded(copy.categoryTitle(category) + ' ' +
                                        copy.categoryRationale(category) + ' ' +
                                        copy.categoryNextStep(category)));
    }
    for (const CleanupSafety safety : allCases<CleanupSafety>()) {
        safetyTexts_.push_back(folded(copy.safetyTitle(safety)));
    }
}

std::vector<bool> CandidateSearch::matches(const QString& searchText) const {
    std::vector<bool> isMatch(candidates_.size(), true);
    for (const QString& word : searchText.simplified().split(' ', Qt::SkipEmptyParts)) {
        const std::string term = folded(word);
        const auto isInCategory = eachContains(categoryTexts_, term);
        const auto isInSafety = eachContains(safetyTexts_, term);
        for (std::size_t row = 0; row < candidates_.size(); ++row) {
            isMatch[row] =
                isMatch[row] && (isInCategory[static_cast<std::size_t>(candidates_[row].category)] ||
                                 isInSafety[static_cast<std::size_t>(candidates_[row].safety)] ||
                                 contains(ownTexts_[row], term));
        }
    }
    return isMatch;
}

} // namespace korvane

#include "KorvaneUI/State/Cleaner/CandidateSearch.h"

#include "Host/Executor.h"
#include "Host/Text.h"
#include "Host/UnicodeText.h"
#include "KorvaneUI/Copy/KorvaneCopy.h"

#include <QStringList>

#include <algorithm>
#include <exception>
#include <unordered_map>

namespace korvane {
namespace {

std::string folded(const QString& text) {
    return searchFolded(text.toStdString());
}

using FoldedFolders = std::unordered_map<std::string_view, std::string>;

// Candidates are many and their folders few, so each folder is folded once.
std::string ownText(const CleanupCandidate& candidate, const KorvaneCopy& copy, FoldedFolders& folders) {
    const std::string_view path = candidate.url.path();
    const std::size_t slash = path.rfind('/');
    const auto [folder, isNew] = folders.try_emplace(path.substr(0, slash));
    if (isNew) {
        folder->second = searchFolded(displayText(folder->first));
    }
    std::string rest = displayText(path.substr(slash));
    if (!rest.ends_with(candidate.displayName)) {
        rest += ' ' + candidate.displayName;
    }
    if (const auto detail = copy.appCacheContextDetail(candidate.appCacheContext)) {
        rest += ' ' + detail->toStdString();
    }
    return folder->second + searchFolded(rest);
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
    ownTexts_.resize(candidates.size());
    const auto fold = [&](std::size_t begin, std::size_t end) {
        const KorvaneCopy own(language);
        FoldedFolders folders;
        for (std::size_t row = begin; row < end; ++row) {
            ownTexts_[row] = ownText(candidates[row], own, folders);
        }
    };
    // Folding is most of the first key's time: a long list is folded in pieces, side by side.
    constexpr std::size_t piece = 4096;
    if (candidates.size() <= piece) {
        fold(0, candidates.size());
    } else {
        std::exception_ptr failure;
        std::mutex failureMutex;
        prepareSearchFolding();
        {
            ThreadPool pool;
            for (std::size_t begin = 0; begin < candidates.size(); begin += piece) {
                pool.post([&, begin] {
                    try {
                        fold(begin, std::min(begin + piece, candidates.size()));
                    } catch (...) {
                        const std::lock_guard lock(failureMutex);
                        failure = std::current_exception();
                    }
                });
            }
        }
        if (failure) {
            std::rethrow_exception(failure);
        }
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

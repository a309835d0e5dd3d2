// What a text costs that the catalog cannot translate: the host wording, the phrases and every template are
// asked in turn, and nothing is cached, so each view that shows such a text pays it again.
#include "KorvaneUI/Copy/Catalog/CopyTranslation.h"
#include "bench/Support/Measure.h"

#include <string>

using namespace korvane;
using namespace korvane::bench;

namespace {

constexpr int rounds = 2'000;

// A user's own names and paths, long texts and texts that share words with many templates.
const QStringList misses{
    "/home/zoë/.cache/mozilla/firefox/k3v9x2ab.default-release/cache2/entries/0A1B2C3D",
    "Visiting ~/.cache/JetBrains/IntelliJIdea2024.1/caches",
    "Review every item before moving it to Trash and then review the Trash before emptying it",
    "12 items 34 succeeded 56 failed · 78 GB · 9 moved to Trash · cancelled by the user at 10:42",
    "사진 보관함 정리",
    QString("a · b ").repeated(40),
};

void measure(Scorecard& card, AppLanguage language) {
    translateCopy("Trash", language); // loads the language's tables
    const double seconds = medians(5, {[&] {
                                       return secondsOf([&] {
                                           for (int round = 0; round < rounds; ++round) {
                                               for (const QString& text : misses) {
                                                   if (translateCopy(text, language) != text) {
                                                       std::abort();
                                                   }
                                               }
                                           }
                                       });
                                   }})[0];
    card.atMost("a miss in " + std::string(rawValue(language)) + ", µs",
                1e6 * seconds / (rounds * static_cast<double>(misses.size())), 50);
}

} // namespace

int main() {
    Scorecard card;
    for (const AppLanguage language : allCases<AppLanguage>()) {
        measure(card, language);
    }
    return card.exitCode();
}

#include "KorvaneUI/Copy/KorvaneCopy.h"
#include "KorvaneUI/Views/Frame/DashboardDisplayCopy.h"
#include "Support/Qt/QtTesting.h"

#include <cmath>
#include <limits>
#include <vector>

namespace korvane::testing {
namespace {

TEST(DashboardDisplayCopy, NamesThePresentationSettings) {
    EXPECT_EQ(title(KorvaneAppearanceMode::dark, AppLanguage::english), "Dark");
    EXPECT_EQ(title(KorvaneAppearanceMode::system, AppLanguage::korean), "시스템");
    EXPECT_EQ(title(KorvaneTextScale::extraLarge, AppLanguage::english), "Extra Large");
    EXPECT_EQ(title(KorvaneTextScale::large, AppLanguage::korean), "크게");
    EXPECT_EQ(textScalePreviewLabel("Large", AppLanguage::english), "Preview at Large size");
    EXPECT_EQ(textScalePreviewLabel("크게", AppLanguage::korean), "크게 크기 미리보기");
}

TEST(DashboardDisplayCopy, SumsUpASeriesByItsEnds) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double infinity = std::numeric_limits<double>::infinity();
    struct Case {
        std::vector<double> samples;
        AppLanguage language;
        const char* summary;
    };
    const Case cases[] = {
        {{}, AppLanguage::english, "No samples"},
        {{}, AppLanguage::korean, "샘플 없음"},
        {{0.25}, AppLanguage::english, "1 sample, 25%"},
        {{0.25}, AppLanguage::korean, "1개 샘플, 25% 측정"},
        {{0.126, 0.9, 0.57}, AppLanguage::english, "3 samples, 13% to 57%"},
        {{0.13, 0.57}, AppLanguage::korean, "2개 샘플, 13%에서 57%로 변화"},
        {{1.7, -0.2}, AppLanguage::english, "2 samples, 100% to 0%"},
        {{0.125, 0.135}, AppLanguage::english, "2 samples, 12% to 14%"},
        {{nan, infinity}, AppLanguage::english, "2 samples, 0% to 0%"},
        {{0.13, 0.57}, AppLanguage::german, "2 Beispiele, 13% bis 57%"},
    };
    for (const Case& each : cases)
        EXPECT_EQ(MacDashboardMetricCopy::sampleSummary(each.samples, each.language),
                  QString::fromUtf8(each.summary));
}

// A restore's notice, kept since it ran in one language, reads in the language shown now; an engine's reason
// that names a path stays as it was written.
TEST(DashboardDisplayCopy, AnOutcomeNoticeReadsInTheLanguageShownNow) {
    const KorvaneCopy korean(AppLanguage::korean);
    const KorvaneCopy german(AppLanguage::german);
    const QString reason = QStringLiteral("No such file: \u2068~/.cache/\u05d2\u2069");
    EXPECT_EQ(outcomeMessageNow(korean.restorePartialFailureMessage() + u'\n' + reason, AppLanguage::german),
              german.restorePartialFailureMessage() + u'\n' + reason);
    EXPECT_EQ(outcomeMessageNow(korean.cleanupCancelledMessage(), AppLanguage::german),
              german.cleanupCancelledMessage());
    EXPECT_EQ(outcomeMessageNow(reason, AppLanguage::german), reason);
}

} // namespace
} // namespace korvane::testing

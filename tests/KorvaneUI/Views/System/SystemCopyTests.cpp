#include "KorvaneUI/Design/ShownName.h"
#include "KorvaneUI/Views/System/StorageSparklineView.h"
#include "KorvaneUI/Views/System/SystemCopy.h"
#include "Support/Qt/QtTesting.h"

#include <cmath>
#include <string>

namespace korvane::testing {
namespace {

using Language = AppLanguage;
using Status = ResourceReliefActionStatus;

TEST(ResourceReliefCopy, WritesSharesInTheLanguagesOwnWay) {
    const struct {
        std::optional<double> share;
        Language language;
        const char* text;
    } cases[] = {
        {std::nullopt, Language::english, "—"}, {std::nullopt, Language::korean, "—"},
        {0.0, Language::english, "0.0%"},       {0.0005, Language::english, "<0.1%"},
        {0.001, Language::english, "0.1%"},     {0.0999, Language::english, "10.0%"},
        {0.1, Language::english, "10%"},        {0.0523, Language::french, "5,2%"},
        {0.0523, Language::english, "5.2%"},    {0.456, Language::german, "46%"},
    };
    for (const auto& [share, language, text] : cases)
        EXPECT_EQ(resourceReliefShareText(share, language), QString::fromUtf8(text))
            << share.value_or(-1) << " " << static_cast<int>(language);
}

TEST(ResourceReliefCopy, NamesEachCandidateAndEachOutcome) {
    ResourceReliefCandidate candidate{
        .displayName = "Editor",
        .bundleIdentifier = "org.example.Editor",
        .processIdentifier = 812,
        .usage = ResourceReliefUsageMetrics::make({.memoryFractionOfPhysicalMemory = 0.2}),
        .eligibility = ResourceReliefEligibility::actionable()};
    EXPECT_EQ(resourceReliefCandidateSubtitle(candidate, Language::english),
              u"org.example.Editor · PID 812"_qs);
    EXPECT_EQ(resourceReliefUsageShareText(candidate, ResourceReliefDisplayMetric::cpu, Language::english),
              u"Editor uses — of total CPU capacity"_qs);
    EXPECT_EQ(resourceReliefUsageShareText(candidate, ResourceReliefDisplayMetric::memory, Language::korean),
              u"Editor 전체 물리 메모리 대비 20%"_qs);
    candidate.bundleIdentifier.reset();
    candidate.eligibility =
        ResourceReliefEligibility::blocked(ResourceReliefProtectionReason::notUserVisible);
    EXPECT_EQ(resourceReliefCandidateSubtitle(candidate, Language::english),
              u"PID · PID 812 · Background process"_qs);
    EXPECT_EQ(resourceReliefCandidateSubtitle(candidate, Language::korean),
              u"PID · PID 812 · 백그라운드 프로세스"_qs);

    const struct {
        Status status;
        const char* english;
    } outcomes[] = {
        {Status::requestSent, "Sent a normal quit request to Editor."},
        {Status::failedToSend, "Could not send a quit request to Editor."},
        {Status::unavailableInSandbox, "Sandbox limits prevent directly quitting Editor."},
        {Status::alreadyExited, "Editor already exited."},
        {Status::protected_, "Editor is protected by Korvane policy."},
        {Status::staleCandidate, "Editor changed state, so the quit request was skipped."},
    };
    // The name stands in an isolate, so that a right-to-left name leaves the sentence in its order; what is
    // read out is the sentence alone.
    for (const auto& [status, english] : outcomes) {
        const QString message =
            resourceReliefResultMessage({.displayName = "Editor", .status = status}, Language::english);
        EXPECT_EQ(message, QString::fromUtf8(english).replace(u"Editor"_qs, u"\u2068Editor\u2069"_qs));
        EXPECT_EQ(spokenText(message), QString::fromUtf8(english));
    }
    EXPECT_EQ(resourceReliefResultMessage({.displayName = "עורך\nטקסט", .status = Status::requestSent},
                                          Language::english),
              u"Sent a normal quit request to \u2068עורך\\nטקסט\u2069."_qs);
}

TEST(ResourceReliefCopy, AResultIsReadWithTheAppsNameAsItIs) {
    EXPECT_EQ(resourceReliefResultSpokenMessage({.displayName = "עורך\nטקסט", .status = Status::requestSent},
                                                Language::english),
              u"Sent a normal quit request to עורך\nטקסט."_qs);
    for (const std::string name : {"עורך\nטקסט", "Edit\x01or"}) {
        const QString drawnName = isolatedName(QString::fromStdString(name));
        for (const Language language : allCases<Language>())
            for (const Status status :
                 {Status::requestSent, Status::failedToSend, Status::unavailableInSandbox,
                  Status::alreadyExited, Status::protected_, Status::staleCandidate}) {
                SCOPED_TRACE(rawValue(language));
                const ResourceReliefActionResult result{.displayName = name, .status = status};
                const QString drawn = resourceReliefResultMessage(result, language);
                ASSERT_TRUE(drawn.contains(drawnName)) << drawn.toStdString();
                EXPECT_EQ(resourceReliefResultSpokenMessage(result, language),
                          QString(drawn).replace(drawnName, QString::fromStdString(name)));
            }
    }
}

TEST(ResourceReliefCopy, NeverPromisesMoreThanARequest) {
    EXPECT_EQ(resourceReliefSelectButtonTitle(0, Language::english), u"Select Apps to Request Quit"_qs);
    EXPECT_EQ(resourceReliefSelectButtonTitle(3, Language::english), u"Request Quit (3)"_qs);
    EXPECT_EQ(resourceReliefQuitButtonTitle(1, Language::korean), u"정상 종료 요청 보내기 (1)"_qs);
    EXPECT_EQ(resourceReliefConfirmationMessage(1, Language::english),
              u"Korvane does not force quit. It sends normal quit requests to 1 selected app(s), so apps may "
              "ask to save work."_qs);
}

TEST(SystemCopy, TheMemoryEstimateIsInTheLanguageShown) {
    for (const AppLanguage language : allCases<AppLanguage>()) {
        for (const QString label : {"Normal", "Moderate", "High", "Critical", "Unknown"}) {
            const QString estimate = MacDashboardSystemCopy::memoryUseEstimate(label, language);
            const QString title = MacDashboardSystemCopy::memoryPressureTitle(label, language);
            EXPECT_TRUE(estimate.endsWith(title)) << rawValue(language) << ": " << estimate.toStdString();
            if (title != label) {
                EXPECT_FALSE(estimate.contains(label))
                    << rawValue(language) << ": " << estimate.toStdString();
            }
        }
    }
}

TEST(Sparkline, SpreadsTheSamplesAcrossTheWidthOnAFixedScale) {
    EXPECT_TRUE(sparklinePoints({0.5}, {100, 40}).empty());
    EXPECT_TRUE(sparklinePoints({0.5, 0.6}, {0, 40}).empty());
    const auto points = sparklinePoints({0.0, 1.0, 0.5, 2.0, NAN}, {100, 44});
    ASSERT_EQ(points.size(), 5u);
    const double xs[] = {0, 25, 50, 75, 100}, ys[] = {42, 2, 22, 2, 42};
    for (std::size_t i = 0; i < points.size(); ++i) {
        EXPECT_DOUBLE_EQ(points[i].x(), xs[i]) << i;
        EXPECT_DOUBLE_EQ(points[i].y(), ys[i]) << i;
    }
}

} // namespace
} // namespace korvane::testing

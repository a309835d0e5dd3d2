#include "KorvaneUI/State/Stores/CleanupReviewPreferencesStore.h"
#include "KorvaneUI/Views/Frame/DashboardFixture.h"
#include "KorvaneUI/Views/SafetyReview/SafetyReviewPresenter.h"

namespace korvane::testing {
namespace {

struct SafetyReviewTest : DashboardTest {
    SafetyReviewPresenter& review() {
        if (!page.dashboard()) {
            onboarded();
            page.setDashboard(&presenter());
        }
        return page;
    }
    ~SafetyReviewTest() override { page.setDashboard(nullptr); }

    QStringList profileTitles(bool selectedOnly) {
        QStringList titles;
        for (const QVariant& profile : review().profiles())
            if (!selectedOnly || profile.toMap()["selected"].toBool())
                titles.append(profile.toMap()["title"].toString());
        return titles;
    }

    SafetyReviewPresenter page;
};

TEST_F(SafetyReviewTest, AFreshInstallationIsWeeklyBalancedAndNotStarted) {
    EXPECT_EQ(review().cadenceIndex(), 1);
    EXPECT_EQ(review().cadenceOptions().size(), 3);
    EXPECT_EQ(review().statusText(), "Complete one review to calculate the next reminder.");
    EXPECT_EQ(profileTitles(false), QStringList({"Balanced review", "Downloads review", "Developer caches"}));
    EXPECT_EQ(profileTitles(true), QStringList({"Balanced review"}));
    EXPECT_EQ(review().profiles()[0].toMap()["summary"],
              "Standard scan · User Caches · Temporary Files · respects 0 ignored/snoozed items");
    EXPECT_EQ(review().movedToTrashText(), review().recoveredText());
}

TEST_F(SafetyReviewTest, TheSettingsAreStoredAndTheStatusFollowsThem) {
    review().markReviewed();
    EXPECT_EQ(review().statusText(), "Next safety review reminder in 7 days.");
    review().chooseCadence(2);
    EXPECT_EQ(review().statusText(), "Next safety review reminder in 30 days.");
    review().chooseCadence(0);
    EXPECT_EQ(review().statusText(), "Review cadence is off.");
    review().chooseProfile(2);
    EXPECT_EQ(profileTitles(true), QStringList({"Developer caches"}));

    // Another reader of the settings sees the same.
    const CleanupReviewPreferencesStore stored(*defaults);
    EXPECT_EQ(stored.cadence(), CleanupReviewCadence::off);
    EXPECT_EQ(stored.selectedProfileID(), CleanupReviewProfileID::developerCaches);
    EXPECT_TRUE(stored.lastReviewedAt());

    review().reviewCandidates();
    EXPECT_EQ(presenter().section(), "cleanup");
}

TEST_F(SafetyReviewTest, TheTrashFigureCountsWhatWasMovedAndNothingIsRecoveredYet) {
    oldFiles({".cache/a", ".cache/b"});
    review();
    presenter().select(MacDashboardSection::cleanup);
    scan();
    model().selection().selectAllCandidates();
    presenter().beginMoveSelectedToTrash();
    presenter().confirmMoveSelectedToTrash();
    settle();
    const std::int64_t moved = review().metrics().recordedTrashMovedBytes();
    EXPECT_GE(moved, 2 * 8192);
    EXPECT_EQ(review().movedToTrashText(), KorvaneCopy().byteSizeText(moved));
    EXPECT_EQ(review().recoveredText(), KorvaneCopy().byteSizeText(0));
}

} // namespace
} // namespace korvane::testing

#include "Desktop/UserDefaults.h"
#include "KorvaneUI/State/Dashboard/KorvaneDashboardLaunchRequest.h"
#include "KorvaneUI/State/Dashboard/MacDashboardCoordinator.h"
#include "Support/Qt/QtTesting.h"

#include <QSignalSpy>

#include <regex>

namespace korvane::testing {
namespace {

namespace Store = KorvaneDashboardLaunchRequestStore;
using Destination = KorvaneDashboardLaunchDestination;
using Section = MacDashboardSection;

void store(UserDefaults& defaults, std::optional<std::string> destination, std::optional<std::string> id) {
    defaults.apply({{std::string(Store::destinationKey), std::move(destination)},
                    {std::string(Store::requestIDKey), std::move(id)}});
}

bool keysAreGone(const UserDefaults& defaults) {
    return !defaults.string(Store::destinationKey) && !defaults.string(Store::requestIDKey);
}

TEST(KorvaneDashboardLaunchRequest, OnlyAKnownDestinationWithAnIdentifierIsPending) {
    const std::tuple<std::optional<std::string>, std::optional<std::string>, std::optional<Destination>>
        cases[] = {
            {"cleanupReview", "x", Destination::cleanupReview},
            {"iosGuide", "1.0-A", Destination::iosGuide},
            {std::nullopt, std::nullopt, std::nullopt},
            {"CleanupReview", "x", std::nullopt},
            {" cleanupReview", "x", std::nullopt},
            {"settings", "x", std::nullopt},
            {"cleanupReview", std::nullopt, std::nullopt},
            {"cleanupReview", "", std::nullopt},
            {std::nullopt, "x", std::nullopt},
        };
    for (const auto& [destination, id, expected] : cases) {
        UserDefaults defaults;
        store(defaults, destination, id);
        const auto pending = Store::pendingRequest(defaults);
        ASSERT_EQ(pending.has_value(), expected.has_value()) << destination.value_or("-") << id.value_or("-");
        if (pending) {
            EXPECT_EQ(*pending, (KorvaneDashboardLaunchRequest{*expected, *id}));
        }
        // Reading leaves them; taking removes both, whatever they held.
        EXPECT_EQ(defaults.string(Store::destinationKey), destination);
        EXPECT_EQ(Store::takePendingDestination(defaults), expected);
        EXPECT_TRUE(keysAreGone(defaults));
        EXPECT_EQ(Store::takePendingDestination(defaults), std::nullopt);
    }
}

TEST(KorvaneDashboardLaunchRequest, WritesAFreshIdentifierEachTime) {
    UserDefaults defaults;
    QSignalSpy changes(&defaults, &UserDefaults::changed);
    const std::string first = Store::write(Destination::memoryReview, defaults, std::nullopt,
                                           [] { return Date::fromUnixSeconds(12); });
    const std::string second = Store::write(Destination::memoryReview, defaults);
    EXPECT_NE(first, second);
    const std::regex format("[0-9]+\\.[0-9]+-[0-9A-F]{8}-[0-9A-F]{4}-[0-9A-F]{4}-[0-9A-F]{4}-[0-9A-F]{12}");
    EXPECT_TRUE(std::regex_match(first, format)) << first;
    EXPECT_TRUE(first.starts_with("12.0-")) << first;
    EXPECT_TRUE(std::regex_match(second, format)) << second;
    EXPECT_EQ(Store::pendingRequest(defaults),
              (KorvaneDashboardLaunchRequest{Destination::memoryReview, second}));
    // The identifier comes last, so whoever follows it sees the whole request.
    ASSERT_GE(changes.size(), 2);
    EXPECT_EQ(changes.last().at(0).toString(), QString::fromLatin1(Store::requestIDKey));

    EXPECT_EQ(Store::write(Destination::dashboard, defaults, ""), "");
    EXPECT_EQ(Store::pendingRequest(defaults), std::nullopt);
    Store::clear(defaults);
    EXPECT_TRUE(keysAreGone(defaults));
}

TEST(MacDashboardCoordinator, ReachesOnlyNavigableSections) {
    UserDefaults defaults;
    MacDashboardCoordinator coordinator(Destination::dashboard, defaults);
    QSignalSpy changes(&coordinator, &MacDashboardCoordinator::selectedSectionChanged);
    coordinator.select(Section::iosGuide);
    EXPECT_EQ(coordinator.selectedSection(), Section::dashboard);
    coordinator.select(Section::dashboard);
    EXPECT_EQ(changes.size(), 0);
    coordinator.select(Section::settings);
    EXPECT_EQ(coordinator.selectedSection(), Section::settings);
    EXPECT_EQ(changes.size(), 1);

    const std::pair<Destination, Section> mapping[] = {
        {Destination::memoryReview, Section::memoryAnalysis}, {Destination::systemReview, Section::system},
        {Destination::cleanupReview, Section::cleanup},       {Destination::iosGuide, Section::dashboard},
        {Destination::dashboard, Section::dashboard},
    };
    for (const auto& [destination, section] : mapping) {
        coordinator.open(destination);
        EXPECT_EQ(coordinator.selectedSection(), section) << rawValue(destination);
        EXPECT_EQ(MacDashboardCoordinator(destination, defaults).selectedSection(), section);
    }
}

TEST(MacDashboardCoordinator, OpeningForgetsAWaitingRequest) {
    UserDefaults defaults;
    UserDefaults elsewhere;
    MacDashboardCoordinator coordinator(Destination::dashboard, defaults);
    Store::write(Destination::systemReview, elsewhere);
    EXPECT_FALSE(coordinator.applyPendingLaunchDestination());

    Store::write(Destination::systemReview, defaults);
    coordinator.open(Destination::cleanupReview);
    EXPECT_TRUE(keysAreGone(defaults));
    EXPECT_FALSE(coordinator.applyPendingLaunchDestination());
    EXPECT_EQ(coordinator.selectedSection(), Section::cleanup);

    Store::write(Destination::memoryReview, defaults);
    EXPECT_TRUE(coordinator.applyPendingLaunchDestination());
    EXPECT_EQ(coordinator.selectedSection(), Section::memoryAnalysis);
    EXPECT_TRUE(keysAreGone(defaults));
    EXPECT_FALSE(coordinator.applyPendingLaunchDestination());
}

} // namespace
} // namespace korvane::testing

#include "CleanerCore/Relief/ResourceReliefPolicy.h"
#include "Host/JsonCoding.h"

#include <gmock/gmock.h>

#include <cmath>

namespace korvane::testing {
namespace {

using Snapshot = ResourceReliefProcessSnapshot;

const ResourceReliefPolicy policy(1, "org.Korvane", ResourceReliefCapability::supported());

Snapshot running(std::optional<std::string> name, std::optional<std::string> identifier,
                 std::int32_t pid = 2) {
    return {.displayName = std::move(name),
            .bundleIdentifier = std::move(identifier),
            .processIdentifier = pid,
            .isUserVisible = true};
}

TEST(ResourceReliefRecords, AnIdKeepsOnlyWhatCannotBeMistakenForItsSeparator) {
    const std::pair<std::optional<std::string>, const char*> cases[]{
        {"  Com.Example_2-App\n", "com.example_2-app:-7"},
        {"com.example/app: beta", "com.exampleappbeta:-7"},
        {"ÉDITEUR.app", "éditeur.app:-7"},
        {"E\u0301:\u0301\xFF", "e\u0301:-7"},
        {"   ", "pid:-7"},
        {std::nullopt, "pid:-7"}};
    for (const auto& [identifier, expected] : cases) {
        EXPECT_EQ(ResourceReliefCandidateID::of(-7, identifier).rawValue, expected);
    }
}

TEST(ResourceReliefRecords, UsageIsHeldToFractions) {
    using Usage = ResourceReliefUsageMetrics;
    EXPECT_EQ(Usage::make({1.7, 0, NAN}), (Usage{1, 0, std::nullopt}));
    EXPECT_EQ(Usage::make({INFINITY, 5, -0.2}), (Usage{std::nullopt, 5, 0}));
}

TEST(ResourceReliefRecords, SurviveJson) {
    const auto candidate = policy.candidate({.displayName = "Tool", .processIdentifier = 9, .usage = {0.5}});
    const Json json = Json::parse(R"({"id": "pid:9", "displayName": "Tool", "processIdentifier": 9,
        "isFrontmost": false, "usage": {"cpuFractionOfTotalCapacity": 0.5},
        "eligibility": {"isActionable": false, "reason": "notUserVisible"}})");
    EXPECT_EQ(Json(candidate.value()), json);
    EXPECT_EQ(decode<ResourceReliefCandidate>(json), candidate);

    const ResourceReliefActionResult result{.candidateID = {"pid:9"},
                                            .status = ResourceReliefActionStatus::protected_};
    EXPECT_EQ(Json(result)["status"], "protected");
    EXPECT_EQ(decode<ResourceReliefActionResult>(Json(result)), result);
    const auto capability = ResourceReliefCapability::appSandbox();
    EXPECT_EQ(decode<ResourceReliefCapability>(Json(capability)), capability);
}

TEST(ResourceReliefPolicy, GivesTheFirstReasonThatApplies) {
    using enum ResourceReliefProtectionReason;
    using enum ResourceReliefActionStatus;
    const ResourceReliefPolicy unable(1, std::nullopt, ResourceReliefCapability::unknown(), {" CAFE\u0301 "});
    const struct {
        const ResourceReliefPolicy& policy;
        Snapshot snapshot;
        std::optional<ResourceReliefProtectionReason> reason;
        ResourceReliefActionStatus status;
    } cases[]{
        {policy, {.processIdentifier = 1, .isTerminated = true}, currentApplication, protected_},
        {policy, running("Second", " ORG.korvane"), currentApplication, protected_},
        {policy, {.bundleIdentifier = "nemo", .isTerminated = true}, alreadyTerminated, alreadyExited},
        {policy, {.bundleIdentifier = "nemo"}, notUserVisible, protected_},
        {policy, running(" ", "\n"), missingUserFacingIdentity, protected_},
        {policy, running("Finder", " COM.APPLE.FINDER "), protectedSystemApplication, protected_},
        {policy, running("Files", "org.gnome.Nautilus"), protectedSystemApplication, protected_},
        {policy, running("Panel", "Xfce4-panel"), protectedSystemApplication, protected_},
        {policy, running("Editor", "org.gnome.TextEditor"), std::nullopt, requestSent},
        {policy, running("Nameless", std::nullopt), std::nullopt, requestSent},
        {unable, running("Café", "café"), protectedSystemApplication, protected_},
        {unable, running("Nameless", std::nullopt), sandboxUnavailable, unavailableInSandbox},
    };
    for (const auto& testCase : cases) {
        SCOPED_TRACE(&testCase - cases);
        const auto eligibility = testCase.policy.eligibility(testCase.snapshot);
        EXPECT_EQ(eligibility, (ResourceReliefEligibility{!testCase.reason, testCase.reason}));
        EXPECT_EQ(ResourceReliefPolicy::actionStatus(eligibility), testCase.status);
    }
    EXPECT_EQ(ResourceReliefPolicy::actionStatus({}), protected_);
}

TEST(ResourceReliefPolicy, ListsTheFrontmostFirstAndThenAsADictionaryWould) {
    std::vector snapshots{
        running("Zed", "z", 2),  running("mail", "b", 4),   running("Mail", "b", 3),
        running("MAIL", "a", 5), running("Éditeur", {}, 6), running({}, " chat ", 7),
        running({}, {}, 8),      running("Zz", "front", 9), running("Thunar", "thunar", 10)};
    snapshots[7].isFrontmost = true;
    std::vector<std::string> listed;
    for (const auto& candidate : policy.candidates(snapshots)) {
        listed.push_back(candidate.displayName);
    }
    EXPECT_THAT(listed,
                ::testing::ElementsAre("Zz", "chat", "Éditeur", "MAIL", "Mail", "mail", "Thunar", "Zed"));
}

TEST(ResourceReliefPolicy, TellsAReusedProcessIdFromTheChosenProcess) {
    Snapshot chosen = running("Café", "org.cafe");
    chosen.launchDate = Date{100};
    const auto isSameAfter = [&](const std::function<void(Snapshot&)>& change) {
        Snapshot fresh = chosen;
        change(fresh);
        return ResourceReliefPolicy::isSameProcess(policy.candidate(chosen).value(), fresh);
    };
    EXPECT_TRUE(isSameAfter([](Snapshot& fresh) {
        fresh.displayName = " Cafe\u0301";
        fresh.bundleIdentifier = "ORG.cafe ";
        fresh.isFrontmost = true;
    }));
    EXPECT_FALSE(isSameAfter([](Snapshot& fresh) { fresh.processIdentifier = 3; }));
    EXPECT_FALSE(isSameAfter([](Snapshot& fresh) { fresh.bundleIdentifier = "org.other"; }));
    EXPECT_FALSE(isSameAfter([](Snapshot& fresh) { fresh.displayName = "café"; }));
    EXPECT_FALSE(isSameAfter([](Snapshot& fresh) { fresh.launchDate = Date{100.001}; }));
    EXPECT_FALSE(isSameAfter([](Snapshot& fresh) { fresh.launchDate.reset(); }));
}

} // namespace
} // namespace korvane::testing

#include "AuditFixtures.h"
#include "Host/Sha256.h"
#include "Support/GermanLocale.h"

namespace korvane::testing::audit {
namespace {

using Report = CleanupAuditChainReport;
using Status = CleanupAuditChainStatus;

void expectKnownDigests() {
    const CleanupAuditEntry clean{.id = *Uuid::fromString("AAAAAAAA-0000-4000-8000-000000000001"),
                                  .occurredAt = {769161789.25},
                                  .mode = CleaningMode::moveToTrash,
                                  .requestedItemCount = 2,
                                  .requestedBytes = 300,
                                  .succeededItemCount = 2,
                                  .affectedBytes = 300,
                                  .cleanedItems = {trashedItem("a b", 100), trashedItem("한", 200)}};
    const CleanupAuditEntry restore{.id = *Uuid::fromString("AAAAAAAA-0000-4000-8000-000000000002"),
                                    .occurredAt = clean.occurredAt + 60,
                                    .operation = CleanupAuditOperation::restore,
                                    .requestedItemCount = 1,
                                    .requestedBytes = 100,
                                    .succeededItemCount = 1,
                                    .affectedBytes = 100};
    const std::string first = "6d25b0816dfd3dc598e57bb08111fc02e69868d445e01704ae8abce9eeb370b5";
    const std::string second = "5f12ded1b2d020a02282e2bf4c3bd5b9a1ed7ce52b9cda15b6b1843ef97ead79";

    const Log log;
    log.store.append(clean);
    log.store.append(restore);
    const Entries loaded = log.store.loadEntries();
    EXPECT_EQ(loaded, (Entries{restore.withChainLink({second, first}), clean.withChainLink({first})}));
    EXPECT_EQ(Report::verify(loaded), intact(2));
}

TEST(CleanupAuditChain, GivesTheKnownDigestsInAnyLocale) {
    expectKnownDigests();
    const GermanLocale german;
    expectKnownDigests();
}

TEST(CleanupAuditChain, HashesSignsRawBytesAndAbsentValues) {
    const CleanupAuditEntry entry{.occurredAt = {-1.25},
                                  .requestedItemCount = -1,
                                  .requestedBytes = 2,
                                  .succeededItemCount = 3,
                                  .failedItemCount = 4,
                                  .affectedBytes = 5,
                                  .wasCancelled = true,
                                  .samplePaths = {"not covered"},
                                  .failureReasons = {"not covered"},
                                  .cleanedItems = {{trashedItem("\xFF", 7).candidate}}};
    EXPECT_EQ(entry.entryDigest("older"),
              lowercaseHex(Sha256::hash("00000000-0000-0000-0000-000000000000\n-1.250000\nclean\n"
                                        "cleanupDashboard\n-\n-1\n2\n3\n4\n5\n1\n1\n"
                                        "/home/u/.cache/\xFF\x1F"
                                        "7\x1F-\nolder")));
}

TEST(CleanupAuditChain, FindsEditsAndGapsButNotATrimmedEnd) {
    const Entries chain = chainOf(4);
    const auto edited = [](CleanupAuditEntry entry) {
        ++entry.cleanedItems[0].candidate.sizeBytes;
        return entry;
    };
    const auto unlinked = entryAt(0);
    const std::vector<std::tuple<const char*, Entries, Report>> cases{
        {"empty", {}, {}},
        {"whole", chain, intact(4)},
        {"both ends gone", {chain[1], chain[2]}, intact(2)},
        {"a gap", {chain[0], chain[2], chain[3]}, {Status::broken, 2, 0, chain[0].id}},
        {"two edits",
         {edited(chain[0]), chain[1], edited(chain[2]), unlinked},
         {Status::broken, 1, 1, chain[2].id}},
        {"no links", {chain[0], unlinked, unlinked}, {Status::unverifiable, 1, 2}},
        {"no previous digest", {chain[3], chain[0]}, intact(2)},
    };
    for (const auto& [name, entries, report] : cases) {
        EXPECT_EQ(Report::verify(entries), report) << name;
    }
}

TEST(CleanupAuditChain, StaysIntactWhenTheClockStepsBack) {
    const Log log;
    std::int64_t count = 0;
    const std::vector<double> times{10, 30, 40, 20, 5, 30, 30, 50};
    for (const double time : times) {
        log.store.append(entryAt(time));
        EXPECT_EQ(Report::verify(log.entries()), intact(++count)) << time;
    }
    const Entries stored = log.entries();
    EXPECT_THAT(timesOf(stored), ::testing::ElementsAreArray(times.rbegin(), times.rend()));
    EXPECT_EQ(stored, CleanupAuditEntry::rechained(stored));
}

TEST(CleanupAuditChain, AnInsertionNeitherHidesNorAddsAFault) {
    const std::vector<std::pair<const char*, void (*)(Entries&)>> faults{
        {"edited", [](Entries& all) { ++all[2].affectedBytes; }},
        {"removed", [](Entries& all) { all.erase(all.begin() + 2); }},
        {"link stripped", [](Entries& all) { all[2].chainLink.reset(); }},
        {"edited and linked again",
         [](Entries& all) {
             ++all[2].affectedBytes;
             all[2] = all[2].linked(all[3].chainLink->entryDigest);
         }},
    };
    const Log log;
    for (const auto& [name, tamper] : faults) {
        Entries entries = chainOf(5);
        tamper(entries);
        Report expected = Report::verify(entries);
        ASSERT_NE(expected.status, Status::intact);
        ++expected.verifiedEntryCount;
        for (const double time : {0.5, 1.5, 2.5, 3.5, 4.5, 5.5}) {
            log.write(Json(entries).dump());
            EXPECT_EQ(Report::verify(log.store.append(entryAt(time)).entries), expected) << name << time;
        }
    }
}

} // namespace
} // namespace korvane::testing::audit

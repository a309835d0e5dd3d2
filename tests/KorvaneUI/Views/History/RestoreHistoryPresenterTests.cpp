#include "Host/JsonCoding.h"
#include "KorvaneUI/Views/Frame/DashboardFixture.h"
#include "KorvaneUI/Views/Frame/PagePresenters.h"
#include "KorvaneUI/Views/History/RestoreHistoryPresenter.h"

#include <fstream>
#include <sstream>

namespace korvane::testing {
namespace {

using Row = RestoreItemListModel::Row;

struct RestoreHistoryTest : DashboardTest {
    RestoreHistoryPresenter& history() {
        onboarded();
        return *PagePresenters::of(presenter()).restoreHistory;
    }
    const std::vector<Row>& rows() { return history().items()->rows(); }

    void cleanAll() {
        onboarded();
        presenter().select(MacDashboardSection::cleanup);
        scan();
        model().selection().selectAllCandidates();
        presenter().beginMoveSelectedToTrash();
        presenter().confirmMoveSelectedToTrash();
        settle();
    }

    void loaded() {
        history();
        ASSERT_TRUE(eventually([this] { return model().audit().isAuditLogLoaded(); }));
    }

    static CleanupAuditEntry entry(double at, std::int64_t bytes,
                                   CleanupAuditOperation operation = CleanupAuditOperation::clean) {
        return {.id = Uuid::random(),
                .occurredAt = Date::fromUnixSeconds(at),
                .operation = operation,
                .mode = CleaningMode::moveToTrash,
                .succeededItemCount = 1,
                .affectedBytes = bytes};
    }

    std::string logText() const {
        std::ifstream file(auditStore.fileURL().path());
        std::stringstream text;
        text << file.rdbuf();
        return text.str();
    }
};

TEST_F(RestoreHistoryTest, RestoresOnlyTheTickedItemsAndKeepsTicksOfWhatIsStillEligible) {
    oldFiles({".cache/a", ".cache/b", ".cache/c"});
    cleanAll();
    ASSERT_EQ(rows().size(), 3U);
    for (const Row& row : rows()) {
        EXPECT_TRUE(row.selectable);
        EXPECT_THAT(row.path.toStdString(), ::testing::StartsWith("~/.cache/"));
        EXPECT_THAT(row.accessibleLabel.toStdString(),
                    HasSubstr("Trash location: ~/.local/share/Trash/files/"));
    }
    EXPECT_THAT(
        history().countersText().toStdString(),
        ::testing::StartsWith("3 recently cleaned · 3 recorded Trash moves · 3 eligible to try restore"));
    EXPECT_FALSE(history().canRestore());
    EXPECT_EQ(history().selectAllTitle(), "Select All");

    history().toggle(0);
    history().toggle(2);
    EXPECT_TRUE(rows()[0].selected);
    EXPECT_FALSE(rows()[1].selected);
    EXPECT_EQ(history().restoreButtonTitle(), "Try Restoring 2 Selected Items");
    history().toggle(0);
    history().restoreSelected();
    settle();

    // One went back; the other two are still listed, and the second's tick was dropped with its row.
    ASSERT_EQ(rows().size(), 2U);
    EXPECT_EQ(trashed().size(), 2U);
    EXPECT_TRUE(history().selectedEligibleIDs().empty());
    EXPECT_TRUE(history().showsLastRestore());
    EXPECT_EQ(history().lastRestoreCaption(), "1 restored, 0 failed");
    EXPECT_EQ(history().lastRestoreFigure(), history().items()->rows()[0].sizeText);

    // Select All ticks what is left, and then reads Clear.
    history().toggleAll();
    EXPECT_EQ(history().selectedEligibleIDs().size(), 2U);
    EXPECT_EQ(history().selectAllTitle(), "Clear");
    history().toggleAll();
    EXPECT_TRUE(history().selectedEligibleIDs().empty());

    ASSERT_EQ(history().historyRows().size(), 2);
    EXPECT_EQ(history().historyRows()[0].toMap()["operation"], "Restore");
    EXPECT_EQ(history().chainReport().status, CleanupAuditChainStatus::intact);
}

// The reason stands under the button that was pressed, and goes when another run begins.
TEST_F(RestoreHistoryTest, ARestoreThatCouldNotStartSaysWhyUnderItsButton) {
    oldFiles({".cache/a", ".cache/b"});
    cleanAll();
    history().toggleAll();
    EXPECT_EQ(history().restoreMessage(), "");
    home.rename(".local/share/Korvane", ".local/share/Korvane-gone");
    home.write(".local/share/Korvane", "");
    history().restoreSelected();
    settle();

    EXPECT_EQ(trashed().size(), 2U);
    EXPECT_THAT(history().restoreMessage().toStdString(),
                HasSubstr("Nothing was restored, because the cleanup history could not be written"));
    EXPECT_EQ(history().lastRestoreCaption(), "0 restored, 2 failed");

    presenter().select(MacDashboardSection::cleanup);
    scan();
    EXPECT_EQ(history().restoreMessage(), "");
}

TEST_F(RestoreHistoryTest, ARecordedCleanupIsRevealOnlyAfterARelaunch) {
    CleanupAuditEntry recorded = entry(1000, 4096);
    CleanedItem item;
    item.candidate = CleanupCandidate::make({.url = home.url(".cache/a"), .sizeBytes = 4096});
    item.destinationURL = home.url(".local/share/Trash/files/a");
    item.restoreSourceIdentity = FileResourceIdentity{};
    recorded.cleanedItems = {item};
    auditStore.save({recorded});
    home.file(".local/share/Trash/files/a");
    loaded();
    ASSERT_EQ(rows().size(), 1U);
    EXPECT_FALSE(rows()[0].selectable);
    EXPECT_EQ(rows()[0].stateText, "History record — reveal-only; current-session restore is disabled");
    EXPECT_FALSE(history().showsRestoreButton());
    EXPECT_FALSE(history().showsSelectAll());
    EXPECT_THAT(history().sourceNote().toStdString(),
                ::testing::StartsWith("Loaded from Cleanup dashboard history on"));
    history().toggle(0);
    EXPECT_TRUE(history().selectedEligibleIDs().empty());

    // Revealing still works, for either place.
    home.folder(".cache");
    history().revealTrash(0);
    history().revealOriginal(0);
    EXPECT_EQ(fake.opened.size() + fake.selected.size(), 2U);
}

// A restore cut short that is on no record put some items back: the history offers only what the Trash holds,
// here and on the home's Trash tile, while the record itself stays as it was.
TEST_F(RestoreHistoryTest, ARecordedCleanupOffersOnlyWhatTheTrashStillHolds) {
    CleanupAuditEntry recorded = entry(1000, 3 * 4096);
    recorded.succeededItemCount = 3;
    for (const std::string name : {"a", "b", "c"}) {
        CleanedItem item;
        item.candidate = CleanupCandidate::make({.url = home.url(".cache/" + name), .sizeBytes = 4096});
        item.destinationURL = home.url(".local/share/Trash/files/" + name);
        item.restoreSourceIdentity = FileResourceIdentity{};
        recorded.cleanedItems.push_back(item);
    }
    auditStore.save({recorded});
    home.file(".local/share/Trash/files/a");
    home.file(".cache/b");
    home.file(".local/share/Trash/files/c");
    loaded();
    ASSERT_EQ(rows().size(), 2U);
    EXPECT_THAT(history().countersText().toStdString(), HasSubstr("2 recorded Trash moves"));
    const auto snapshot = model().restoreCenterSnapshot();
    EXPECT_EQ(snapshot.trashMovedItemCount(), 2);
    EXPECT_EQ(snapshot.trashMovedBytes(), 2 * 4096);
    EXPECT_EQ(model().audit().auditEntries().front().cleanedItems.size(), 3U);
}

// A run whose entry could not be saved is listed as it happened, and said not to be on record until a later
// save takes it.
TEST_F(RestoreHistoryTest, SaysWhichListedRunIsNotOnRecord) {
    loaded();
    home.write(".local/share/Korvane", "");
    dependencies.auditRecorder->recordAudit(entry(1000, 4096));
    settle();
    ASSERT_EQ(history().historyRows().size(), 1);
    const auto unsaved = history().historyRows()[0].toMap();
    EXPECT_EQ(unsaved["unsaved"], "Not saved to the cleanup history yet");
    EXPECT_THAT(unsaved["accessibleLabel"].toString().toStdString(),
                ::testing::EndsWith(", Not saved to the cleanup history yet"));
    // Waiting is no want of a link, and one is counted as one.
    EXPECT_EQ(history().integrityText(),
              "Record integrity: 1 operation waits to be saved, so it is not checked yet.");
    dependencies.auditRecorder->recordAudit(entry(1500, 4096));
    settle();
    EXPECT_EQ(history().integrityText(),
              "Record integrity: 2 operations wait to be saved, so they are not checked yet.");
    presenter().setLanguage("de");
    EXPECT_EQ(history().integrityText(), "Protokollintegrität: 2 Vorgänge warten noch auf das Speichern und "
                                         "sind daher noch nicht geprüft.");
    presenter().setLanguage("en");

    home.remove(".local/share/Korvane");
    dependencies.auditRecorder->recordAudit(entry(2000, 4096));
    settle();
    ASSERT_EQ(history().historyRows().size(), 3);
    EXPECT_THAT(history().integrityText().toStdString(), HasSubstr("across the 3 checked records"));
    for (const QVariant& row : history().historyRows()) {
        EXPECT_EQ(row.toMap()["unsaved"], "");
        EXPECT_THAT(row.toMap()["accessibleLabel"].toString().toStdString(),
                    ::testing::Not(HasSubstr("Not saved")));
    }
    EXPECT_EQ(auditStore.loadEntries().size(), 3U);
}

TEST_F(RestoreHistoryTest, ShowsTheNewestFiveAndChecksTheWholeChainOnceForEachChange) {
    std::vector<CleanupAuditEntry> entries;
    for (int index = 0; index < 6; ++index)
        entries.push_back(entry(1000 - index, 100 + index));
    auditStore.save(entries);
    loaded();
    EXPECT_EQ(history().historyState(), "list");
    EXPECT_EQ(history().historyRows().size(), 5);
    EXPECT_TRUE(history().showsHistoryToggle());
    EXPECT_EQ(history().historyToggleTitle(), "Show All History");
    EXPECT_THAT(history().integrityText().toStdString(), HasSubstr("across the 6 checked records"));
    const int verifications = history().chainVerificationCount();

    history().toggleHistoryLength();
    EXPECT_EQ(history().historyRows().size(), 6);
    EXPECT_EQ(history().historyToggleTitle(), "Show Recent History");
    presenter().setLanguage("ko");
    history().toggleHistoryLength();
    EXPECT_EQ(history().chainVerificationCount(), verifications);
    EXPECT_FALSE(history().integrityBroken());
}

TEST_F(RestoreHistoryTest, AnEntryEditedOnDiskReadsAsBroken) {
    std::vector<CleanupAuditEntry> entries;
    for (int index = 0; index < 6; ++index)
        entries.push_back(entry(1000 - index, 100 + index));
    auditStore.save(entries);
    std::string text = logText();
    const std::string field = "\"affectedBytes\": 102,";
    const auto place = text.find(field);
    ASSERT_NE(place, std::string::npos) << text;
    text.replace(place, field.size(), "\"affectedBytes\": 9999,");
    std::ofstream(auditStore.fileURL().path()) << text;

    loaded();
    EXPECT_TRUE(history().integrityBroken());
    EXPECT_THAT(history().integrityText().toStdString(), HasSubstr("an entry was changed or removed"));
    EXPECT_EQ(history().historyRows().size(), 5);
}

// An empty history over a log that could not be read is no intact chain of none.
TEST_F(RestoreHistoryTest, ALogThatCannotBeReadIsSaidToBeKeptAside) {
    home.file(".local/share/Korvane/cleanup-audit-log.json", CleanupAuditStore::maximumFileBytes + 1);
    loaded();
    EXPECT_EQ(history().historyState(), "empty");
    EXPECT_TRUE(history().integrityBroken());
    EXPECT_EQ(history().integrityText(),
              "Record integrity: the cleanup history file could not be read, so its "
              "records are neither listed nor checked. It will be kept aside at the "
              "next save.");

    dependencies.auditRecorder->recordAudit(entry(1000, 100));
    ASSERT_TRUE(eventually([this] { return !dependencies.auditRecorder->hasPendingWrites(); }));
    const auto aside = auditStore.keptAsideLogs();
    ASSERT_EQ(aside.size(), 1U);
    EXPECT_EQ(history().integrityText(),
              "Record integrity: an earlier cleanup history file could not be read, and was kept aside. Its "
              "records are neither listed nor checked: " +
                  QString::fromStdString(aside[0].text()));
    EXPECT_TRUE(history().integrityBroken());
    EXPECT_EQ(history().historyRows().size(), 1);
    // For as long as the file lies there; a one-entry chain is counted as one.
    home.remove(".local/share/Korvane/" + aside[0].lastPathComponent());
    dependencies.auditRecorder->recordAudit(entry(1001, 100));
    ASSERT_TRUE(eventually([this] { return !dependencies.auditRecorder->hasPendingWrites(); }));
    EXPECT_THAT(history().integrityText().toStdString(), HasSubstr("across the 2 checked records"));
    EXPECT_FALSE(history().integrityBroken());
}

TEST_F(RestoreHistoryTest, ExportsTheWholeHistoryOrSaysWhyNot) {
    std::vector<CleanupAuditEntry> entries;
    for (int index = 0; index < 7; ++index)
        entries.push_back(entry(1000 - index, 100 + index));
    auditStore.save(entries);
    loaded();
    history();

    fake.saveLocation = home.url("out/history.json");
    home.folder("out");
    history().exportHistory("json", false);
    settle();
    ASSERT_EQ(fake.panels.size(), 1U);
    EXPECT_THAT(fake.panels[0].suggestedName.toStdString(),
                ::testing::MatchesRegex("korvane-cleanup-history-[0-9]{8}-[0-9]{6}\\.json"));
    std::ifstream file(fake.saveLocation->path());
    const Json exported = Json::parse(file);
    EXPECT_FALSE(presenter().alertShown());

    // A target that cannot be written: nothing appears, and the alert says why.
    home.write("plain", "x");
    fake.saveLocation = home.url("plain/history.csv");
    history().exportHistory("csv", true);
    settle();
    EXPECT_THAT(fake.panels.back().suggestedName.toStdString(), HasSubstr("-redacted-"));
    EXPECT_TRUE(presenter().alertShown());
    EXPECT_EQ(presenter().alertTitle(), "Export Failed");
    EXPECT_THAT(presenter().alertMessage().toStdString(),
                ::testing::StartsWith("Korvane could not save the cleanup history: "));
    EXPECT_EQ(home.read("plain"), "x");
}

// The export was asked for, and its reveal was not: where no file manager answers, the window says that the
// export was saved, naming the file, and tells of no failure.
TEST_F(RestoreHistoryTest, AnExportThatNoFileManagerShowsIsStillSaidToBeSaved) {
    auditStore.save({entry(1000, 100)});
    loaded();
    home.folder("out");
    struct Case {
        const char* what;
        bool folderOpens;
        bool folderOpenFailsLater;
    };
    for (const Case& way : {Case{"no opener", false, false}, Case{"an opener that finds none", true, true}}) {
        SCOPED_TRACE(way.what);
        fake.fileManagerAnswers = false;
        fake.folderOpens = way.folderOpens;
        fake.folderOpenFailsLater = way.folderOpenFailsLater;
        fake.saveLocation = home.url("out/history.json");
        history().exportHistory("json", false);
        settle();
        ASSERT_TRUE(eventually([this] { return presenter().revealNoticeShown(); }));
        EXPECT_TRUE(home.exists("out/history.json"));
        EXPECT_FALSE(presenter().alertShown());
        EXPECT_EQ(presenter().revealNoticeTitle(), "Export Saved");
        EXPECT_THAT(
            presenter().revealNoticeMessage().toStdString(),
            ::testing::AllOf(::testing::StartsWith("The export was saved. No file manager could show it."),
                             HasSubstr("out/history.json")));
        EXPECT_EQ(fake.opened.back(), home.url("out"));
        presenter().dismissRevealNotice();
    }
}

} // namespace
} // namespace korvane::testing

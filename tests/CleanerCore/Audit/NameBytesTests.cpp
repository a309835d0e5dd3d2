#include "CleanerCore/Audit/CleanupAuditStore.h"
#include "CleanerCore/Audit/CleanupRunJournal.h"
#include "CleanerCore/Cleanup/CleanupFixture.h"
#include "CleanerCore/Cleanup/TrashRestoreService.h"
#include "CleanerCore/Export/CleanupAuditExporter.h"
#include "CleanerCore/Export/CleanupScanExport.h"
#include "Host/JsonCoding.h"
#include "Host/Text.h"

#include <gmock/gmock.h>

#include <cstdio>
#include <set>

// A name may hold any bytes but a slash and NUL. Each of these goes through the whole road of an item: the
// journal, its recovery after a kill, the audit log, the restore and the exports.
namespace korvane::testing {
namespace {

using ::testing::IsEmpty;
using ::testing::SizeIs;
using ::testing::UnorderedElementsAreArray;

const std::vector<std::string>& names() {
    static const std::vector<std::string> all{
        "lone-\xFF-cache",
        "cut-\xE2\x82-cache",
        "overlong-\xC0\xAF-cache",
        "surrogate-\xED\xA0\x80-cache",
        "control-\x01\x1B\t\n\r-cache",
        std::string(255, 'n'),
        "replacement-\xEF\xBF\xBD-cache",
        "percent-%FF%FE%-cache",
        "bytes-\xFF\xFE-cache",
        // Reads as the one above would, were a backslash not doubled where it could start a mark.
        "bytes-\\xFF\\xFE-cache",
        "back\\slash-cache",
        "zz-plain-cache",
    };
    return all;
}

struct Names : CleanupFixture {
    Names() {
        for (const std::string& name : names()) {
            home.write("c/" + name + "/inside", name);
        }
        scan();
    }

    FileURL auditLog() const { return home.url("data/log.json"); }

    std::set<FileURL> urls() const {
        std::set<FileURL> all;
        for (const std::string& name : names()) {
            all.insert(home.url("c/" + name));
        }
        return all;
    }

    static std::set<FileURL> urlsOf(const std::vector<CleanedItem>& items) {
        std::set<FileURL> all;
        for (const CleanedItem& item : items) {
            all.insert(item.candidate.url);
        }
        return all;
    }

    /// The run as the view model starts it; where `isKilled`, it never comes to its end.
    JournaledRun<CleanResult> cleanup(bool isKilled = false) {
        requested = CleanupAuditEntry::forClean({}, CleaningMode::moveToTrash, candidates,
                                                CleanupAuditSource::cleanupDashboard, Date::now());
        if (isKilled) {
            JournaledRun<CleanResult> run;
            std::optional<CleanupRunJournal> journal =
                CleanupRunJournal::start(auditLog(), requested, candidates);
            run.result = CleaningService(files).clean(candidates, locations, CleaningMode::moveToTrash,
                                                      policy, {}, CleanupRunJournal::observer(journal));
            run.journalStop = journal->stop();
            return run;
        }
        return runJournaled<CleanResult>(auditLog(), requested, candidates, {}, [&](auto& journal) {
            return CleaningService(files).clean(candidates, locations, CleaningMode::moveToTrash, policy, {},
                                                CleanupRunJournal::observer(journal));
        });
    }

    /// As a kill just after each move would have left the journal: without the lines of the moves.
    void dropMoveLines() const {
        const std::string name =
            "data/" + CleanupRunJournal::fileURL(auditLog(), requested.id).lastPathComponent();
        const std::string journal = home.read(name);
        std::string kept;
        for (const std::string_view line : split(journal, '\n')) {
            if (!line.starts_with(R"({"candidate")")) {
                kept.append(line).push_back('\n');
            }
        }
        home.remove(name);
        home.write(name, kept);
    }

    CleanupAuditEntry requested;
};

/// The texts of `key` in every object of a JSON document.
void collect(const Json& json, const std::string& key, std::vector<std::string>& texts) {
    if (json.is_object() && json.contains(key) && json[key].is_string()) {
        texts.push_back(json[key].get<std::string>());
    }
    if (json.is_structured()) {
        for (const Json& element : json) {
            collect(element, key, texts);
        }
    }
}

std::vector<std::string> column(const std::string& csv, std::size_t index) {
    // A cell with a line break is quoted; none of these holds a comma or a quotation mark.
    std::vector<std::string> cells;
    std::vector<std::string> row{""};
    bool isQuoted = false;
    for (const char byte : csv) {
        if (byte == '"') {
            isQuoted = !isQuoted;
        } else if (byte == ',' && !isQuoted) {
            row.emplace_back();
        } else if (byte == '\n' && !isQuoted) {
            if (row.size() > index) {
                cells.push_back(row[index]);
            }
            row = {""};
        } else {
            row.back() += byte;
        }
    }
    return cells;
}

TEST(NameBytes, EveryNameMovesIsRecordedRestoresAndIsExportedAsItIs) {
    Names f;
    ASSERT_THAT(f.candidates, SizeIs(names().size()));
    std::vector<std::string> texts;
    for (const FileURL& url : f.urls()) {
        texts.push_back(url.text());
    }
    ASSERT_THAT(std::set(texts.begin(), texts.end()), SizeIs(texts.size())) << "two names read alike";

    const JournaledRun<CleanResult> run = f.cleanup();
    EXPECT_FALSE(run.journalFailure);
    EXPECT_FALSE(run.journalStop) << *run.journalStop;
    EXPECT_THAT(run.result.failedItems, IsEmpty());
    ASSERT_EQ(Names::urlsOf(run.result.cleanedItems), f.urls());

    const CleanupAuditStore store(f.auditLog());
    const auto saved =
        store.append(CleanupAuditEntry::forClean(run.result, CleaningMode::moveToTrash, f.candidates,
                                                 CleanupAuditSource::cleanupDashboard, Date::now())
                         .sanitizedForStorage());
    ASSERT_FALSE(saved.saveError) << saved.saveError->what();
    const auto loaded = store.loadEntries();
    ASSERT_THAT(loaded, SizeIs(1));
    EXPECT_THAT(loaded[0].cleanedItems, UnorderedElementsAreArray(run.result.cleanedItems));

    // Both exports tell every name apart, by the text that names show everywhere.
    const std::string csv = CleanupAuditExporter::exportData(loaded, ScanResultExportFormat::csv,
                                                             ReportExportPrivacyMode::full, Date::now());
    for (const std::string& text : texts) {
        EXPECT_NE(csv.find(text), std::string::npos) << text;
    }
    std::vector<std::string> exported;
    collect(Json::parse(CleanupAuditExporter::exportData(loaded, ScanResultExportFormat::json,
                                                         ReportExportPrivacyMode::full, Date::now())),
            "originalPath", exported);
    EXPECT_THAT(exported, UnorderedElementsAreArray(texts));

    const RestoreResult restored =
        TrashRestoreService(f.files).restore(loaded[0].cleanedItems, f.locations, f.policy);
    EXPECT_THAT(restored.failedItems, IsEmpty());
    for (const std::string& name : names()) {
        EXPECT_TRUE(f.home.exists("c/" + name + "/inside")) << displayText(name);
    }
}

// Killed just after each move, before its line: the launch finds each item in the Trash by its record, and
// can put it back.
TEST(NameBytes, AKilledRunIsRecoveredWithEveryName) {
    Names f;
    const JournaledRun<CleanResult> run = f.cleanup(true);
    EXPECT_FALSE(run.journalStop) << *run.journalStop;
    ASSERT_EQ(Names::urlsOf(run.result.cleanedItems), f.urls());
    f.dropMoveLines();
    const auto runs = CleanupRunJournal::unfinished(f.auditLog(), f.files);
    ASSERT_THAT(runs, SizeIs(1));
    EXPECT_THAT(runs[0].entry.cleanedItems, UnorderedElementsAreArray(run.result.cleanedItems));
    EXPECT_EQ(runs[0].entry.failedItemCount, 0);

    const RestoreResult restored =
        TrashRestoreService(f.files).restore(runs[0].entry.cleanedItems, f.locations, f.policy);
    EXPECT_THAT(restored.failedItems, IsEmpty());
    for (const std::string& name : names()) {
        EXPECT_TRUE(f.home.exists("c/" + name + "/inside")) << displayText(name);
    }
    EXPECT_THAT(f.home.names(CleanupFixture::trashedFiles), IsEmpty());
}

// Killed between each record in the Trash and its move: the journal named each record before it was made, so
// the launch takes away every one that a file manager would offer to restore.
TEST(NameBytes, AKilledRunLeavesNoRecordWithoutItsItem) {
    Names f;
    const JournaledRun<CleanResult> run = f.cleanup(true);
    ASSERT_EQ(Names::urlsOf(run.result.cleanedItems), f.urls());
    f.dropMoveLines();
    for (const CleanedItem& item : run.result.cleanedItems) {
        ASSERT_EQ(std::rename(item.destinationURL->path().c_str(), item.candidate.url.path().c_str()), 0);
    }
    const auto runs = CleanupRunJournal::unfinished(f.auditLog(), f.files);
    ASSERT_THAT(runs, SizeIs(1));
    EXPECT_THAT(runs[0].entry.cleanedItems, IsEmpty());
    std::vector<std::string> left;
    for (const std::string& name : f.home.names(".local/share/Trash/info")) {
        left.push_back(displayText(name));
    }
    EXPECT_THAT(left, IsEmpty());
}

TEST(NameBytes, AScanExportTellsEveryNameApart) {
    Names f;
    const ScanReport report = ScanReport::make({.candidates = f.candidates});
    const std::string csv = ScanResultExporter::exportCleanupScan(
        report, {}, ScanResultExportFormat::csv, ReportExportPrivacyMode::full, Date::now(), f.home.layout());
    for (const std::size_t index : {3, 4}) {
        const auto cells = column(csv, index);
        // The header, then one row an item.
        EXPECT_THAT(std::set(cells.begin(), cells.end()), SizeIs(names().size() + 1)) << "column " << index;
    }
    const Json json = Json::parse(
        ScanResultExporter::exportCleanupScan(report, {}, ScanResultExportFormat::json,
                                              ReportExportPrivacyMode::full, Date::now(), f.home.layout()));
    for (const char* key : {"path", "displayName", "id"}) {
        std::vector<std::string> values;
        collect(json["candidates"], key, values);
        EXPECT_THAT(std::set(values.begin(), values.end()), SizeIs(names().size())) << key;
    }
}

} // namespace
} // namespace korvane::testing

#include "Host/Files.h"
#include "Host/JsonCoding.h"
#include "KorvaneUI/State/Stores/CustomScanFolderStore.h"
#include "KorvaneUI/Views/Evidence/EvidencePresenter.h"
#include "KorvaneUI/Views/Frame/DashboardFixture.h"
#include "Support/Privileges.h"

#include <filesystem>

#include <sys/stat.h>

namespace korvane::testing {
namespace {

using Phase = CleanerViewModel::Phase;

struct EvidenceTest : DashboardTest {
    EvidencePresenter& evidence() {
        if (!page.dashboard()) {
            onboarded();
            page.setDashboard(&presenter());
        }
        return page;
    }
    ~EvidenceTest() override { page.setDashboard(nullptr); }

    QVariantMap verdict(int index) { return evidence().verdictEntries().at(index).toMap(); }

    EvidencePresenter page;
};

// A CSV file's records, with quoted cells that may hold commas, quotes and line breaks.
std::vector<std::vector<std::string>> csvRecords(const std::string& text) {
    std::vector<std::vector<std::string>> records(1);
    std::string cell;
    bool quoted = false;
    for (std::size_t index = 0; index < text.size(); ++index) {
        const char character = text[index];
        if (quoted) {
            if (character == '"' && index + 1 < text.size() && text[index + 1] == '"')
                cell += text[++index];
            else if (character == '"')
                quoted = false;
            else
                cell += character;
        } else if (character == '"') {
            quoted = true;
        } else if (character == ',') {
            records.back().push_back(std::exchange(cell, {}));
        } else if (character == '\n' || character == '\r') {
            if (character == '\r' && index + 1 < text.size() && text[index + 1] == '\n')
                ++index;
            records.back().push_back(std::exchange(cell, {}));
            records.emplace_back();
        } else {
            cell += character;
        }
    }
    EXPECT_FALSE(quoted) << "an unterminated quote";
    if (!cell.empty() || !records.back().empty())
        records.back().push_back(cell);
    else
        records.pop_back();
    return records;
}

TEST_F(EvidenceTest, TheRailOpensThePageAndItsLinksLeadOn) {
    auto& page = evidence();
    auto& dashboard = presenter();
    QStringList ids;
    for (const QVariant& section : dashboard.railSections())
        ids.append(section.toMap()["id"].toString());
    // Right after the cleanup page, as the review's evidence.
    ASSERT_GE(ids.size(), 3);
    EXPECT_EQ(ids.indexOf("reviewEvidence"), ids.indexOf("cleanup") + 1);
    dashboard.select("reviewEvidence");
    EXPECT_EQ(dashboard.contentPage(), "reviewEvidence");
    EXPECT_EQ(dashboard.sectionTitle(), "Review & Evidence");

    // Before a scan: nothing to explain, nothing to export.
    EXPECT_THAT(page.verdictEntries(), IsEmpty());
    EXPECT_THAT(page.categoryGuide(), IsEmpty());
    EXPECT_EQ(page.flameGraphRows(), 0);
    EXPECT_EQ(page.skippedCount(), 0);
    EXPECT_FALSE(page.canExportCleanupScan());
    EXPECT_FALSE(page.hasProjectOpportunities());
    EXPECT_EQ(page.projectEmptyMessage(), "Add a project folder in Settings, then run a manual scan to show "
                                          "project-local artifact guidance.");

    page.open("cleanup");
    EXPECT_EQ(dashboard.section(), "cleanup");
}

TEST_F(EvidenceTest, TheFirstThreeCandidatesExplainThemselves) {
    oldFiles({".cache/a", ".cache/b", ".cache/c", ".cache/d"});
    home.file(".cache/e", 4096);
    auto& page = evidence();
    scan();
    ASSERT_GE(model().report().candidates.size(), 4U);
    ASSERT_EQ(page.verdictEntries().size(), 3);
    const CleanupCandidate& first = model().report().candidates.front();
    const QVariantMap entry = verdict(0);
    EXPECT_EQ(entry["path"], QString::fromStdString(first.url.text()));
    EXPECT_EQ(entry["ruleText"], KorvaneCopy().categoryRationale(first.category));
    EXPECT_EQ(entry["observationChip"], "Observed");
    EXPECT_TRUE(entry["observationText"].toString().endsWith(" days ago"))
        << entry["observationText"].toString().toStdString();
    EXPECT_EQ(entry["safetyChip"], "Passed");
    EXPECT_EQ(entry["accessText"].toString(), "Readable home folder");
    EXPECT_TRUE(page.canExportCleanupScan());

    // Categories once each, in their own order; the skipped recent file is counted.
    ASSERT_EQ(page.categoryGuide().size(), 1);
    EXPECT_EQ(page.categoryGuide()[0].toMap()["category"], "userCaches");
    EXPECT_FALSE(page.categoryGuide()[0].toMap().contains("guidanceTitle"));
    EXPECT_EQ(page.skippedCount(), 1);
    EXPECT_TRUE(
        page.skippedSentence().startsWith("1 item was left out of review. Reason: Recently modified."));

    // The flame graph speaks from the home.
    EXPECT_EQ(page.flameGraphRows(), 2);
    const QVariantMap top = page.flameGraphSegments().front().toMap();
    EXPECT_EQ(top["label"], ".cache");
    EXPECT_EQ(top["width"].toDouble(), 1.0);
    EXPECT_TRUE(top["accessibleValue"].toString().endsWith(", 100% of current candidate bytes"));

    // Selecting ticks the item and opens the cleanup list; hiding takes it out of the report.
    page.selectInCleanupList(entry["id"].toString());
    EXPECT_TRUE(model().selection().isSelected(first));
    EXPECT_EQ(presenter().section(), "cleanup");
    page.hide(entry["id"].toString());
    EXPECT_NE(verdict(0)["id"], entry["id"]);
    ASSERT_EQ(model().ignoredItems().size(), 1U);
    EXPECT_EQ(model().ignoredItems()[0].duration, CleanupIgnoreDuration::untilShownAgain);

    // An id the report no longer holds ticks nothing, but still leads to the list.
    presenter().select("reviewEvidence");
    page.selectInCleanupList(entry["id"].toString());
    EXPECT_EQ(presenter().section(), "cleanup");
}

TEST_F(EvidenceTest, ACustomFolderNeedsAManualReviewAndIsOnlySnoozed) {
    oldFiles({"Projects/app/node_modules/x", "Projects/app/dist/y"});
    auto& page = evidence();
    ASSERT_TRUE(dependencies.customFolderStore->addFolder(home.url("Projects/app")));
    EXPECT_EQ(page.projectEmptyMessage(),
              "Run a manual scan for the added folder to show project-local artifact guidance.");
    scan();
    const QVariantMap entry = verdict(0);
    EXPECT_EQ(entry["conclusionChip"], "Pending");
    EXPECT_EQ(entry["conclusionKind"], "caution");
    EXPECT_EQ(page.categoryGuide().back().toMap()["category"], "customFolder");
    EXPECT_EQ(page.categoryGuide().back().toMap()["tint"], "caution");

    // Two build folders of one project.
    ASSERT_TRUE(page.hasProjectOpportunities());
    EXPECT_EQ(page.projectCountText(), "1");
    EXPECT_EQ(page.projectRows().size(), 2);
    bool sawUncertain = false;
    for (const QVariant& row : page.projectRows())
        sawUncertain = sawUncertain || row.toMap()["uncertain"].toBool();
    EXPECT_TRUE(sawUncertain) << "a dist folder is only named like a build product";

    page.hide(entry["id"].toString());
    ASSERT_EQ(model().ignoredItems().size(), 1U);
    EXPECT_EQ(model().ignoredItems()[0].duration, CleanupIgnoreDuration::oneWeek);
}

TEST_F(EvidenceTest, WhileAScanRunsNothingCanBeSelectedOrHidden) {
    oldFiles({".cache/a"});
    auto& page = evidence();
    scan();
    const QString id = verdict(0)["id"].toString();
    presenter().select("reviewEvidence");
    presenter().startCleanupScan();
    EXPECT_TRUE(page.busy());
    EXPECT_FALSE(page.canExportCleanupScan());
    page.hide(id);
    page.selectInCleanupList(id);
    EXPECT_EQ(presenter().section(), "reviewEvidence");
    EXPECT_EQ(presenter().contentPage(), "reviewEvidence");
    settle();
    EXPECT_THAT(model().ignoredItems(), IsEmpty());
}

TEST_F(EvidenceTest, TheLanguageRewordsThePage) {
    oldFiles({".cache/a"});
    evidence();
    scan();
    presenter().setLanguage("ko");
    EXPECT_EQ(verdict(0)["safetyChip"], "통과");
    EXPECT_TRUE(verdict(0)["observationText"].toString().endsWith("일 전"));
}

// Every kind of export, each format and each privacy, is written from a snapshot and reads back.
TEST_F(EvidenceTest, AllTwelveExportsAreWrittenAndParse) {
    oldFiles({".cache/a", ".cache/b", "Downloads/big.iso"});
    auto& page = evidence();
    auto& dashboard = presenter();
    scan();
    dashboard.startInsightsScan();
    settle();
    model().selection().selectAllCandidates();
    model().cleanSelectedCandidates(CleaningMode::moveToTrash);
    settle();
    oldFiles({".cache/c"});
    scan();
    ASSERT_TRUE(page.canExportInsightReport());
    ASSERT_TRUE(page.canExportCleanupScan());

    int written = 0;
    for (const std::string kind : {"history", "scan", "insights"})
        for (const std::string format : {"json", "csv"})
            for (const bool redacted : {false, true}) {
                const std::string name = kind + "-" + format + (redacted ? "-redacted" : "");
                SCOPED_TRACE(name);
                fake.saveLocation = home.url("exports/" + name + "." + format);
                home.folder("exports");
                const auto panels = fake.panels.size();
                const QString qFormat = QString::fromStdString(format);
                if (kind == "history")
                    dashboard.exportCleanupHistory(qFormat, redacted);
                else if (kind == "scan")
                    page.exportCleanupScan(qFormat, redacted);
                else
                    page.exportInsightReport(qFormat, redacted);
                ASSERT_EQ(fake.panels.size(), panels + 1);
                EXPECT_EQ(fake.panels.back().suggestedName.contains(u"-redacted"), redacted);
                EXPECT_TRUE(fake.panels.back().suggestedName.endsWith(qFormat));
                settle();
                EXPECT_FALSE(dashboard.finderRevealAlert()) << dashboard.alertMessage().toStdString();
                std::string text = readFile(*fake.saveLocation, 16 << 20);
                if (format == "json") {
                    const Json json = Json::parse(text);
                    EXPECT_TRUE(json.is_object());
                    // Without the escaped slashes.
                    text = json.dump();
                } else {
                    const auto records = csvRecords(text);
                    ASSERT_GE(records.size(), 2U);
                    EXPECT_GT(records.back().size(), 1U);
                }
                // Nothing of the home's paths is in a redacted file.
                EXPECT_EQ(redacted, text.find(home.url().path()) == std::string::npos) << text.substr(0, 600);
                ++written;
            }
    EXPECT_EQ(written, 12);
}

TEST_F(EvidenceTest, AnUnwritableTargetSaysExportFailedAndLeavesNoFile) {
    oldFiles({".cache/a"});
    auto& page = evidence();
    scan();
    home.folder("locked");
    const UnprivilegedUser user(home);
    ASSERT_EQ(chmod(home.url("locked").path().c_str(), 0500), 0);
    for (const bool insights : {false, true}) {
        if (insights) {
            presenter().startInsightsScan();
            settle();
        }
        presenter().dismissAlert();
        fake.saveLocation = home.url("locked/out.json");
        if (insights)
            page.exportInsightReport("json", false);
        else
            page.exportCleanupScan("json", false);
        settle();
        ASSERT_TRUE(presenter().finderRevealAlert());
        EXPECT_EQ(presenter().alertTitle(), "Export Failed");
        EXPECT_TRUE(presenter().alertMessage().startsWith("Korvane could not save the scan results: "));
        EXPECT_THAT(home.names("locked"), IsEmpty());
    }

    // Over a folder in the way, the history's write fails too and leaves the folder as it was.
    ASSERT_EQ(chmod(home.url("locked").path().c_str(), 0700), 0);
    model().selection().selectAllCandidates();
    model().cleanSelectedCandidates(CleaningMode::moveToTrash);
    settle();
    home.folder("locked/history.csv");
    fake.saveLocation = home.url("locked/history.csv");
    presenter().dismissAlert();
    presenter().exportCleanupHistory("csv", true);
    settle();
    EXPECT_EQ(presenter().alertTitle(), "Export Failed");
    EXPECT_TRUE(presenter().alertMessage().startsWith("Korvane could not save the cleanup history: "));
    EXPECT_THAT(home.names("locked"), ElementsAre("history.csv"));
}

} // namespace
} // namespace korvane::testing

#include "CleanerCore/Export/CleanupAuditExporter.h"
#include "CleanerCore/Export/CleanupScanExport.h"
#include "CleanerCore/Safety/CleaningError.h"
#include "Host/Text.h"
#include "Support/TemporaryHome.h"

#include <gmock/gmock.h>

#include <cerrno>

namespace korvane::testing {
namespace {

using ::testing::HasSubstr;
using ::testing::Not;

TEST(ReportExportRedaction, NumbersEachKindApartAndKeepsAValuesFirstToken) {
    ReportExportRedactionMemo memo;
    EXPECT_EQ(pathRedactionToken("/a", "first", memo), "<path:first-1>");
    EXPECT_EQ(pathRedactionToken("", "first", memo), "");
    EXPECT_EQ(pathRedactionToken("/A", "Second One", memo), "<path:second-one-2>");
    EXPECT_EQ(pathRedactionToken("/a", "other", memo), "<path:first-1>");
    EXPECT_EQ(nameRedactionToken("/a", "x", memo), "<name:x-1>");
    EXPECT_EQ(idRedactionToken("/a", "x", memo), "<id:x-1>");
    EXPECT_EQ(textRedactionToken("/a", "x", memo), "<text:x-1>");

    // Two spellings of one letter are two files.
    EXPECT_EQ(pathRedactionToken("/\u00E9", "x", memo), "<path:x-3>");
    EXPECT_EQ(pathRedactionToken("/e\u0301", "x", memo), "<path:x-4>");
}

TEST(ReportExportRedaction, MakesLabelsOfLowerCaseWords) {
    const std::pair<const char*, const char*> cases[] = {{"audit-failure-reason", "audit-failure-reason"},
                                                         {" <Large_Files>, 2! ", "large-files-2"},
                                                         {"ÉTE\u0301 한글/字 ٣", "éte\u0301-한글-字-٣"},
                                                         {"ΟΔΟΣ", "οδοσ"},
                                                         {"-> ", "item"},
                                                         {"", "item"}};
    for (const auto& [label, expected] : cases) {
        EXPECT_EQ(redactionTokenLabel(label), expected);
    }
}

/// A scan and a history with a private name in every field that can hold one.
class PrivateExports : public ::testing::Test {
protected:
    PrivateExports() {
        const FileResourceIdentity identity{.fileResourceIdentifier = "zqresource", .volumeName = "zqvolume"};
        for (const char* name : {"zqplain.txt", "zq비밀", "zqbytes\xFF", "=zqformula()"}) {
            const auto candidate =
                CleanupCandidate::make({.url = folder.appending(name),
                                        .sizeBytes = 1,
                                        .resourceIdentity = identity,
                                        .appCacheContext = AppCacheContext::container(
                                            AppCacheContainerKind::appContainer, "org.zqapp.App")});
            report.candidates.push_back(candidate);
            selectedIDs.insert(candidate.id);
            entry.samplePaths.push_back(candidate.url.path());
            entry.cleanedItems.push_back({candidate, trash.appending(name), trash, identity});
        }
        report.scannedRoots = {folder};
        report.skippedItems = {SkippedItem::of(FileError(EACCES, folder.appending("zqlocked\xFE"))),
                               {folder.appending("zqskipped"), "=zqreason\xFD has no path"}};
        entry.failureReasons = {
            "=zqreason\xFD has no path",
            CleaningError(CleaningError::symbolicLink, folder.appending("zqlocked\xFE")).what()};
        entry.samplePaths.push_back(folder.appending("zqskipped").path());
        entry.chainLink = CleanupAuditChainLink{"zqdigest"};
    }

    std::array<std::string, 2> exports(ScanResultExportFormat format, ReportExportPrivacyMode mode) const {
        return {ScanResultExporter::exportCleanupScan(report, selectedIDs, format, mode, {}, home.layout()),
                CleanupAuditExporter::exportData({entry}, format, mode, {})};
    }

    const TemporaryHome home;
    const FileURL folder = home.url("zquser/zqfolder");
    const FileURL trash = home.url("zquser/zqtrash");
    ScanReport report;
    std::unordered_set<std::string> selectedIDs;
    CleanupAuditEntry entry;
};

TEST_F(PrivateExports, HoldNoNameWhenRedacted) {
    const char* names[] = {"zquser",    "zqfolder", "zqplain", "비밀",      "zqbytes",  "xFF",
                           "zqformula", "zqlocked", "xFE",     "zqskipped", "zqreason", "xFD"};
    for (const auto format : allCases<ScanResultExportFormat>()) {
        for (const std::string& full : exports(format, ReportExportPrivacyMode::full)) {
            EXPECT_TRUE(isValidUtf8(full));
            for (const char* name : names) {
                EXPECT_THAT(full, HasSubstr(name));
            }
        }
        for (const std::string& redacted : exports(format, ReportExportPrivacyMode::redacted)) {
            for (const char* name : names) {
                EXPECT_THAT(redacted, Not(HasSubstr(name)));
            }
            // Every private text has the mark, every path a slash, and every encoding of one a "%" or a "\".
            EXPECT_THAT(redacted, Not(HasSubstr("zq")));
            EXPECT_EQ(redacted.find_first_of("/%\\"), std::string::npos) << redacted;
            EXPECT_TRUE(isValidUtf8(redacted));
        }
    }
}

TEST_F(PrivateExports, HoldNoFormula) {
    const auto [scan, history] = exports(ScanResultExportFormat::csv, ReportExportPrivacyMode::full);
    EXPECT_THAT(scan, HasSubstr(",'=zqformula(),"));
    for (const std::string& csv : {scan, history}) {
        EXPECT_THAT(csv, HasSubstr(",'=zqreason"));
        EXPECT_THAT(csv, Not(::testing::ContainsRegex("[,\n]\"?[-=+@]")));
    }
}

} // namespace
} // namespace korvane::testing

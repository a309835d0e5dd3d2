#include "KorvaneUI/Copy/Catalog/Placeholders.h"
#include "KorvaneUI/Copy/KorvaneCopy.h"
#include "Support/Qt/QtTesting.h"

#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>

namespace korvane::testing {
namespace {

// Nothing of the kind exists on this host, so no page may send the user there. Korean has its own names.
const QStringList otherPlatformNames{
    "macOS",       "Finder",           "System Settings", "Full Disk Access", "Privacy & Security",
    "시스템 설정", "전체 디스크 접근", "개인정보 보호"};

CleanupStorageImpactReport impactReport(std::optional<CleaningMode> mode, std::int64_t expectedBytes,
                                        bool wasCancelled) {
    return {.mode = mode,
            .requestedItemCount = 3,
            .succeededItemCount = 2,
            .failedItemCount = 1,
            .expectedBytes = expectedBytes,
            .affectedBytes = expectedBytes / 2,
            .wasCancelled = wasCancelled};
}

std::vector<AppCacheContext> appCacheContexts() {
    using enum AppCacheRunningState;
    const AppCacheContext flatpak =
        AppCacheContext::container(AppCacheContainerKind::appContainer, "org.a.Maps");
    const AppCacheContext group =
        AppCacheContext::container(AppCacheContainerKind::groupContainer, "group.a.b.c");
    std::vector<AppCacheContext> contexts{flatpak, group};
    for (const AppCacheRunningState state : {running, notRunning}) {
        for (AppCacheContext context : {flatpak, group}) {
            context.runningState = state;
            contexts.push_back(context);
            context.matchedRunningBundleIdentifier = "org.a.Maps";
            context.matchedRunningDisplayName = "Maps";
            contexts.push_back(context);
        }
    }
    return contexts;
}

// Every branch of what the first run, the access card, the cleanup page, the success view and the
// before-and-after report ask for. Korvane's own caches and temporary files are found only by a scan that no
// page starts, so their categories are left out.
QStringList askedTexts(const KorvaneCopy& copy) {
    const QString size = copy.byteSizeText(2048);
    const QString path = "~/.cache/thumbnails";
    QStringList texts{
        copy.appName(), copy.firstRunSetupTitle(), copy.onboardingHeadline(), copy.onboardingSummary(),
        copy.onboardingLanguageTitle(), copy.onboardingLanguageBody(), copy.languageTitle(),
        copy.scanFirstTitle(), copy.scanFirstNote(), copy.scanFirstDirectNote(), copy.reviewFirstTitle(),
        copy.trashFirstTitle(), copy.noSilentDeletionNote(), copy.setUpLaterTitle(), copy.setUpLaterNote(),
        copy.userSelectedAccessNote(), copy.fullDiskAccessFootnote(), copy.startScanButtonTitle(true),
        copy.startScanButtonTitle(false),
        // The access card, the home-folder gate, the warning strip and the empty states.
        copy.fullDiskAccessGuidanceTitle(), copy.fullDiskAccessGuidanceBody(), copy.openFullDiskAccessTitle(),
        copy.homeAccessTitle(), copy.homeAccessExplanation(), copy.grantAccessTitle(),
        copy.homeFolderGateTitle(), copy.homeFolderGateBody(), copy.skippedForAccessNotice(3),
        copy.accessSkippedCount(1), copy.accessSkippedCount(3), copy.skippedAccessAdvice(),
        copy.scanAgainTitle(), copy.reviewSkippedItemsTitle(), copy.noCleanupCandidatesTitle(),
        copy.noCleanupCandidatesNote(), copy.adjustScopeTitle(), copy.homeAccessExpiredMessage(),
        copy.homeAccessSaveFailure("e"), copy.homeAccessLoadFailure("e"), copy.homeAccessResolveFailure("e"),
        // The access checklist.
        copy.permissionStepsTitle(), copy.permissionStepsIntro(), copy.openPrivacySettingsTitle(),
        copy.copyPathsTitle(), copy.samplePathsTitle(2), copy.stepProgress(1, 3),
        copy.permissionGuidance(3, false), copy.permissionGuidance(0, true),
        copy.permissionGuidance(0, false), copy.accessGuidanceBody(3, false),
        copy.accessGuidanceBody(0, true), copy.accessGuidanceBody(0, false),
        // The list, its filters and its rows.
        copy.cleanupCandidatesTitle(), copy.moveSelectedToTrashTitle(), copy.candidateFilterPrompt(),
        copy.filtersAndGroupingTitle(), copy.categoryFilterTitle(), copy.safetyFilterTitle(),
        copy.groupingTitle(), copy.allCategoriesTitle(), copy.allSafetyLevelsTitle(),
        copy.visibleItemSummary(3, 3), copy.visibleItemSummary(1, 3), copy.selectVisibleTitle(),
        copy.clearVisibleTitle(), copy.noMatchingCandidatesTitle(), copy.noMatchingCandidatesNote(),
        copy.selectionSummary(1, size, 0), copy.selectionSummary(3, size, 1),
        copy.selectionSummary(3, size, 2), copy.hiddenSelectionNote(1), copy.hiddenSelectionNote(2),
        copy.deselectHiddenTitle(), copy.hiddenItemCount(1), copy.hiddenItemCount(2),
        copy.foundAcrossSummary(3), copy.showInFinderTitle(), copy.proofCardTitle(),
        copy.proofCardRevalidationNote(), copy.ignoreListLoadFailure("e"), copy.ignoreListSaveFailure("e"),
        copy.customFoldersLoadFailure("e"), copy.customFoldersSaveFailure("e"),
        // The preview, the safety checks, the progress, the dialogs and the notices.
        copy.reviewSummaryLine(0, size), copy.reviewSummaryLine(3, size), copy.trashPlanNote(0, size),
        copy.trashPlanNote(1, size), copy.trashPlanNote(3, size), copy.confidenceSummary(1, 2, 0),
        copy.categorySummaryLine("Logs", 2, size), copy.remainingCategoriesLine(1, 2, size),
        copy.remainingCategoriesLine(2, 3, size), copy.protectedPathsCheckText(0),
        copy.protectedPathsCheckText(1), copy.protectedPathsCheckText(2), copy.symlinkCheckText(0),
        copy.symlinkCheckText(1), copy.symlinkCheckText(2), copy.reviewCheckText(1), copy.reviewCheckText(2),
        copy.scanningDefaultLocationsText(), copy.preparingScanText(), copy.visitingTitle(),
        copy.cancelOperationTitle(), copy.percentComplete(40), copy.movingToTrashText(),
        copy.restoringFromTrashText(), copy.moveToTrashConfirmationMessage(3, 1, 1, 1, size, 1),
        copy.trashConfirmationTitle(), copy.cancelTitle(), copy.okTitle(), copy.revealFallbackTitle(),
        copy.revealFallbackNote(path), copy.revealFailureTitle(), copy.revealFailureNote(path),
        copy.exportFailedTitle(), copy.scanExportFailureMessage("e"), copy.scanExportSavePanelMessage(),
        copy.cleanupPartialFailureMessage(), copy.cleanupCancelledMessage(),
        copy.restorePartialFailureMessage(), copy.restoreCancelledMessage(),
        // The success view.
        copy.trashMoveCompleteTitle(), copy.trashMoveCompletionMessage(1, size),
        copy.trashMoveCompletionMessage(3, size), copy.movedToTrashTitle(), copy.spaceReclaimedTitle(),
        copy.spaceReclaimedNote(), copy.noPermanentDeletionNote(), copy.undoTitle(), copy.openTrashTitle(),
        copy.doneTitle(), copy.restorableItemsSummary(2, 3), copy.restorableItemsSummary(3, 3),
        copy.restoreFailedTitle(), copy.restoreFailureReasonLabel(), copy.restoreResultSummary(2, 1),
        copy.beforeAfterReportTitle(), copy.unavailableValueText(), copy.lastCleanupTitle(std::nullopt),
        copy.cleanupResultSummary(2, 1, std::nullopt)};

    for (const bool selected : {false, true}) {
        texts << copy.selectionStatus(selected) << copy.selectAllInSection("Logs", selected);
        for (const bool partial : {false, true}) {
            texts << copy.visibleSelectionStateDescription(partial, selected)
                  << copy.sectionSelectionStateTitle(partial, selected);
        }
    }
    for (const CleanupCategory category : allCases<CleanupCategory>()) {
        if (category != CleanupCategory::appSandboxCaches && category != CleanupCategory::temporaryFiles) {
            texts << copy.categoryTitle(category) << copy.categoryRationale(category)
                  << copy.categoryNextStep(category);
        }
    }
    for (const CleanupSafety safety : allCases<CleanupSafety>()) {
        texts << copy.safetyTitle(safety) << copy.confidenceLevelTitle(safety);
    }
    for (const auto state : allCases<CleanupProofRecommendationState>()) {
        texts << copy.proofCardSummary(state);
    }
    for (const auto kind : allCases<CleanupProofCheckKind>()) {
        for (const auto state : allCases<CleanupProofCheckState>()) {
            texts << copy.proofCheckLine({.kind = kind, .state = state});
        }
    }
    for (const AppCacheContext& context : appCacheContexts()) {
        const QString detail = copy.appCacheContextDetail(context).value_or(QString());
        texts << detail << copy.reviewBasis("Safe", "Logs", path, size, detail, "guidance")
              << copy.candidateAccessibilityLabel("n", "Safe", path, "Logs", size, "r", "a", detail, "g");
    }
    for (const std::optional<CleaningMode> mode :
         {std::optional<CleaningMode>(), std::optional(CleaningMode::moveToTrash),
          std::optional(CleaningMode::deletePermanently)}) {
        for (const std::int64_t expected : {0, 4096}) {
            for (const bool cancelled : {false, true}) {
                const CleanupStorageImpactReport report = impactReport(mode, expected, cancelled);
                texts << copy.expectedAmountLabel(report) << copy.outcomeLabel(report)
                      << copy.pendingAmountLabel(report) << copy.beforeAfterNarrative(report, "50%")
                      << copy.beforeAfterAccessibilityLabel(report, size, size, size, "50%")
                      << copy.lastCleanupTitle(report) << copy.cleanupResultSummary(report);
            }
        }
    }
    return texts;
}

QString unescaped(QStringView literal) {
    QString text;
    for (qsizetype index = 0; index < literal.size(); ++index) {
        if (literal[index] == u'\\' && index + 1 < literal.size()) {
            ++index;
            text += literal[index] == u'n' ? QChar(u'\n') : literal[index];
        } else {
            text += literal[index];
        }
    }
    return text;
}

// A run of adjacent string literals, as C++ joins them.
QString joinedLiterals(const QString& run) {
    static const QRegularExpression literal(R"re("((?:[^"\\\n]|\\.)*)")re");
    QString text;
    for (const QRegularExpressionMatch& match : literal.globalMatch(run)) {
        text += unescaped(match.capturedView(1));
    }
    return text;
}

// What the views and their presenters word in place, with "1" for each value.
QStringList placedTexts(const KorvaneCopy& copy) {
    static const QRegularExpression call(
        R"re(\b(?:text|filledText)\(\s*((?:"(?:[^"\\\n]|\\.)*"\s*)+),\s*((?:"(?:[^"\\\n]|\\.)*"\s*)+)[,)])re");
    const QStringList values(10, QStringLiteral("1"));
    QStringList texts;
    QDirIterator files(KORVANE_VIEWS_SOURCE, {"*.qml", "*.cpp"}, QDir::Files, QDirIterator::Subdirectories);
    while (files.hasNext()) {
        QFile file(files.next());
        // The iOS guide speaks of an iPhone, whose Settings and Safari are what it names.
        if (file.fileName().contains(u"/IOSGuide/"))
            continue;
        EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << file.fileName().toStdString();
        const QString source = QString::fromUtf8(file.readAll());
        for (const QRegularExpressionMatch& match : call.globalMatch(source)) {
            texts << copy.text(fillPlaceholders(joinedLiterals(match.captured(1)), values),
                               fillPlaceholders(joinedLiterals(match.captured(2)), values));
        }
    }
    return texts;
}

} // namespace

TEST(KorvaneCopy, NoTextOfTheBuiltPagesNamesWhatThisHostLacks) {
    for (const AppLanguage language : allCases<AppLanguage>()) {
        SCOPED_TRACE(rawValue(language));
        const KorvaneCopy copy(language);
        const QStringList placed = placedTexts(copy);
        ASSERT_GT(placed.size(), 30);
        for (const QString& text : askedTexts(copy) + placed) {
            for (const QString& name : otherPlatformNames) {
                EXPECT_FALSE(text.contains(name)) << text.toStdString();
            }
        }
    }
}

} // namespace korvane::testing

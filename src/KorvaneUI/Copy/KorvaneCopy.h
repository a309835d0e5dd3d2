#pragma once

#include "CleanerCore/Audit/CleanupAuditChain.h"
#include "CleanerCore/Cleanup/CleanupProofCard.h"
#include "CleanerCore/Cleanup/CleanupStorageImpactReport.h"
#include "CleanerCore/Insights/DuplicateKeeperRecommendation.h"
#include "CleanerCore/Scan/AppCacheContext.h"
#include "CleanerCore/Scan/CleanupCategory.h"
#include "CleanerCore/Scan/CleanupScanMode.h"
#include "KorvaneUI/Copy/AppLanguage.h"

#include <QObject>
#include <QString>
#include <QStringList>

#include <concepts>
#include <optional>
#include <string_view>
#include <vector>

namespace korvane {

struct SkippedItem;

/// The interface's texts in one language, for any thread. Each topic's wording is a file in Texts/.
class KorvaneCopy {
    Q_GADGET

public:
    explicit KorvaneCopy(AppLanguage language = AppLanguage::english) : language_(language) {}

    AppLanguage language() const { return language_; }
    std::string_view locale() const { return rawValue(language_); }

    /// The host's wording where there is one. Otherwise the other six languages get the catalog's translation
    /// of the English text.
    Q_INVOKABLE QString text(const QString& korean, const QString& english) const;

    /// `text` with counts or texts in place of "{0}", "{1}"... The host wording and the catalog see only the
    /// filled English text, so a value that is a text must already be in this language.
    template <class... Values>
    QString filledText(const QString& korean, const QString& english, const Values&... values) const {
        return textWithValues(korean, english, {valueText(values)...});
    }

    Q_INVOKABLE QString byteSizeText(qint64 byteCount) const;
    /// A medium date and a short time, in the local zone.
    QString dateTimeText(Date date) const;

    // The product, the scan modes and a running scan.
    Q_INVOKABLE QString appName() const;
    /// The updater's word that the running program is the installed one, with its version when known.
    Q_INVOKABLE QString installedVersionMessage(const QString& version) const;
    QString scanModeTitle(CleanupScanMode mode) const;
    Q_INVOKABLE QString scanModeLabel() const;
    Q_INVOKABLE QString scanModeHelp(bool directModeAvailable) const;
    Q_INVOKABLE QString aggressiveScanWarningTitle() const;
    Q_INVOKABLE QString aggressiveScanWarningBody() const;
    Q_INVOKABLE QString cancelOperationTitle() const;
    Q_INVOKABLE QString cleanupTagline() const;
    Q_INVOKABLE QString smartCleanupTitle() const;
    Q_INVOKABLE QString reclaimableTitle() const;
    Q_INVOKABLE QString reviewFirstCleanupTitle() const;
    Q_INVOKABLE QString noSilentDeletionNote() const;
    Q_INVOKABLE QString reviewFirstTitle() const;
    Q_INVOKABLE QString trashFirstTitle() const;
    Q_INVOKABLE QString onlyApprovedTitle() const;
    Q_INVOKABLE QString platformScopeTitle() const;
    Q_INVOKABLE QString macScopeNote() const;
    Q_INVOKABLE QString mobileScopeNote() const;
    Q_INVOKABLE QString cleanupControlTitle() const;
    Q_INVOKABLE QString foundAcrossSummary(qint64 count) const;
    Q_INVOKABLE QString scanningDefaultLocationsText() const;
    Q_INVOKABLE QString preparingScanText() const;
    Q_INVOKABLE QString visitingTitle() const;
    Q_INVOKABLE QString scanCancelNote() const;
    Q_INVOKABLE QString percentComplete(qint64 percent) const;
    Q_INVOKABLE QString progressTitle() const;
    Q_INVOKABLE QString scannedTitle() const;
    Q_INVOKABLE QString candidatesTitle() const;

    // Exports.
    Q_INVOKABLE QString exportScanResultsTitle() const;
    Q_INVOKABLE QString cleanupScanExportNote() const;
    Q_INVOKABLE QString insightScanExportNote() const;
    Q_INVOKABLE QString exportJSONTitle() const;
    Q_INVOKABLE QString exportCSVTitle() const;
    Q_INVOKABLE QString exportRedactedJSONTitle() const;
    Q_INVOKABLE QString exportRedactedCSVTitle() const;
    Q_INVOKABLE QString redactedExportNote() const;
    Q_INVOKABLE QString fullExportTitle() const;
    Q_INVOKABLE QString fullExportNote() const;
    Q_INVOKABLE QString scanExportSavePanelMessage() const;
    Q_INVOKABLE QString exportFailedTitle() const;
    /// After an export that was written, where no file manager shows it.
    QString exportSavedTitle() const;
    QString exportSavedNote(const QString& path) const;
    Q_INVOKABLE QString scanExportFailureMessage(const QString& message) const;
    Q_INVOKABLE QString cleanupHistoryExplanation() const;
    Q_INVOKABLE QString historyExportSavePanelMessage() const;
    Q_INVOKABLE QString historyExportFailureMessage(const QString& message) const;

    // What a store says when it cannot load or save.
    Q_INVOKABLE QString ignoreListLoadFailure(const QString& message) const;
    Q_INVOKABLE QString ignoreListSaveFailure(const QString& message) const;
    Q_INVOKABLE QString customFoldersLoadFailure(const QString& message) const;
    Q_INVOKABLE QString customFoldersSaveFailure(const QString& message) const;
    Q_INVOKABLE QString homeAccessExpiredMessage() const;
    Q_INVOKABLE QString homeAccessSaveFailure(const QString& message) const;
    Q_INVOKABLE QString homeAccessLoadFailure(const QString& message) const;
    Q_INVOKABLE QString homeAccessResolveFailure(const QString& message) const;

    // Home-folder access, the first run and the language setting.
    Q_INVOKABLE QString homeAccessTitle() const;
    Q_INVOKABLE QString homeAccessExplanation() const;
    Q_INVOKABLE QString grantAccessTitle() const;
    Q_INVOKABLE QString revokeAccessTitle() const;
    Q_INVOKABLE QString homeAccessGrantedStatus(const QString& path) const;
    Q_INVOKABLE QString homeAccessNotGrantedNote() const;
    Q_INVOKABLE QString selectHomeFolderTitle() const;
    Q_INVOKABLE QString selectHomeFolderMessage() const;
    Q_INVOKABLE QString firstRunSetupTitle() const;
    Q_INVOKABLE QString onboardingHeadline() const;
    Q_INVOKABLE QString onboardingSummary() const;
    Q_INVOKABLE QString onboardingFlowLine() const;
    Q_INVOKABLE QString onboardingLanguageTitle() const;
    Q_INVOKABLE QString onboardingLanguageBody() const;
    Q_INVOKABLE QString onboardingSafetyTitle() const;
    Q_INVOKABLE QString onboardingSafetyBody() const;
    Q_INVOKABLE QString scanFirstTitle() const;
    Q_INVOKABLE QString scanFirstNote() const;
    Q_INVOKABLE QString userSelectedAccessTitle() const;
    Q_INVOKABLE QString userSelectedAccessNote() const;
    Q_INVOKABLE QString startScanButtonTitle(bool hasHomeAccess) const;
    Q_INVOKABLE QString setUpLaterTitle() const;
    Q_INVOKABLE QString setUpLaterNote() const;
    Q_INVOKABLE QString languageTitle() const;
    Q_INVOKABLE QString settingsLanguageBody() const;

    // The candidate list.
    Q_INVOKABLE QString cleanupCandidatesTitle() const;
    Q_INVOKABLE QString moveSelectedToTrashTitle() const;
    Q_INVOKABLE QString selectAllTitle() const;
    Q_INVOKABLE QString clearSelectionTitle() const;
    Q_INVOKABLE QString someSelectedTitle() const;
    Q_INVOKABLE QString selectionStateDescription(bool isPartial, bool isAllSelected) const;
    Q_INVOKABLE QString selectedTitle() const;
    Q_INVOKABLE QString selectionStatus(bool isSelected) const;
    Q_INVOKABLE QString candidateFilterPrompt() const;
    Q_INVOKABLE QString filtersAndGroupingTitle() const;
    Q_INVOKABLE QString categoryFilterTitle() const;
    Q_INVOKABLE QString safetyFilterTitle() const;
    Q_INVOKABLE QString groupingTitle() const;
    Q_INVOKABLE QString allCategoriesTitle() const;
    Q_INVOKABLE QString allSafetyLevelsTitle() const;
    Q_INVOKABLE QString visibleItemSummary(qint64 visible, qint64 total) const;
    Q_INVOKABLE QString selectVisibleTitle() const;
    Q_INVOKABLE QString clearVisibleTitle() const;
    Q_INVOKABLE QString visibleSelectionStateDescription(bool isPartial, bool isAllSelected) const;
    Q_INVOKABLE QString resetFiltersTitle() const;
    Q_INVOKABLE QString noMatchingCandidatesTitle() const;
    Q_INVOKABLE QString noMatchingCandidatesNote() const;
    Q_INVOKABLE QString selectionSummary(qint64 count, const QString& sizeText, qint64 hiddenCount = 0) const;
    /// Empty when nothing is hidden.
    Q_INVOKABLE QString hiddenSelectionNote(qint64 count) const;
    Q_INVOKABLE QString deselectHiddenTitle() const;
    Q_INVOKABLE QString dotJoined(const QString& first, const QString& second) const;
    Q_INVOKABLE QString noCleanupCandidatesTitle() const;
    Q_INVOKABLE QString noCleanupCandidatesNote() const;
    Q_INVOKABLE QString adjustScopeTitle() const;
    Q_INVOKABLE QString currentCandidatesSummary(const QString& sizeText, qint64 count) const;
    Q_INVOKABLE QString flameGraphSegmentAccessibilityValue(const QString& sizeText, qint64 percent) const;

    // The cleanup review: section headers, the preview, the confirmation and the safety checks.
    Q_INVOKABLE QString selectAllInSection(const QString& title, bool isSelected) const;
    Q_INVOKABLE QString sectionSelectionStateTitle(bool isPartial, bool isAllSelected) const;
    Q_INVOKABLE QString moreSkippedItems(qint64 count) const;
    Q_INVOKABLE QString permissionGuidance(qint64 permissionSkippedCount, bool hasCustomFolders) const;
    Q_INVOKABLE QString accessGuidanceTitle(qint64 permissionSkippedCount, bool hasCustomFolders) const;
    Q_INVOKABLE QString accessGuidanceBody(qint64 permissionSkippedCount, bool hasCustomFolders) const;
    Q_INVOKABLE QString cleanupItemCount(qint64 count) const;
    Q_INVOKABLE QString trashPlanNote(qint64 count, const QString& sizeText) const;
    Q_INVOKABLE QString reviewSummaryLine(qint64 count, const QString& sizeText) const;
    Q_INVOKABLE QString categorySummaryLine(const QString& title, qint64 count,
                                            const QString& sizeText) const;
    Q_INVOKABLE QString remainingCategoriesLine(qint64 categoryCount, qint64 itemCount,
                                                const QString& sizeText) const;
    QString confidenceLevelTitle(CleanupSafety safety) const;
    Q_INVOKABLE QString confidenceSummary(qint64 safe, qint64 review, qint64 manual) const;
    Q_INVOKABLE QString previewSentence(const QString& summary) const;
    Q_INVOKABLE QString moveToTrashConfirmationMessage(qint64 count, qint64 safe, qint64 caution,
                                                       qint64 manual, const QString& sizeText,
                                                       qint64 hiddenCount) const;
    Q_INVOKABLE QString protectedPathsCheckText(qint64 count) const;
    Q_INVOKABLE QString symlinkCheckText(qint64 count) const;
    Q_INVOKABLE QString reviewCheckText(qint64 count) const;
    // End of the cleanup review.

    // The ignore list.
    Q_INVOKABLE QString snoozeMenuTitle() const;
    Q_INVOKABLE QString hiddenItemCount(qint64 count) const;
    Q_INVOKABLE QString ignoreListTitle() const;
    Q_INVOKABLE QString ignoreListExplanation() const;
    Q_INVOKABLE QString ignoreListEmptyText() const;
    Q_INVOKABLE QString showAgainTitle() const;
    Q_INVOKABLE QString clearIgnoreListTitle() const;

    // Showing an item in the file manager.
    Q_INVOKABLE QString showInFinderTitle() const;
    Q_INVOKABLE QString revealFallbackTitle() const;
    Q_INVOKABLE QString revealFallbackNote(const QString& path) const;
    /// The item is there, but no file manager could select it.
    QString revealSelectionFallbackNote(const QString& path) const;
    Q_INVOKABLE QString revealFailureTitle() const;
    Q_INVOKABLE QString revealFailureNote(const QString& path) const;
    Q_INVOKABLE QString okTitle() const;

    // Skipped items and access guidance.
    Q_INVOKABLE QString accessSkippedCount(qint64 count) const;
    Q_INVOKABLE QString skippedAccessAdvice() const;
    Q_INVOKABLE QString reviewSkippedItemsTitle() const;
    Q_INVOKABLE QString scanAgainTitle() const;
    Q_INVOKABLE QString skippedTitle() const;
    Q_INVOKABLE QString itemCount(qint64 count) const;
    Q_INVOKABLE QString notSelectedNote(qint64 count) const;
    /// How many items were left out, and each reason that left one out, with how many it left out.
    QString skippedReasonsSentence(const std::vector<SkippedItem>& items) const;
    /// A reason that is not one of the fixed ones is shown as it is.
    QString skipReasonText(std::string_view reason) const;
    Q_INVOKABLE QString stepProgress(qint64 step, qint64 total) const;
    Q_INVOKABLE QString samplePathsTitle(qint64 count) const;
    Q_INVOKABLE QString examplePaths(const QStringList& paths) const;
    Q_INVOKABLE QString copyPathsTitle() const;
    /// One path a line, as they are in every language: they are for pasting elsewhere.
    Q_INVOKABLE QString copyablePathList(const QStringList& paths) const;
    Q_INVOKABLE QString permissionStepsTitle() const;
    Q_INVOKABLE QString permissionStepsIntro() const;
    Q_INVOKABLE QString openPrivacySettingsTitle() const;

    // Categories and safety levels.
    QString categoryTitle(CleanupCategory category) const;
    QString categoryExplanation(CleanupCategory category) const;
    QString categoryRationale(CleanupCategory category) const;
    QString categoryNextStep(CleanupCategory category) const;
    QString safetyTitle(CleanupSafety safety) const;
    Q_INVOKABLE QString safetyModelTitle() const;
    Q_INVOKABLE QString safetyModelTrashNote() const;
    Q_INVOKABLE QString safetyModelScopeNote() const;
    Q_INVOKABLE QString safetyModelSkipNote() const;

    // One candidate's details.
    QString reviewBasis(const QString& safety, const QString& category, const QString& location,
                        const QString& size, const std::optional<QString>& appContext,
                        const std::optional<QString>& developerGuidance) const;
    /// None when neither is there.
    std::optional<QString> reviewContextNote(bool hasAppContext, bool hasDeveloperGuidance) const;
    Q_INVOKABLE QString proofCardTitle() const;
    QString proofCardSummary(CleanupProofRecommendationState state) const;
    QString proofCheckLine(const CleanupProofCheck& check) const;
    Q_INVOKABLE QString proofCardRevalidationNote() const;
    QString candidateAccessibilityLabel(const QString& name, const QString& safety, const QString& location,
                                        const QString& category, const QString& size, const QString& reason,
                                        const QString& action,
                                        const std::optional<QString>& appContext = std::nullopt,
                                        const std::optional<QString>& developerGuidance = std::nullopt) const;
    std::optional<QString> appCacheContextDetail(const std::optional<AppCacheContext>& context) const;

    // Confirmations.
    Q_INVOKABLE QString trashConfirmationTitle() const;
    Q_INVOKABLE QString trashConfirmationMessage(qint64 count, const QString& sizeText) const;
    Q_INVOKABLE QString permanentDeleteConfirmationTitle() const;
    Q_INVOKABLE QString permanentDeleteConfirmationMessage(qint64 count, const QString& sizeText) const;
    Q_INVOKABLE QString cancelTitle() const;

    // A cleanup's outcome.
    Q_INVOKABLE QString movingToTrashText() const;
    Q_INVOKABLE QString trashMoveCompleteTitle() const;
    Q_INVOKABLE QString trashMovePreviewCount(qint64 count) const;
    Q_INVOKABLE QString trashMoveCompletionMessage(qint64 count, const QString& sizeText) const;
    Q_INVOKABLE QString noPermanentDeletionNote() const;
    Q_INVOKABLE QString viewRestoreHistoryTitle() const;
    Q_INVOKABLE QString doneTitle() const;
    Q_INVOKABLE QString movedToTrashTitle() const;
    Q_INVOKABLE QString spaceReclaimedTitle() const;
    Q_INVOKABLE QString spaceReclaimedNote() const;
    QString lastCleanupTitle(const std::optional<CleanupStorageImpactReport>& report) const;
    QString cleanupResultSummary(qint64 processed, qint64 failed,
                                 const std::optional<CleanupStorageImpactReport>& report) const;
    QString cleanupResultSummary(const CleanupStorageImpactReport& report) const;
    Q_INVOKABLE QString cleanupPartialFailureMessage() const;
    Q_INVOKABLE QString cleanupCancelledMessage() const;
    Q_INVOKABLE QString cleanupIneligibleSelectionMessage() const;

    // The before and after report.
    Q_INVOKABLE QString beforeAfterReportTitle() const;
    QString expectedAmountLabel(const CleanupStorageImpactReport& report) const;
    QString outcomeLabel(const CleanupStorageImpactReport& report) const;
    QString pendingAmountLabel(const CleanupStorageImpactReport& report) const;
    Q_INVOKABLE QString unavailableValueText() const;
    QString beforeAfterNarrative(const CleanupStorageImpactReport& report, const QString& percentText) const;
    QString beforeAfterAccessibilityLabel(const CleanupStorageImpactReport& report,
                                          const QString& expectedText, const QString& outcomeText,
                                          const QString& pendingText, const QString& percentText) const;

    // Restoring.
    Q_INVOKABLE QString lastRestoreTitle() const;
    Q_INVOKABLE QString restoreResultSummary(qint64 restored, qint64 failed) const;
    Q_INVOKABLE QString restoringFromTrashText() const;
    Q_INVOKABLE QString restoreCompleteAnnouncement() const;
    Q_INVOKABLE QString restoreCenterTitle() const;
    Q_INVOKABLE QString restoreCenterExplanation() const;
    Q_INVOKABLE QString restoreCenterSummary(qint64 recordedMoves, qint64 eligible, qint64 recentlyCleaned,
                                             const QString& recordedSizeText,
                                             const QString& eligibleSizeText) const;
    Q_INVOKABLE QString restoreButtonTitle(qint64 count) const;
    Q_INVOKABLE QString restoreSelectionSummary(qint64 selected, qint64 eligible) const;
    Q_INVOKABLE QString restoreDetailsRecordedStatus() const;
    Q_INVOKABLE QString restoreDetailsMissingStatus() const;
    Q_INVOKABLE QString historyRecordStatus() const;
    Q_INVOKABLE QString historyEntryNote(const QString& sourceTitle, const QString& dateText) const;
    Q_INVOKABLE QString revealOriginalTitle() const;
    Q_INVOKABLE QString revealTrashTitle() const;
    Q_INVOKABLE QString trashLocationTitle() const;
    Q_INVOKABLE QString trashLocationUnavailableText() const;
    QString trashLocationLine(const QString& status, const std::optional<QString>& trashPath) const;
    Q_INVOKABLE QString restorePartialFailureMessage() const;
    Q_INVOKABLE QString restoreCancelledMessage() const;

    // The cleanup history.
    Q_INVOKABLE QString cleanupHistoryTitle() const;
    Q_INVOKABLE QString cleanupHistoryEmptyText() const;
    Q_INVOKABLE QString cleanupHistoryLoadingText() const;
    Q_INVOKABLE QString showAllHistoryTitle() const;
    Q_INVOKABLE QString showRecentHistoryTitle() const;
    QString auditOperationTitle(CleanupAuditOperation operation) const;
    QString auditSourceTitle(CleanupAuditSource source) const;
    QString auditEntrySummary(const CleanupAuditEntry& entry, const QString& sizeText) const;
    QString auditEntryAccessibilityLabel(const CleanupAuditEntry& entry, const QString& sizeText,
                                         const QString& dateText) const;
    /// Beside an entry that is listed although its save failed.
    QString unsavedAuditEntryNote() const;
    /// `waiting` entries are listed that wait to be saved, and are in no chain yet.
    QString auditIntegrityStatus(const CleanupAuditChainReport& report, qint64 waiting = 0) const;
    /// Earlier logs that could not be read lie at `paths`, beside the log.
    QString keptAsideAuditLogStatus(const QStringList& paths) const;
    /// For a log that could not be read, in place of the chain's state: no entry of it was checked.
    QString unreadableAuditLogStatus(bool isKeptAside) const;
    /// Year, abbreviated month, day, hour and minute, in the language's order and clock.
    QString historyDateText(Date date) const;
    QString activityRowAccessibilityLabel(const CleanupAuditEntry& entry, const QString& sizeText,
                                          const QString& dateText) const;
    /// What the system reclaims of the free space by itself: never said where nothing is purgeable.
    QString purgeableSpaceNote(const QString& sizeText) const;

    // Which duplicate to keep.
    QString keeperReasonLabel(DuplicateKeeperRecommendationReason reason) const;
    QString keeperRecommendation(const DuplicateKeeperRecommendation& recommendation) const;

    // The first run, the access card, the home-folder gate and the access warning strip.
    Q_INVOKABLE QString scanFirstDirectNote() const;
    Q_INVOKABLE QString fullDiskAccessFootnote() const;
    Q_INVOKABLE QString fullDiskAccessGuidanceTitle() const;
    Q_INVOKABLE QString fullDiskAccessGuidanceBody() const;
    Q_INVOKABLE QString openFullDiskAccessTitle() const;
    Q_INVOKABLE QString homeFolderGateTitle() const;
    Q_INVOKABLE QString homeFolderGateBody() const;
    Q_INVOKABLE QString skippedForAccessNotice(qint64 count) const;

    // The cleanup success view and a restore that went wrong in it.
    Q_INVOKABLE QString undoTitle() const;
    Q_INVOKABLE QString openTrashTitle() const;
    Q_INVOKABLE QString restorableItemsSummary(qint64 restorable, qint64 total) const;
    Q_INVOKABLE QString restoreFailedTitle() const;
    Q_INVOKABLE QString restoreFailureReasonLabel() const;

    // The iOS guide and the list of the app's own caches.
    Q_INVOKABLE QString iOSAllowedTitle() const;
    Q_INVOKABLE QString iOSLimitsTitle() const;
    Q_INVOKABLE QString iOSGuideTitle() const;
    Q_INVOKABLE QString iOSAllowedNote() const;
    Q_INVOKABLE QString iOSSettingsGuidanceNote() const;
    Q_INVOKABLE QString iOSSandboxLimitNote() const;
    Q_INVOKABLE QString recommendedActionsTitle() const;
    Q_INVOKABLE QString iPhoneStorageSettingsSteps() const;
    Q_INVOKABLE QString iOSGuideLimitNote() const;
    Q_INVOKABLE QString appSandboxTitle() const;
    Q_INVOKABLE QString foundTitle() const;
    Q_INVOKABLE QString scanAppCacheTitle() const;
    Q_INVOKABLE QString deleteSelectedAppCacheTitle() const;
    Q_INVOKABLE QString appCacheSelectionNote() const;
    Q_INVOKABLE QString appCacheEmptyNote() const;
    Q_INVOKABLE QString appCacheScanningNote() const;
    Q_INVOKABLE QString appCacheNoCandidatesNote() const;
    Q_INVOKABLE QString appCacheRowAccessibilityLabel(const QString& name, const QString& location,
                                                      const QString& sizeText) const;
    Q_INVOKABLE QString selectionToggleHint(bool isSelected) const;
    Q_INVOKABLE QString selectionLockedHint() const;

private:
    static QString valueText(const QString& value) { return value; }
    static QString valueText(std::integral auto count) { return QString::number(count); }
    QString textWithValues(const QString& korean, const QString& english, const QStringList& values) const;

    /// For the engine's texts, which stay English in the other six languages.
    QString untranslatedText(const QString& korean, std::string_view english) const;
    /// For the English text of a sentence. Korean has no such noun: it puts a counter after the number.
    QString countedNoun(qint64 count, const QString& singular, const QString& plural) const;

    AppLanguage language_;
};

} // namespace korvane

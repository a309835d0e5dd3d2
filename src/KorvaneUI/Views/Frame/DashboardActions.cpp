// The actions that pages of several areas share: scans and access, the move to the Trash and back, the
// file manager, added folders and exports.
#include "CleanerCore/Export/CleanupAuditExporter.h"
#include "CleanerCore/Export/CleanupScanExport.h"
#include "CleanerCore/Export/MacInsightExport.h"
#include "CleanerCore/Export/ScanExportFrame.h"
#include "Desktop/UserDefaults.h"
#include "Host/FileError.h"
#include "Host/Text.h"
#include "KorvaneUI/Copy/KorvaneCopy.h"
#include "KorvaneUI/Design/ShownName.h"
#include "KorvaneUI/State/Access/MacFullDiskAccessProbe.h"
#include "KorvaneUI/State/Cleaner/CleanerViewModel.h"
#include "KorvaneUI/State/Cleaner/CleanupReviewFacts.h"
#include "KorvaneUI/State/Dashboard/MacDashboardCoordinator.h"
#include "KorvaneUI/State/Insights/MacInsightsViewModel.h"
#include "KorvaneUI/State/Operations/CleanupAuditRecorder.h"
#include "KorvaneUI/State/Stores/CleanupIgnoreStore.h"
#include "KorvaneUI/State/Stores/CustomScanFolderStore.h"
#include "KorvaneUI/State/Stores/HomeAccessBookmarkStore.h"
#include "KorvaneUI/Views/Frame/DashboardPresenter.h"

#include <QCoreApplication>
#include <QPointer>
#include <QThreadPool>

#include <memory>

#include <sys/stat.h>

namespace korvane {
namespace {

constexpr std::size_t maximumRevealedTrashItems = 50;

bool itemExists(const FileURL& url) {
    struct stat status {};
    return ::lstat(url.path().c_str(), &status) == 0;
}

bool folderExists(const FileURL& url) {
    struct stat status {};
    return ::stat(url.path().c_str(), &status) == 0 && S_ISDIR(status.st_mode);
}

// The window's colours for a panel of the desktop's own controls.
QPalette panelPalette(const Palette& colors) {
    QPalette palette;
    palette.setColor(QPalette::Window, colors.background);
    palette.setColor(QPalette::WindowText, colors.ink);
    palette.setColor(QPalette::Base, colors.elevated1);
    palette.setColor(QPalette::AlternateBase, colors.elevated2);
    palette.setColor(QPalette::Text, colors.ink);
    palette.setColor(QPalette::PlaceholderText, colors.ink4);
    palette.setColor(QPalette::Button, colors.elevated1);
    palette.setColor(QPalette::ButtonText, colors.ink);
    palette.setColor(QPalette::Highlight, colors.accent);
    palette.setColor(QPalette::HighlightedText, colors.accentForeground);
    palette.setColor(QPalette::Mid, colors.line);
    palette.setColor(QPalette::Dark, colors.lineStrong);
    palette.setColor(QPalette::Light, colors.elevated1);
    palette.setColor(QPalette::ToolTipBase, colors.elevated1);
    palette.setColor(QPalette::ToolTipText, colors.ink);
    for (const auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        palette.setColor(QPalette::Disabled, role, colors.ink4);
    return palette;
}

} // namespace

template <class Result>
void DashboardPresenter::runInBackground(std::function<Result()> work, std::function<void(Result)> done) {
    QPointer<DashboardPresenter> self(this);
    QThreadPool::globalInstance()->start([self, work = std::move(work), done = std::move(done)] {
        auto result = std::make_shared<Result>(work());
        QMetaObject::invokeMethod(
            QCoreApplication::instance(),
            [self, done, result] {
                if (self)
                    done(std::move(*result));
            },
            Qt::QueuedConnection);
    });
}

FileURL DashboardPresenter::realHome() const {
    return dependencies_.fileManager->layout().home;
}

QString DashboardPresenter::abbreviatedPath(const FileURL& url) const {
    return korvane::abbreviatedPath(url, realHome());
}

// Scans and access

std::optional<ResolvedHomeAccessBookmark> DashboardPresenter::resolveHomeAccess(bool& stop) {
    std::optional<ResolvedHomeAccessBookmark> resolvedBookmark;
    if (hasHomeAccessBookmark())
        resolvedBookmark = dependencies_.homeAccessBookmarkStore->resolveBookmark();
    stop = !resolvedBookmark && !isDirectDistribution();
    if (stop) {
        dependencies_.cleanerViewModel->resetScanState();
        insights().updateHomeAccess();
    }
    return resolvedBookmark;
}

void DashboardPresenter::startCleanupScan() {
    refreshDiskCapacity();
    bool stop = false;
    auto bookmark = resolveHomeAccess(stop);
    if (stop)
        return;
    ScanRequest request{.scanMode = scanMode_,
                        .homeDirectory = bookmark ? bookmark->effectiveHomeDirectory : realHome(),
                        .customFolders = dependencies_.customFolderStore->folders(),
                        .homeAccessBookmark = std::move(bookmark),
                        .directModeAvailable = isDirectDistribution()};
    dependencies_.cleanerViewModel->startScan(request);
}

void DashboardPresenter::cancelCleanerOperation() {
    dependencies_.cleanerViewModel->cancelScan();
}

void DashboardPresenter::startInsightsScan() {
    bool stop = false;
    auto bookmark = resolveHomeAccess(stop);
    if (!stop)
        insights().startScan(bookmark);
}

void DashboardPresenter::cancelInsightScan() {
    insights().cancelScan();
}

void DashboardPresenter::refreshFullDiskAccessStatus() {
    // A slow or network home can take long to list, and the window must not wait for it.
    const int probe = ++accessProbes_;
    std::shared_ptr<const FileManager> fileManager = dependencies_.fileManager;
    runInBackground<MacFullDiskAccessStatus>(
        [distribution = distribution_, fileManager] {
            return MacFullDiskAccessProbe::currentStatus(distribution, *fileManager);
        },
        [this, probe](MacFullDiskAccessStatus status) {
            // A later probe may have answered first.
            if (probe < answeredAccessProbe_)
                return;
            answeredAccessProbe_ = probe;
            if (status == fullDiskAccessStatus_ && hasAccessProbeAnswer_)
                return;
            hasAccessProbeAnswer_ = true;
            fullDiskAccessStatus_ = status;
            emit fullDiskAccessStatusChanged();
            updateRoute();
        });
}

void DashboardPresenter::tellOfUnreadableSavedData() {
    CleanupAuditRecorder* audit = dependencies_.auditRecorder.get();
    // The history loads in the background, and the alert waits for it, so that one alert names all.
    if (audit && !audit->isAuditLogLoaded()) {
        if (!waitingForHistory_)
            waitingForHistory_ = connect(audit, &CleanupAuditRecorder::changed, this, [this, audit] {
                if (!audit->isAuditLogLoaded())
                    return;
                disconnect(std::exchange(waitingForHistory_, {}));
                tellOfUnreadableSavedData();
            });
        return;
    }
    QStringList messages;
    QStringList spoken;
    for (const SettingsStore* store : std::initializer_list<const SettingsStore*>{
             dependencies_.ignoreStore.get(), dependencies_.customFolderStore.get(),
             dependencies_.homeAccessBookmarkStore.get()}) {
        if (const auto message = store ? store->lastErrorMessage() : std::nullopt)
            messages.append(*message);
    }
    spoken = messages;
    // Told once: the history page and the home say it for as long as it lasts.
    if (const auto& unusable = audit ? audit->unusableAuditLog() : std::nullopt;
        unusable && !hasToldOfUnreadableHistory_) {
        hasToldOfUnreadableHistory_ = true;
        messages.append(copy().unreadableAuditLogStatus(unusable->isKeptAside));
        spoken.append(messages.back());
    }
    if (messages.isEmpty())
        return;
    const QString title = copy().text("저장된 데이터를 읽지 못함", "Saved Data Could Not Be Read");
    // What the launch already told, such as a journal that it could not read, stays in the alert.
    if (finderRevealAlert_ && finderRevealAlert_->title != title) {
        messages.prepend(finderRevealAlert_->message);
        spoken.prepend(finderRevealAlert_->spokenMessage);
    }
    setAlert(title, messages.join(u'\n'), spoken.join(u'\n'));
}

void DashboardPresenter::completeOnboarding() {
    const auto finish = [this] {
        if (!onboardingCompleted_) {
            // Even when the flag cannot be saved, this launch goes on: the user is not held on the first
            // screen.
            store("korvane.macOnboardingCompleted.v1", "true");
            onboardingCompleted_ = true;
            emit onboardingCompletedChanged();
        }
        select(MacDashboardSection::cleanup);
    };
    if (hasHomeAccessBookmark()) {
        finish();
        startCleanupScan();
        if (!insights().isBusy())
            startInsightsScan();
        updateRoute();
        return;
    }
    if (isDirectDistribution()) {
        if (!accessPolicy().canStartScan())
            return;
        finish();
        startCleanupScan();
        updateRoute();
        return;
    }
    if (chooseHomeFolder()) {
        finish();
        updateRoute();
    }
}

void DashboardPresenter::postponeOnboarding() {
    if (onboardingCompleted_)
        return;
    store("korvane.macOnboardingCompleted.v1", "true");
    onboardingCompleted_ = true;
    emit onboardingCompletedChanged();
    updateRoute();
}

bool DashboardPresenter::chooseHomeFolder() {
    if (!desktop_.chooseFolders)
        return false;
    const KorvaneCopy copy = this->copy();
    const auto chosen = desktop_.chooseFolders(
        {.prompt = copy.text("홈 폴더 선택", "Select Home Folder"),
         .message = copy.text(
             "Korvane이 사용자의 캐시와 로그를 확인할 수 있도록 홈 폴더 또는 Library 폴더를 선택하세요.",
             "Select your home folder (or ~/Library) so Korvane can scan user caches and logs."),
         .startFolder = realHome(),
         .severalFolders = false,
         .palette = panelPalette(theme_.palette())});
    if (chosen.empty() || !dependencies_.homeAccessBookmarkStore->grantAccess(chosen.front()))
        return false;
    startCleanupScan();
    if (!insights().isBusy())
        startInsightsScan();
    return true;
}

void DashboardPresenter::revokeHomeAccess() {
    // Revoking resets the scan state, which would cut a cleanup or restore short.
    if (isCleaningOrRestoring())
        return;
    dependencies_.homeAccessBookmarkStore->clearBookmark();
    dependencies_.cleanerViewModel->resetScanState();
    insights().updateHomeAccess();
    refreshDiskCapacity();
}

void DashboardPresenter::refreshDiskCapacity() {
    std::shared_ptr<const FileManager> fileManager = dependencies_.fileManager;
    runInBackground<DiskCapacitySnapshot>(
        [fileManager] { return DiskCapacitySnapshot::current(*fileManager); },
        [this](DiskCapacitySnapshot snapshot) {
            diskSnapshot_ = std::move(snapshot);
            emit diskSnapshotChanged();
        });
}

void DashboardPresenter::openFullDiskAccessSettings() {
    refreshFullDiskAccessStatus();
    // This desktop has no such setting: what matters is whether the home can be listed, so the file manager
    // shows it.
    openFolderOrSayWhy(realHome());
}

void DashboardPresenter::openFolderOrSayWhy(const FileURL& folder) {
    QPointer<DashboardPresenter> self(this);
    const auto sayWhy = [self, folder] {
        if (!self)
            return;
        const KorvaneCopy copy = self->copy();
        const QString shownPath = self->abbreviatedPath(folder);
        self->setAlert(copy.revealFailureTitle(), copy.revealFailureNote(isolatedName(shownPath)),
                       copy.revealFailureNote(shownPath));
    };
    if (!desktop_.openFolder || !desktop_.openFolder(folder, sayWhy))
        sayWhy();
}

// The user asked for the export, not for a file manager: where none shows it, the notice says that it was
// saved, and where.
void DashboardPresenter::revealExport(const FileURL& file) {
    QPointer<DashboardPresenter> self(this);
    const auto saySaved = [self, file] {
        if (!self)
            return;
        const KorvaneCopy copy = self->copy();
        const QString shownPath = self->abbreviatedPath(file);
        self->setNotice(copy.exportSavedTitle(), copy.exportSavedNote(isolatedName(shownPath)),
                        copy.exportSavedNote(shownPath));
    };
    // Without a file manager that selects it, its folder.
    const auto openFolder = [self, file, saySaved] {
        if (self && !(self->desktop_.openFolder && self->desktop_.openFolder(file.parent(), saySaved)))
            saySaved();
    };
    if (desktop_.selectItems)
        desktop_.selectItems({file}, openFolder);
    else
        openFolder();
}

void DashboardPresenter::copyPathsToPasteboard(const QStringList& paths) {
    const QString text = copy().copyablePathList(paths);
    if (!text.isEmpty() && desktop_.copyText)
        desktop_.copyText(text);
}

void DashboardPresenter::openActivityMonitor() {
    if (desktop_.openSystemMonitor)
        desktop_.openSystemMonitor();
}

// Moving to the Trash and back

void DashboardPresenter::beginMoveSelectedToTrash() {
    CleanerViewModel& viewModel = *dependencies_.cleanerViewModel;
    if (selectedSection() != MacDashboardSection::cleanup) {
        select(MacDashboardSection::cleanup);
        pendingCleanSelection_.reset();
        pendingCleanPreview_.reset();
        emit cleanConfirmationChanged();
        return;
    }
    // Nothing to ask about: the move button is off then, and a shortcut must not open an empty question.
    if (!canMoveSelectedToTrash())
        return;
    const CandidateIDs visible = viewModel.list().visibleCandidateIDs(language_);
    pendingCleanSelection_ = viewModel.selection().selectionSnapshot(visible);
    pendingCleanPreview_ = viewModel.selection().makeSelectionPreview(&*pendingCleanSelection_);
    isShowingCleanConfirmation_ = true;
    emit cleanConfirmationChanged();
}

bool DashboardPresenter::canMoveSelectedToTrash() const {
    CleanerViewModel& viewModel = *dependencies_.cleanerViewModel;
    return selectedSection() == MacDashboardSection::cleanup && !viewModel.isBusy() &&
           viewModel.selection().hasSelection();
}

void DashboardPresenter::confirmMoveSelectedToTrash() {
    isShowingCleanConfirmation_ = false;
    if (pendingCleanSelection_) {
        const SelectionSnapshot selection = std::move(*pendingCleanSelection_);
        pendingCleanSelection_.reset();
        pendingCleanPreview_.reset();
        const KorvaneCopy copy = this->copy();
        dependencies_.cleanerViewModel->cleanSelectedCandidates(
            CleaningMode::moveToTrash, &selection,
            {.partialFailure = copy.cleanupPartialFailureMessage(),
             .cancellation = copy.cleanupCancelledMessage()});
    }
    pendingCleanSelection_.reset();
    pendingCleanPreview_.reset();
    emit cleanConfirmationChanged();
}

void DashboardPresenter::cancelMoveSelectedToTrash() {
    isShowingCleanConfirmation_ = false;
    pendingCleanSelection_.reset();
    pendingCleanPreview_.reset();
    emit cleanConfirmationChanged();
}

QString DashboardPresenter::moveToTrashConfirmationMessageText() const {
    CleanerViewModel& viewModel = *dependencies_.cleanerViewModel;
    CleanupSelectionPreview preview;
    if (pendingCleanPreview_)
        preview = *pendingCleanPreview_;
    else if (pendingCleanSelection_)
        preview = viewModel.selection().makeSelectionPreview();
    const std::int64_t hidden = pendingCleanSelection_ ? pendingCleanSelection_->hiddenSelectedCount : 0;
    const auto& breakdown = preview.safetyBreakdown;
    return copy().moveToTrashConfirmationMessage(preview.count, breakdown.safeCount, breakdown.cautionCount,
                                                 breakdown.manualReviewCount,
                                                 copy().byteSizeText(preview.bytes), hidden);
}

void DashboardPresenter::restoreLastCleanResult() {
    const auto& result = dependencies_.cleanerViewModel->lastCleanResult();
    if (!result)
        return;
    CandidateIDs ids;
    for (const CleanedItem& item : result->cleanedItems)
        if (item.isRestoreAuthorized())
            ids.insert(item.candidate.id);
    if (!ids.empty())
        handleRestoreOutcome(ids);
}

void DashboardPresenter::handleRestoreOutcome(const CandidateIDs& ids) {
    if (ids.empty())
        return;
    const KorvaneCopy copy = this->copy();
    dependencies_.cleanerViewModel->restoreCleanedItems(
        ids, {.partialFailure = copy.restorePartialFailureMessage(),
              .cancellation = copy.restoreCancelledMessage()});
}

void DashboardPresenter::revealLastCleanedItemsInTrash() {
    const auto& result = dependencies_.cleanerViewModel->lastCleanResult();
    if (!result || !desktop_.selectItems)
        return;
    std::vector<FileURL> locations;
    for (const CleanedItem& item : result->cleanedItems)
        if (item.destinationURL && locations.size() < maximumRevealedTrashItems)
            locations.push_back(*item.destinationURL);
    if (locations.empty())
        return;
    QPointer<DashboardPresenter> self(this);
    const FileURL folder = locations.front().parent();
    desktop_.selectItems(locations, [self, folder] {
        if (self)
            self->openFolderOrSayWhy(folder);
    });
}

void DashboardPresenter::revealInFinder(const FileURL& path) {
    const bool hadMessages = finderRevealAlert_ || finderRevealNotice_;
    finderRevealAlert_.reset();
    finderRevealNotice_.reset();
    if (hadMessages) {
        emit alertChanged();
        emit revealNoticeChanged();
    }
    const QString shownPath = abbreviatedPath(path);
    const FileURL parent = path.parent();
    const auto openParent = [this, parent, shownPath](bool itemGone) {
        const KorvaneCopy copy = this->copy();
        QPointer<DashboardPresenter> self(this);
        auto notice = std::make_shared<std::uint64_t>(0);
        // Nothing could open the folder after all: the notice that said it was opened gives way to the alert.
        const auto failed = [self, notice, shownPath] {
            if (!self)
                return;
            if (self->finderRevealNotice_ && self->finderRevealNotice_->id == *notice) {
                self->finderRevealNotice_.reset();
                emit self->revealNoticeChanged();
            }
            const KorvaneCopy copy = self->copy();
            self->setAlert(copy.revealFailureTitle(), copy.revealFailureNote(isolatedName(shownPath)),
                           copy.revealFailureNote(shownPath));
        };
        if (folderExists(parent) && desktop_.openFolder && desktop_.openFolder(parent, failed)) {
            const auto note = [&](const QString& path) {
                return itemGone ? copy.revealFallbackNote(path) : copy.revealSelectionFallbackNote(path);
            };
            setNotice(copy.text("상위 폴더를 열었습니다", "Opened Parent Folder"),
                      note(isolatedName(shownPath)), note(shownPath));
            *notice = finderRevealNotice_->id;
        } else {
            setAlert(copy.revealFailureTitle(), copy.revealFailureNote(isolatedName(shownPath)),
                     copy.revealFailureNote(shownPath));
        }
    };
    if (itemExists(path) && desktop_.selectItems) {
        QPointer<DashboardPresenter> self(this);
        // Without a file manager that selects items, the folder that holds it is the next best thing.
        desktop_.selectItems({path}, [self, openParent] {
            if (self)
                openParent(false);
        });
        return;
    }
    openParent(true);
}

// Folders and exports

void DashboardPresenter::addCustomScanFolders() {
    if (!desktop_.chooseFolders)
        return;
    const KorvaneCopy copy = this->copy();
    const auto folders = desktop_.chooseFolders(
        {.prompt = copy.text("폴더 추가", "Add Folder"),
         .message =
             copy.text("직접 선택한 폴더를 정리 스캔에 추가합니다. 접근 권한은 다음 실행에도 사용할 수 있게 "
                       "저장됩니다.",
                       "Add user-selected folders to the cleanup scan. Access is saved with security-scoped "
                       "bookmarks."),
         .startFolder = realHome(),
         .severalFolders = true,
         .palette = panelPalette(theme_.palette())});
    CustomScanFolderStore& store = *dependencies_.customFolderStore;
    bool storedAny = false;
    QStringList refusals;
    for (const FileURL& folder : folders) {
        if (store.addFolder(folder)) {
            storedAny = true;
        } else if (const auto message = store.lastErrorMessage()) {
            refusals.append(*message);
        }
    }
    // The store forgets a refusal at its next success, so the refusals are gathered here and shown together.
    if (!refusals.isEmpty()) {
        refusals.removeDuplicates();
        setAlert(copy.text("폴더를 추가하지 못했습니다", "Could Not Add Folder"), refusals.join(u'\n'));
    }
    if (storedAny)
        startCleanupScan();
}

namespace {

struct ExportChoice {
    ScanResultExportFormat format = ScanResultExportFormat::json;
    ReportExportPrivacyMode privacyMode = ReportExportPrivacyMode::full;
};

std::optional<ExportChoice> exportChoice(const QString& format, bool redacted) {
    const auto value = fromRawValue<ScanResultExportFormat>(format.toStdString());
    if (!value)
        return std::nullopt;
    return ExportChoice{*value, redacted ? ReportExportPrivacyMode::redacted : ReportExportPrivacyMode::full};
}

} // namespace

namespace {

// The save panel is titled by the button that opened it.
QString exportPanelTitle(const KorvaneCopy& copy, ScanResultExportFormat format,
                         ReportExportPrivacyMode privacyMode) {
    const bool json = format == ScanResultExportFormat::json;
    if (privacyMode == ReportExportPrivacyMode::redacted)
        return json ? copy.exportRedactedJSONTitle() : copy.exportRedactedCSVTitle();
    return json ? copy.exportJSONTitle() : copy.exportCSVTitle();
}

} // namespace

void DashboardPresenter::exportCleanupScanResult(const QString& format, bool redacted) {
    if (const auto choice = exportChoice(format, redacted))
        exportCleanupScanResult(choice->format, choice->privacyMode);
}

void DashboardPresenter::exportInsightReport(const QString& format, bool redacted) {
    if (const auto choice = exportChoice(format, redacted))
        exportInsightReport(choice->format, choice->privacyMode);
}

void DashboardPresenter::exportCleanupHistory(const QString& format, bool redacted) {
    if (const auto choice = exportChoice(format, redacted))
        exportCleanupHistory(choice->format, choice->privacyMode);
}

bool DashboardPresenter::canExportCleanupScan() const {
    const CleanerViewModel& viewModel = *dependencies_.cleanerViewModel;
    const auto phase = viewModel.phase();
    return (phase == CleanerViewModel::Phase::ready || phase == CleanerViewModel::Phase::finished) &&
           !viewModel.isBusy();
}

bool DashboardPresenter::canExportInsightReport() const {
    const auto phase = insights().phase();
    return (phase == MacInsightsViewModel::Phase::ready || phase == MacInsightsViewModel::Phase::finished) &&
           !insights().isBusy();
}

void DashboardPresenter::exportCleanupScanResult(ScanResultExportFormat format,
                                                 ReportExportPrivacyMode privacyMode) {
    if (!canExportCleanupScan())
        return;
    CleanerViewModel& viewModel = *dependencies_.cleanerViewModel;
    const KorvaneCopy copy = this->copy();
    const auto& selected = viewModel.selection().selectedIDs();
    writeExport(
        exportPanelTitle(copy, format, privacyMode), copy.scanExportSavePanelMessage(),
        ScanResultExporter::suggestedFileName(ScanResultExportSource::cleanup, viewModel.report().scannedAt,
                                              format, privacyMode),
        format,
        [report = viewModel.report(),
         selected = std::unordered_set<std::string>(selected.begin(), selected.end()), format, privacyMode,
         layout = dependencies_.fileManager->layout()](const FileURL& url) {
            ScanResultExporter::writeCleanupScanExport(report, selected, format, privacyMode, url,
                                                       Date::now(), layout);
        },
        [](const KorvaneCopy& copy, const QString& failure) {
            return copy.scanExportFailureMessage(failure);
        });
}

void DashboardPresenter::exportInsightReport(ScanResultExportFormat format,
                                             ReportExportPrivacyMode privacyMode) {
    if (!canExportInsightReport())
        return;
    const MacInsightsViewModel& viewModel = insights();
    writeExport(
        exportPanelTitle(copy(), format, privacyMode), copy().scanExportSavePanelMessage(),
        ScanResultExporter::suggestedFileName(ScanResultExportSource::macInsights,
                                              viewModel.report().scannedAt, format, privacyMode),
        format,
        [report = viewModel.report(), selected = viewModel.selectedIDs(), format, privacyMode,
         layout = dependencies_.fileManager->layout()](const FileURL& url) {
            ScanResultExporter::writeMacInsightsExport(report, selected, format, privacyMode, url,
                                                       Date::now(), layout);
        },
        [](const KorvaneCopy& copy, const QString& failure) {
            return copy.scanExportFailureMessage(failure);
        });
}

void DashboardPresenter::exportCleanupHistory(ScanResultExportFormat format,
                                              ReportExportPrivacyMode privacyMode) {
    auto entries = combinedAuditEntries(dependencies_.cleanerViewModel->audit().auditEntries(),
                                        insights().auditEntries());
    if (entries.empty())
        return;
    writeExport(
        exportPanelTitle(copy(), format, privacyMode), copy().historyExportSavePanelMessage(),
        CleanupAuditExporter::suggestedFileName(Date::now(), format, privacyMode), format,
        [entries = std::move(entries), format, privacyMode](const FileURL& url) {
            CleanupAuditExporter::writeExport(entries, format, privacyMode, Date::now(), url);
        },
        [](const KorvaneCopy& copy, const QString& failure) {
            return copy.historyExportFailureMessage(failure);
        });
}

void DashboardPresenter::writeExport(
    const QString& panelTitle, const QString& panelMessage, const std::string& suggestedName,
    ScanResultExportFormat format, std::function<void(const FileURL&)> write,
    std::function<QString(const KorvaneCopy&, const QString&)> failureMessage) {
    if (!desktop_.chooseSaveLocation)
        return;
    const auto url = desktop_.chooseSaveLocation({.prompt = panelTitle,
                                                  .message = panelMessage,
                                                  .startFolder = realHome(),
                                                  .suggestedName = QString::fromStdString(suggestedName),
                                                  .extension = QString::fromLatin1(rawValue(format)),
                                                  .palette = panelPalette(theme_.palette())});
    if (!url)
        return;
    // The snapshot is encoded and written on a worker: a long history must not hold up the window.
    auto job = [write = std::move(write), url = *url] {
        try {
            write(url);
            return std::optional<QString>();
        } catch (const std::exception& error) {
            return std::optional<QString>(QString::fromStdString(displayText(error.what())));
        }
    };
    ++runningExports_;
    runInBackground<std::optional<QString>>(
        std::move(job),
        [this, url = *url, failureMessage = std::move(failureMessage)](std::optional<QString> failure) {
            --runningExports_;
            if (failure) {
                const KorvaneCopy copy = this->copy();
                setAlert(copy.exportFailedTitle(), failureMessage(copy, *failure));
            } else {
                revealExport(url);
            }
            if (runningExports_ == 0)
                emit settled();
        });
}

} // namespace korvane

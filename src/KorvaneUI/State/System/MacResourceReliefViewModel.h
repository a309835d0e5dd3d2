#pragma once

#include "CleanerCore/Relief/ResourceReliefPolicy.h"
#include "KorvaneUI/State/Operations/ViewModelAsyncOperationCoordinator.h"

#include <QObject>
#include <QTimer>

#include <chrono>
#include <functional>
#include <set>

namespace korvane {

/// How resource relief reaches the desktop. All but the capability block, and run on workers.
struct MacResourceReliefWork {
    using Snapshots = std::function<std::vector<ResourceReliefProcessSnapshot>()>;
    using Capability = std::function<ResourceReliefCapability()>;
    using Revalidation =
        std::function<std::optional<ResourceReliefProcessSnapshot>(const ResourceReliefCandidate&)>;
    using QuitRequest = std::function<bool(const ResourceReliefProcessSnapshot&)>;

    Snapshots candidateProvider;
    Capability capabilityProvider;
    Revalidation revalidationProvider;
    QuitRequest quitRequester;
    /// Before the second refresh, so that what quit has gone from the list.
    std::chrono::milliseconds postQuitRefreshDelay{1000};

    static MacResourceReliefWork live();
};

/// The running applications that the user may ask to quit, by processor and by memory share, the ticks, and
/// what came of the last request. It never forces a quit: each application gets its normal request, one at
/// a time, after a fresh look shows that it is still the one the user chose.
class MacResourceReliefViewModel : public QObject {
    Q_OBJECT

public:
    MacResourceReliefViewModel(MacResourceReliefWork work, std::int32_t currentProcessIdentifier,
                               std::optional<std::string> currentBundleIdentifier, QObject* parent = nullptr);
    ~MacResourceReliefViewModel() override;

    const std::vector<ResourceReliefCandidate>& candidates() const { return candidates_; }
    const std::vector<ResourceReliefCandidate>& cpuSortedCandidates() const { return cpuSorted_; }
    const std::vector<ResourceReliefCandidate>& memorySortedCandidates() const { return memorySorted_; }
    const std::set<ResourceReliefCandidateID>& selectedIDs() const { return selectedIDs_; }
    const ResourceReliefCapability& capability() const { return capability_; }
    const std::vector<ResourceReliefActionResult>& lastResults() const { return lastResults_; }
    bool isRefreshing() const { return isRefreshing_; }
    bool isRequestingQuit() const { return isRequestingQuit_; }

    bool canRequestQuit() const;
    std::size_t selectedCount() const { return selectedIDs_.size(); }
    std::vector<ResourceReliefCandidate> actionableCandidates() const;

    /// Does nothing while a refresh runs.
    void refresh();
    void setSelected(bool selected, const ResourceReliefCandidate& candidate);
    void clearSelection();
    /// Asks each selected application in turn; `quitRequestFinished` brings the results. False when nothing
    /// was asked: a request runs already, or nothing selected is listed.
    bool requestQuitForSelection();

    /// Waits for nothing: true once no refresh and no request runs.
    bool isSettled() const { return refreshes_.isIdle() && requests_.isIdle(); }

signals:
    void candidatesChanged();
    void selectionChanged();
    void capabilityChanged();
    void lastResultsChanged();
    void refreshingChanged();
    void requestingQuitChanged();
    void quitRequestFinished(const std::vector<ResourceReliefActionResult>& results);

private:
    ResourceReliefPolicy policy() const;
    void updateCapability();
    void applyProcessSnapshots(const std::vector<ResourceReliefProcessSnapshot>& snapshots);
    void finishQuitRequest(const std::vector<ResourceReliefActionResult>& results,
                           const std::set<ResourceReliefCandidateID>& requested, bool anyDelivered);
    void schedulePostQuitRefresh();
    void setRequestingQuit(bool requesting);

    MacResourceReliefWork work_;
    const std::int32_t currentProcessIdentifier_;
    const std::optional<std::string> currentBundleIdentifier_;

    std::vector<ResourceReliefCandidate> candidates_;
    std::vector<ResourceReliefCandidate> cpuSorted_;
    std::vector<ResourceReliefCandidate> memorySorted_;
    std::set<ResourceReliefCandidateID> selectedIDs_;
    ResourceReliefCapability capability_;
    std::vector<ResourceReliefActionResult> lastResults_;
    bool isRefreshing_ = false;
    bool isRequestingQuit_ = false;

    ViewModelAsyncOperationCoordinator refreshes_;
    ViewModelAsyncOperationCoordinator requests_;
    QTimer postQuitDelay_;
    QTimer postQuitWait_;
};

} // namespace korvane

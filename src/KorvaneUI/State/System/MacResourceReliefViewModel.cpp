#include "KorvaneUI/State/System/MacResourceReliefViewModel.h"

#include "KorvaneUI/State/System/MacResourceReliefRuntime.h"

#include <QSignalBlocker>

#include <algorithm>

namespace korvane {
namespace {

// Those with a share first, the larger first; ties and those without go by the policy's name order.
std::vector<ResourceReliefCandidate> sortedByUsage(std::vector<ResourceReliefCandidate> candidates,
                                                   std::optional<double> ResourceReliefUsageMetrics::*share) {
    std::ranges::stable_sort(candidates,
                             [share](const ResourceReliefCandidate& a, const ResourceReliefCandidate& b) {
                                 const auto& left = a.usage.*share;
                                 const auto& right = b.usage.*share;
                                 if (left.has_value() != right.has_value())
                                     return left.has_value();
                                 return left && *left > *right;
                             });
    return candidates;
}

constexpr std::chrono::milliseconds refreshPollInterval{10};

} // namespace

MacResourceReliefWork MacResourceReliefWork::live() {
    return {.candidateProvider = &MacResourceReliefRuntime::runningApplicationSnapshots,
            .capabilityProvider = [] { return MacResourceReliefRuntime::capability(); },
            .revalidationProvider = &MacResourceReliefRuntime::currentSnapshot,
            .quitRequester = &MacResourceReliefRuntime::requestQuit};
}

MacResourceReliefViewModel::MacResourceReliefViewModel(MacResourceReliefWork work,
                                                       std::int32_t currentProcessIdentifier,
                                                       std::optional<std::string> currentBundleIdentifier,
                                                       QObject* parent)
    : QObject(parent), work_(std::move(work)), currentProcessIdentifier_(currentProcessIdentifier),
      currentBundleIdentifier_(std::move(currentBundleIdentifier)), capability_(work_.capabilityProvider()) {
    postQuitDelay_.setSingleShot(true);
    postQuitDelay_.setInterval(work_.postQuitRefreshDelay);
    postQuitWait_.setInterval(refreshPollInterval);
    connect(&postQuitDelay_, &QTimer::timeout, this, [this] {
        if (isRefreshing_)
            postQuitWait_.start();
        else
            refresh();
    });
    connect(&postQuitWait_, &QTimer::timeout, this, [this] {
        if (!isRefreshing_) {
            postQuitWait_.stop();
            refresh();
        }
    });
}

MacResourceReliefViewModel::~MacResourceReliefViewModel() {
    const QSignalBlocker silence(this);
    postQuitDelay_.stop();
    postQuitWait_.stop();
    requests_.finishAll();
    refreshes_.finishAll();
}

ResourceReliefPolicy MacResourceReliefViewModel::policy() const {
    return {currentProcessIdentifier_, currentBundleIdentifier_, capability_};
}

void MacResourceReliefViewModel::updateCapability() {
    if (const auto capability = work_.capabilityProvider();
        std::exchange(capability_, capability) != capability)
        emit capabilityChanged();
}

bool MacResourceReliefViewModel::canRequestQuit() const {
    return capability_.canRequestQuitOtherApplications && !selectedIDs_.empty() && !isRequestingQuit_;
}

std::vector<ResourceReliefCandidate> MacResourceReliefViewModel::actionableCandidates() const {
    std::vector<ResourceReliefCandidate> actionable;
    std::ranges::copy_if(
        candidates_, std::back_inserter(actionable),
        [](const ResourceReliefCandidate& candidate) { return candidate.eligibility.isActionable; });
    return actionable;
}

void MacResourceReliefViewModel::refresh() {
    if (isRefreshing_)
        return;
    isRefreshing_ = true;
    emit refreshingChanged();
    refreshes_.beginOperation();
    refreshes_.run(
        [provider = work_.candidateProvider](const std::stop_token&) { return provider(); },
        [this](const std::vector<ResourceReliefProcessSnapshot>& snapshots, const std::stop_token&) {
            applyProcessSnapshots(snapshots);
            isRefreshing_ = false;
            emit refreshingChanged();
        });
}

void MacResourceReliefViewModel::applyProcessSnapshots(
    const std::vector<ResourceReliefProcessSnapshot>& snapshots) {
    updateCapability();
    candidates_ = policy().candidates(snapshots);
    cpuSorted_ = sortedByUsage(candidates_, &ResourceReliefUsageMetrics::cpuFractionOfTotalCapacity);
    memorySorted_ = sortedByUsage(candidates_, &ResourceReliefUsageMetrics::memoryFractionOfPhysicalMemory);
    std::set<ResourceReliefCandidateID> kept;
    for (const ResourceReliefCandidate& candidate : candidates_)
        if (candidate.eligibility.isActionable && selectedIDs_.contains(candidate.id))
            kept.insert(candidate.id);
    const bool selectionChanges = kept != selectedIDs_;
    selectedIDs_ = std::move(kept);
    emit candidatesChanged();
    if (selectionChanges)
        emit selectionChanged();
}

void MacResourceReliefViewModel::setSelected(bool selected, const ResourceReliefCandidate& candidate) {
    if (!candidate.eligibility.isActionable || !capability_.canRequestQuitOtherApplications)
        return;
    const bool changes =
        selected ? selectedIDs_.insert(candidate.id).second : selectedIDs_.erase(candidate.id) > 0;
    if (changes)
        emit selectionChanged();
}

void MacResourceReliefViewModel::clearSelection() {
    if (!selectedIDs_.empty()) {
        selectedIDs_.clear();
        emit selectionChanged();
    }
}

void MacResourceReliefViewModel::setRequestingQuit(bool requesting) {
    if (std::exchange(isRequestingQuit_, requesting) != requesting)
        emit requestingQuitChanged();
}

bool MacResourceReliefViewModel::requestQuitForSelection() {
    if (isRequestingQuit_)
        return false;
    std::vector<ResourceReliefCandidate> requested;
    std::ranges::copy_if(
        candidates_, std::back_inserter(requested),
        [this](const ResourceReliefCandidate& candidate) { return selectedIDs_.contains(candidate.id); });
    if (requested.empty())
        return false;
    setRequestingQuit(true);
    updateCapability();
    std::set<ResourceReliefCandidateID> requestedIDs;
    for (const ResourceReliefCandidate& candidate : requested)
        requestedIDs.insert(candidate.id);

    if (!capability_.canRequestQuitOtherApplications) {
        std::vector<ResourceReliefActionResult> results;
        results.reserve(requested.size());
        for (const ResourceReliefCandidate& candidate : requested)
            results.push_back({.candidateID = candidate.id,
                               .displayName = candidate.displayName,
                               .status = ResourceReliefActionStatus::unavailableInSandbox,
                               .occurredAt = Date::now()});
        lastResults_ = results;
        emit lastResultsChanged();
        for (const auto& id : requestedIDs)
            selectedIDs_.erase(id);
        emit selectionChanged();
        setRequestingQuit(false);
        emit quitRequestFinished(results);
        return true;
    }

    struct Outcome {
        std::vector<ResourceReliefActionResult> results;
        bool anyDelivered = false;
    };
    requests_.beginOperation();
    requests_.run(
        [requested, policy = policy(), revalidate = work_.revalidationProvider,
         quit = work_.quitRequester](const std::stop_token&) {
            using enum ResourceReliefActionStatus;
            Outcome outcome;
            for (const ResourceReliefCandidate& candidate : requested) {
                ResourceReliefActionStatus status = requestSent;
                if (const auto fresh = revalidate(candidate); !fresh) {
                    status = alreadyExited;
                } else if (!ResourceReliefPolicy::isSameProcess(candidate, *fresh)) {
                    status = fresh->isTerminated ? alreadyExited : staleCandidate;
                } else if (const auto judged = policy.candidate(*fresh); !judged) {
                    status = staleCandidate;
                } else if (!judged->eligibility.isActionable) {
                    status = ResourceReliefPolicy::actionStatus(judged->eligibility);
                } else if (quit(*fresh)) {
                    outcome.anyDelivered = true;
                } else {
                    status = failedToSend;
                }
                outcome.results.push_back({.candidateID = candidate.id,
                                           .displayName = candidate.displayName,
                                           .status = status,
                                           .occurredAt = Date::now()});
            }
            return outcome;
        },
        [this, requestedIDs](const Outcome& outcome, const std::stop_token&) {
            finishQuitRequest(outcome.results, requestedIDs, outcome.anyDelivered);
        });
    return true;
}

void MacResourceReliefViewModel::finishQuitRequest(const std::vector<ResourceReliefActionResult>& results,
                                                   const std::set<ResourceReliefCandidateID>& requested,
                                                   bool anyDelivered) {
    lastResults_ = results;
    emit lastResultsChanged();
    bool selectionChanges = false;
    for (const auto& id : requested)
        selectionChanges = selectedIDs_.erase(id) > 0 || selectionChanges;
    if (selectionChanges)
        emit selectionChanged();
    refresh();
    if (anyDelivered)
        schedulePostQuitRefresh();
    setRequestingQuit(false);
    emit quitRequestFinished(results);
}

void MacResourceReliefViewModel::schedulePostQuitRefresh() {
    postQuitWait_.stop();
    postQuitDelay_.start();
}

} // namespace korvane

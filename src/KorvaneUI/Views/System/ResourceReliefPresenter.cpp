#include "KorvaneUI/Views/System/ResourceReliefPresenter.h"

#include "KorvaneUI/Copy/KorvaneCopy.h"
#include "KorvaneUI/State/Insights/MacInsightsViewModel.h"
#include "KorvaneUI/State/System/MacResourceReliefViewModel.h"
#include "KorvaneUI/Views/Frame/DashboardPresenter.h"

namespace korvane {
namespace {

std::pair<QString, QString> resultLook(ResourceReliefActionStatus status) {
    using enum ResourceReliefActionStatus;
    switch (status) {
    case requestSent: return {u"checkmark.circle.fill"_qs, u"safe"_qs};
    case failedToSend: return {u"exclamationmark.triangle.fill"_qs, u"caution"_qs};
    case unavailableInSandbox: return {u"lock.fill"_qs, u"ink3"_qs};
    case alreadyExited:
    case protected_: return {u"exclamationmark.triangle.fill"_qs, u"ink3"_qs};
    case staleCandidate: return {u"exclamationmark.triangle.fill"_qs, u"caution"_qs};
    }
    Q_UNREACHABLE();
}

} // namespace

ResourceReliefPresenter::ResourceReliefPresenter(QObject* parent) : QObject(parent) {}

MacResourceReliefViewModel* ResourceReliefPresenter::relief() const {
    return dashboard_ ? dashboard_->dependencies().resourceReliefViewModel.get() : nullptr;
}

void ResourceReliefPresenter::setDashboard(DashboardPresenter* dashboard) {
    if (dashboard_ == dashboard)
        return;
    for (const auto& connection : connections_)
        disconnect(connection);
    connections_.clear();
    dashboard_ = dashboard;
    if (MacResourceReliefViewModel* model = relief()) {
        for (const auto signal :
             {&MacResourceReliefViewModel::candidatesChanged, &MacResourceReliefViewModel::selectionChanged,
              &MacResourceReliefViewModel::capabilityChanged, &MacResourceReliefViewModel::lastResultsChanged,
              &MacResourceReliefViewModel::requestingQuitChanged})
            connections_.push_back(connect(model, signal, this, &ResourceReliefPresenter::update));
        connections_.push_back(connect(dashboard_, &DashboardPresenter::languageChanged, this,
                                       &ResourceReliefPresenter::update));
    }
    emit dashboardChanged();
    update();
}

void ResourceReliefPresenter::setMetric(const QString& metric) {
    if (metric_ != metric) {
        metric_ = metric;
        update();
    }
}

bool ResourceReliefPresenter::canRequestQuitOtherApplications() const {
    const MacResourceReliefViewModel* model = relief();
    return model && model->capability().canRequestQuitOtherApplications;
}

bool ResourceReliefPresenter::canRequestQuit() const {
    const MacResourceReliefViewModel* model = relief();
    return model && model->canRequestQuit();
}

void ResourceReliefPresenter::update() {
    const MacResourceReliefViewModel* model = relief();
    if (!model)
        return;
    const AppLanguage language = dashboard_->appLanguage();
    const KorvaneCopy copy(language);
    const bool cpu = metric_ != u"memory";
    const auto displayMetric = cpu ? ResourceReliefDisplayMetric::cpu : ResourceReliefDisplayMetric::memory;
    title_ = cpu ? copy.text("CPU 부담 줄이기", "CPU Resource Relief")
                 : copy.text("메모리 부담 줄이기", "Memory Resource Relief");
    description_ =
        cpu ? copy.text("CPU 압박을 줄일 수 있도록 사용자가 고른 일반 앱에 정상 종료 요청만 보냅니다. 목록의 "
                        "%는 모든 코어를 합친 전체 CPU 용량 대비 현재 점유율입니다.",
                        "Reduce CPU pressure by sending normal quit requests only to user-selected regular "
                        "apps. List "
                        "percentages are current use against total CPU capacity across all cores.")
            : copy.text("메모리를 강제로 비우지 않고, 사용하지 않는 일반 앱에 정상 종료 요청을 보내 압박 "
                        "완화를 돕습니다. 목록의 %는 물리 메모리 전체 대비 앱의 상주 메모리 비중입니다.",
                        "It does not purge memory. It can request normal quits for unused regular apps. List "
                        "percentages are each app's resident memory against total physical memory.");
    rows_.clear();
    const auto& sorted = cpu ? model->cpuSortedCandidates() : model->memorySortedCandidates();
    for (std::size_t i = 0; i < sorted.size() && i < shownRowLimit; ++i) {
        const ResourceReliefCandidate& candidate = sorted[i];
        const auto share =
            cpu ? candidate.usage.cpuFractionOfTotalCapacity : candidate.usage.memoryFractionOfPhysicalMemory;
        rows_.append(QVariantMap{
            {u"id"_qs, QString::fromStdString(candidate.id.rawValue)},
            {u"name"_qs, QString::fromStdString(candidate.displayName)},
            {u"subtitle"_qs, resourceReliefCandidateSubtitle(candidate, language)},
            {u"share"_qs, resourceReliefShareText(share, language) + (cpu ? u" CPU"_qs : u" MEM"_qs)},
            {u"shareLabel"_qs, resourceReliefUsageShareText(candidate, displayMetric, language)},
            {u"selected"_qs, model->selectedIDs().contains(candidate.id)},
            {u"actionable"_qs,
             candidate.eligibility.isActionable && model->capability().canRequestQuitOtherApplications}});
    }
    // Every outcome is listed: a failure must not hide behind the successes before it.
    results_.clear();
    for (const ResourceReliefActionResult& result : model->lastResults()) {
        const auto [symbol, tint] = resultLook(result.status);
        results_.append(
            QVariantMap{{u"message"_qs, resourceReliefResultMessage(result, language)},
                        {u"spokenMessage"_qs, resourceReliefResultSpokenMessage(result, language)},
                        {u"symbol"_qs, symbol},
                        {u"tint"_qs, tint}});
    }
    requestButtonTitle_ = resourceReliefSelectButtonTitle(model->selectedCount(), language);
    emit changed();
}

void ResourceReliefPresenter::setSelected(const QString& id, bool selected) {
    MacResourceReliefViewModel* model = relief();
    if (!model)
        return;
    const std::string raw = id.toStdString();
    for (const ResourceReliefCandidate& candidate : model->candidates())
        if (candidate.id.rawValue == raw) {
            model->setSelected(selected, candidate);
            return;
        }
}

void ResourceReliefPresenter::refresh() {
    if (MacResourceReliefViewModel* model = relief())
        model->refresh();
}

void ResourceReliefPresenter::refreshAppsAndMetrics() {
    refresh();
    if (dashboard_)
        dashboard_->insights().refreshSystemSnapshot();
}

void ResourceReliefPresenter::requestQuit() {
    if (dashboard_)
        dashboard_->beginResourceReliefRequest();
}

void ResourceReliefPresenter::openActivityMonitor() {
    if (dashboard_)
        dashboard_->openActivityMonitor();
}

} // namespace korvane

#include "KorvaneUI/Views/SafetyReview/SafetyReviewPresenter.h"

#include "KorvaneUI/State/Cleaner/CleanerViewModel.h"
#include "KorvaneUI/State/Cleaner/CleanupReviewFacts.h"
#include "KorvaneUI/State/Insights/MacInsightsViewModel.h"
#include "KorvaneUI/State/Stores/CleanupReviewPreferencesStore.h"
#include "KorvaneUI/Views/Frame/DashboardPresenter.h"

namespace korvane {
namespace {

constexpr std::array cadences{CleanupReviewCadence::off, CleanupReviewCadence::weekly,
                              CleanupReviewCadence::monthly};

} // namespace

SafetyReviewPresenter::SafetyReviewPresenter(QObject* parent) : QObject(parent) {}

SafetyReviewPresenter::~SafetyReviewPresenter() = default;

void SafetyReviewPresenter::setDashboard(DashboardPresenter* dashboard) {
    if (dashboard == dashboard_)
        return;
    if (dashboard_)
        disconnect(dashboard_, nullptr, this, nullptr);
    dashboard_ = dashboard;
    preferences_.reset();
    if (dashboard_) {
        const auto& dependencies = dashboard_->dependencies();
        preferences_ = std::make_unique<CleanupReviewPreferencesStore>(*dependencies.defaults);
        const auto refresh = [this] { this->refresh(); };
        connect(dashboard_, &DashboardPresenter::languageChanged, this, refresh);
        // The section shown again is a moment to read the clock again.
        connect(dashboard_, &DashboardPresenter::sectionChanged, this, refresh);
        CleanerViewModel& cleaner = *dependencies.cleanerViewModel;
        connect(&cleaner, &CleanerViewModel::resultsChanged, this, refresh);
        connect(&cleaner, &CleanerViewModel::ignoredItemsChanged, this, refresh);
        connect(&cleaner.audit(), &CleanupAuditRecorder::changed, this, refresh);
        connect(&dashboard_->insights(), &MacInsightsViewModel::auditEntriesChanged, this, refresh);
        connect(preferences_.get(), &CleanupReviewPreferencesStore::cadenceChanged, this, refresh);
        connect(preferences_.get(), &CleanupReviewPreferencesStore::selectedProfileIDChanged, this, refresh);
        connect(preferences_.get(), &CleanupReviewPreferencesStore::lastReviewedAtChanged, this, refresh);
    }
    refresh();
    emit dashboardChanged();
}

MacDashboardHomeMetrics SafetyReviewPresenter::metrics() const {
    if (!dashboard_)
        return {};
    const auto& dependencies = dashboard_->dependencies();
    const CleanerViewModel& cleaner = *dependencies.cleanerViewModel;
    const MacInsightsViewModel& insights = dashboard_->insights();
    const auto combined = combinedAuditEntries(cleaner.audit().auditEntries(), insights.auditEntries());
    return {.language = dashboard_->appLanguage(),
            .cadence = preferences_->cadence(),
            .lastReviewedAt = preferences_->lastReviewedAt(),
            .cleanerAuditEntries = cleaner.audit().auditEntries(),
            .restoreCenterSnapshot =
                restoreCenterSnapshot(cleaner.lastCleanResult(),
                                      entriesAsTheTrashHolds(combined,
                                                             [&cleaner](const CleanedItem& item) {
                                                                 return cleaner.audit().isGoneFromTrash(item);
                                                             })),
            .insightAuditEntries = insights.auditEntries(),
            .now = Date::now()};
}

void SafetyReviewPresenter::chooseCadence(int index) {
    if (preferences_ && index >= 0 && index < std::ssize(cadences))
        preferences_->setCadence(cadences[static_cast<std::size_t>(index)]);
}

void SafetyReviewPresenter::reviewCandidates() {
    if (dashboard_)
        dashboard_->select(MacDashboardSection::cleanup);
}

void SafetyReviewPresenter::markReviewed() {
    if (preferences_)
        preferences_->markReviewed(Date::now());
}

void SafetyReviewPresenter::chooseProfile(int index) {
    const auto& profiles = CleanupReviewProfile::builtInProfiles();
    if (preferences_ && index >= 0 && index < std::ssize(profiles))
        preferences_->selectProfile(profiles[static_cast<std::size_t>(index)].id);
}

void SafetyReviewPresenter::refresh() {
    statusText_.clear();
    cadenceOptions_.clear();
    profiles_.clear();
    movedToTrashText_.clear();
    recoveredText_.clear();
    if (dashboard_) {
        const MacDashboardHomeMetrics figures = metrics();
        const AppLanguage language = figures.language;
        statusText_ = figures.cleanupReviewStatus().message(language);
        for (const CleanupReviewCadence cadence : cadences)
            cadenceOptions_.append(QVariantMap{{QStringLiteral("title"), title(cadence, language)}});
        cadenceIndex_ = static_cast<int>(std::ranges::find(cadences, figures.cadence) - cadences.begin());
        const auto ignored = std::ssize(dashboard_->dependencies().cleanerViewModel->ignoredItems());
        const CleanupReviewProfileID selected = preferences_->selectedProfile().id;
        for (const CleanupReviewProfile& profile : CleanupReviewProfile::builtInProfiles())
            profiles_.append(QVariantMap{{QStringLiteral("title"), title(profile.id, language)},
                                         {QStringLiteral("summary"), profile.summary(language, ignored)},
                                         {QStringLiteral("safetyNote"), profile.safetyNote(language)},
                                         {QStringLiteral("selected"), profile.id == selected}});
        const KorvaneCopy copy(language);
        const std::int64_t moved = figures.recordedTrashMovedBytes();
        movedToTrashText_ = copy.byteSizeText(moved);
        recoveredText_ = copy.byteSizeText(figures.actuallyRecoveredBytes());
    }
    emit changed();
}

} // namespace korvane

#pragma once

#include "CleanerCore/Relief/ResourceReliefAction.h"
#include "KorvaneUI/Copy/AppLanguage.h"
#include "KorvaneUI/State/Dashboard/MacDashboardUsageLevel.h"

#include <QString>

#include <optional>

// The texts of the system, processor and memory pages. Numbers that are not shares are written as the C
// locale writes them.
namespace korvane {

/// Which way a metric's recent history goes.
enum class MacDashboardMetricTrend { collecting, falling, stable, rising };

/// Collecting without a delta; stable below a change of 0.08 either way.
MacDashboardMetricTrend metricTrend(std::optional<double> delta);

namespace MacDashboardSystemCopy {

QString loadAverageSummary(double loadAverage, std::int64_t activeProcessorCount, AppLanguage language);
QString loadAcrossCores(double loadAverage, std::int64_t activeProcessorCount, AppLanguage language);
QString processorSummary(std::int64_t processorCount, std::int64_t activeProcessorCount,
                         AppLanguage language);
QString memoryUseEstimate(const QString& pressureLabel, AppLanguage language);
QString memoryPressureTitle(const QString& pressureLabel, AppLanguage language);
QString trendLabel(MacDashboardMetricTrend trend, AppLanguage language);
QString trendChangeText(std::optional<double> delta, AppLanguage language);
QString levelTitle(MacDashboardUsageLevel level, AppLanguage language);
QString cpuGuidance(MacDashboardUsageLevel level, AppLanguage language);
QString cpuAction(MacDashboardUsageLevel level, AppLanguage language);
QString memoryGuidance(MacDashboardUsageLevel level, AppLanguage language);
QString memoryAction(MacDashboardUsageLevel level, AppLanguage language);
QString uptimeDaysAndHours(std::int64_t days, std::int64_t hours, AppLanguage language);
QString uptimeHours(std::int64_t hours, AppLanguage language);

} // namespace MacDashboardSystemCopy

QString localizedThermalState(const QString& label, AppLanguage language);
/// Whole hours, and days from one day on.
QString uptimeText(double seconds, AppLanguage language);
QString memoryByteText(std::uint64_t bytes, AppLanguage language);
/// A fraction as "%.0f%%" writes it.
QString wholePercentText(double fraction);

/// Which share a relief list shows.
enum class ResourceReliefDisplayMetric { cpu, memory };

QString resourceReliefQuitButtonTitle(std::size_t count, AppLanguage language);
QString resourceReliefConfirmationMessage(std::size_t count, AppLanguage language);
QString resourceReliefSelectButtonTitle(std::size_t count, AppLanguage language);
QString resourceReliefCandidateSubtitle(const ResourceReliefCandidate& candidate, AppLanguage language);
QString resourceReliefBlockingReasonText(ResourceReliefProtectionReason reason, AppLanguage language);
/// "—" without a share; one decimal, in the language's own way, below 10%.
QString resourceReliefShareText(std::optional<double> share, AppLanguage language);
QString resourceReliefUsageShareText(const ResourceReliefCandidate& candidate,
                                     ResourceReliefDisplayMetric metric, AppLanguage language);
QString resourceReliefResultMessage(const ResourceReliefActionResult& result, AppLanguage language);
/// The message as it is read out: the app's name as it is, neither marked nor isolated.
QString resourceReliefResultSpokenMessage(const ResourceReliefActionResult& result, AppLanguage language);

} // namespace korvane

#include "KorvaneUI/Views/System/SystemCopy.h"

#include "Host/Text.h"
#include "KorvaneUI/Copy/KorvaneCopy.h"
#include "KorvaneUI/Design/ShownName.h"

#include <QLocale>

#include <cmath>
#include <cstdio>
#include <limits>

namespace korvane {
namespace {

using Level = MacDashboardUsageLevel;

QString loadText(double load) {
    return QString::fromStdString(fixedText(load, 2));
}

// No decimal point can appear, so the process locale plays no part.
QString signedPercentText(double fraction) {
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%+.0f%%", fraction * 100);
    return QString::fromLatin1(buffer);
}

QString byLevel(Level level, const KorvaneCopy& copy,
                std::array<std::pair<const char*, const char*>, 3> texts) {
    const auto& [korean, english] = texts[static_cast<std::size_t>(level)];
    return copy.text(QString::fromUtf8(korean), QString::fromUtf8(english));
}

} // namespace

MacDashboardMetricTrend metricTrend(std::optional<double> delta) {
    if (!delta)
        return MacDashboardMetricTrend::collecting;
    if (std::abs(*delta) < 0.08)
        return MacDashboardMetricTrend::stable;
    return *delta > 0 ? MacDashboardMetricTrend::rising : MacDashboardMetricTrend::falling;
}

QString MacDashboardSystemCopy::loadAverageSummary(double loadAverage, std::int64_t active,
                                                   AppLanguage language) {
    return KorvaneCopy(language).filledText("1분 평균 {0} · 활성 코어 {1}개",
                                            "1-min average {0} · {1} active cores", loadText(loadAverage),
                                            active);
}

QString MacDashboardSystemCopy::loadAcrossCores(double loadAverage, std::int64_t active,
                                                AppLanguage language) {
    return KorvaneCopy(language).filledText(
        "1분 평균 {0} / 활성 코어 {1}개", "1-min {0} across {1} active cores", loadText(loadAverage), active);
}

QString MacDashboardSystemCopy::processorSummary(std::int64_t processors, std::int64_t active,
                                                 AppLanguage language) {
    return KorvaneCopy(language).filledText("프로세서 {0}개 · 활성 {1}개", "{0} processors · {1} active",
                                            processors, active);
}

QString MacDashboardSystemCopy::memoryPressureTitle(const QString& label, AppLanguage language) {
    const KorvaneCopy copy(language);
    if (label == u"Normal")
        return copy.text("정상", "Normal");
    if (label == u"Moderate")
        return copy.text("보통", "Moderate");
    if (label == u"High")
        return copy.text("높음", "High");
    if (label == u"Critical")
        return copy.text("위험", "Critical");
    if (label == u"Unknown")
        return copy.text("알 수 없음", "Unknown");
    return language == AppLanguage::korean ? QStringLiteral("알 수 없음") : label;
}

QString MacDashboardSystemCopy::memoryUseEstimate(const QString& label, AppLanguage language) {
    if (language == AppLanguage::korean)
        return u"메모리 사용 추정: "_qs + memoryPressureTitle(label, language);
    return KorvaneCopy(language).filledText("", "Estimated memory use: {0}",
                                            memoryPressureTitle(label, language));
}

QString MacDashboardSystemCopy::trendLabel(MacDashboardMetricTrend trend, AppLanguage language) {
    const KorvaneCopy copy(language);
    switch (trend) {
    case MacDashboardMetricTrend::collecting: return copy.text("대기 중", "Collecting");
    case MacDashboardMetricTrend::falling: return copy.text("완화", "Falling");
    case MacDashboardMetricTrend::stable: return copy.text("안정", "Stable");
    case MacDashboardMetricTrend::rising: return copy.text("상승", "Rising");
    }
    Q_UNREACHABLE();
}

QString MacDashboardSystemCopy::trendChangeText(std::optional<double> delta, AppLanguage language) {
    const KorvaneCopy copy(language);
    if (!delta)
        return copy.text("두 개 이상의 샘플이 필요합니다", "Needs at least two samples");
    return copy.filledText("최근 기록 변화 {0}", "Recent history change {0}", signedPercentText(*delta));
}

QString MacDashboardSystemCopy::levelTitle(Level level, AppLanguage language) {
    return byLevel(level, KorvaneCopy(language),
                   {{{"정상", "Nominal"}, {"주의", "Elevated"}, {"높음", "High"}}});
}

QString MacDashboardSystemCopy::cpuGuidance(Level level, AppLanguage language) {
    return byLevel(level, KorvaneCopy(language),
                   {{{"현재 CPU 부하는 여유가 있습니다. 백그라운드 정리 스캔을 시작해도 체감 영향이 작을 "
                      "가능성이 큽니다.",
                      "CPU load has headroom. Starting a background storage scan is unlikely to affect "
                      "responsiveness much."},
                     {"CPU 부하가 올라간 상태입니다. 대용량 파일/중복 스캔처럼 시간이 걸리는 작업은 끝날 "
                      "때까지 팬 소음이나 반응성을 확인하세요.",
                      "CPU load is elevated. Watch responsiveness or fan noise before running heavier "
                      "large-file or duplicate scans."},
                     {"CPU가 높은 압박을 받고 있습니다. 무거운 앱이나 빌드 작업이 끝난 뒤 스캔·정리를 "
                      "진행하는 편이 안전합니다.",
                      "CPU pressure is high. Wait for heavy apps or build jobs to finish before scanning or "
                      "cleaning."}}});
}

QString MacDashboardSystemCopy::cpuAction(Level level, AppLanguage language) {
    return byLevel(level, KorvaneCopy(language),
                   {{{"정리 스캔을 실행하기 좋은 상태입니다.", "Good time to run a cleanup scan."},
                     {"CPU를 많이 쓰는 앱을 확인한 뒤 필요한 경우 잠시 기다리세요.",
                      "Check CPU-heavy apps and pause if responsiveness matters."},
                     {"빌드, 인코딩, 백업 같은 작업이 끝난 뒤 다시 측정하세요.",
                      "Re-measure after builds, encoding, backups, or other heavy work finish."}}});
}

QString MacDashboardSystemCopy::memoryGuidance(Level level, AppLanguage language) {
    return byLevel(
        level, KorvaneCopy(language),
        {{{"메모리 여유가 충분합니다. macOS의 캐시 관리에 맡기고 일반적인 스캔을 진행해도 됩니다.",
           "Memory has headroom. Let macOS manage caches and proceed with normal scans."},
          {"메모리 사용량이 높아지고 있습니다. 대용량 파일/중복 스캔 전에는 무거운 앱을 닫으면 더 "
           "안정적입니다.",
           "Memory use is elevated. Closing heavy apps before large-file or duplicate scans can improve "
           "stability."},
          {"메모리 압박이 높습니다. 작업 중인 앱을 종료하거나 재시동한 뒤 다시 측정하는 편이 안전합니다.",
           "Memory pressure is high. Close apps or restart, then re-measure."}}});
}

QString MacDashboardSystemCopy::memoryAction(Level level, AppLanguage language) {
    return byLevel(level, KorvaneCopy(language),
                   {{{"추가 조치 없이 상태를 모니터링하세요.", "Monitor without extra action."},
                     {"큰 작업 전 사용하지 않는 앱과 브라우저 탭을 줄이세요.",
                      "Close unused apps or browser tabs before heavy work."},
                     {"앱 종료 또는 재시동 후 다시 측정하세요.",
                      "Prefer quitting apps or restarting, then re-measure."}}});
}

QString MacDashboardSystemCopy::uptimeDaysAndHours(std::int64_t days, std::int64_t hours,
                                                   AppLanguage language) {
    return KorvaneCopy(language).filledText("{0}일 {1}시간", "{0}d {1}h", days, hours);
}

QString MacDashboardSystemCopy::uptimeHours(std::int64_t hours, AppLanguage language) {
    return KorvaneCopy(language).filledText("{0}시간", "{0}h", hours);
}

QString localizedThermalState(const QString& label, AppLanguage language) {
    const KorvaneCopy copy(language);
    if (label == u"Nominal")
        return copy.text("정상", "Nominal");
    if (label == u"Fair")
        return copy.text("보통", "Fair");
    if (label == u"Serious")
        return copy.text("높음", "Serious");
    if (label == u"Critical")
        return copy.text("위험", "Critical");
    if (label == u"Unknown")
        return copy.text("알 수 없음", "Unknown");
    return language == AppLanguage::korean ? QStringLiteral("알 수 없음") : label;
}

QString uptimeText(double seconds, AppLanguage language) {
    // The snapshot never holds such a value; shown as no time at all.
    if (!std::isfinite(seconds) || seconds < 0 || seconds > 9.2e18)
        seconds = 0;
    const auto whole = static_cast<std::int64_t>(seconds);
    const std::int64_t days = whole / 86400, hours = (whole % 86400) / 3600;
    return whole >= 86400 ? MacDashboardSystemCopy::uptimeDaysAndHours(days, hours, language)
                          : MacDashboardSystemCopy::uptimeHours(hours, language);
}

QString memoryByteText(std::uint64_t bytes, AppLanguage language) {
    constexpr auto largest = static_cast<std::uint64_t>(std::numeric_limits<qint64>::max());
    return KorvaneCopy(language).byteSizeText(static_cast<qint64>(std::min(bytes, largest)));
}

QString wholePercentText(double fraction) {
    const double clamped =
        std::isfinite(fraction) ? std::clamp(fraction, 0.0, 1.0) : (fraction > 0 ? 1.0 : 0.0);
    return QString::number(static_cast<long long>(std::nearbyint(clamped * 100))) + u'%';
}

QString resourceReliefQuitButtonTitle(std::size_t count, AppLanguage language) {
    return KorvaneCopy(language).filledText("정상 종료 요청 보내기 ({0})", "Send Quit Request ({0})",
                                            static_cast<qint64>(count));
}

QString resourceReliefConfirmationMessage(std::size_t count, AppLanguage language) {
    return KorvaneCopy(language).filledText(
        "Korvane은 강제 종료하지 않습니다. 선택한 {0}개 앱에 저장 확인이 가능한 정상 종료 요청만 보냅니다.",
        "Korvane does not force quit. It sends normal quit requests to {0} selected app(s), so apps may ask "
        "to save work.",
        static_cast<qint64>(count));
}

QString resourceReliefSelectButtonTitle(std::size_t count, AppLanguage language) {
    const KorvaneCopy copy(language);
    if (count == 0)
        return copy.text("종료 요청할 앱 선택", "Select Apps to Request Quit");
    return copy.filledText("선택 앱 종료 요청 ({0})", "Request Quit ({0})", static_cast<qint64>(count));
}

QString resourceReliefBlockingReasonText(ResourceReliefProtectionReason reason, AppLanguage language) {
    const KorvaneCopy copy(language);
    using enum ResourceReliefProtectionReason;
    switch (reason) {
    case currentApplication: return copy.text("현재 앱 보호", "Current app protected");
    case protectedSystemApplication: return copy.text("보호된 시스템 앱", "Protected system app");
    case missingUserFacingIdentity: return copy.text("표시 이름 없음", "Missing display identity");
    case alreadyTerminated: return copy.text("이미 종료됨", "Already exited");
    case notUserVisible: return copy.text("백그라운드 프로세스", "Background process");
    case sandboxUnavailable: return copy.text("샌드박스 제한", "Sandbox unavailable");
    }
    Q_UNREACHABLE();
}

QString resourceReliefCandidateSubtitle(const ResourceReliefCandidate& candidate, AppLanguage language) {
    QString text = candidate.bundleIdentifier
                       ? QString::fromStdString(displayText(*candidate.bundleIdentifier))
                       : QStringLiteral("PID");
    text += u" · PID "_qs + QString::number(candidate.processIdentifier);
    if (candidate.eligibility.reason)
        text += u" · "_qs + resourceReliefBlockingReasonText(*candidate.eligibility.reason, language);
    return text;
}

QString resourceReliefShareText(std::optional<double> share, AppLanguage language) {
    if (!share)
        return QStringLiteral("—");
    const double percent = *share * 100;
    if (percent > 0 && percent < 0.1)
        return QStringLiteral("<0.1%");
    const QLocale locale(QString::fromLatin1(rawValue(language)).replace(u'-', u'_'));
    if (percent < 10)
        return locale.toString(percent, 'f', 1) + u'%';
    return locale.toString(percent, 'f', 0) + u'%';
}

QString resourceReliefUsageShareText(const ResourceReliefCandidate& candidate,
                                     ResourceReliefDisplayMetric metric, AppLanguage language) {
    const bool cpu = metric == ResourceReliefDisplayMetric::cpu;
    const auto share =
        cpu ? candidate.usage.cpuFractionOfTotalCapacity : candidate.usage.memoryFractionOfPhysicalMemory;
    const QString name = QString::fromStdString(candidate.displayName);
    if (language == AppLanguage::korean)
        return name + (cpu ? u" 전체 CPU 용량 대비 "_qs : u" 전체 물리 메모리 대비 "_qs) +
               resourceReliefShareText(share, language);
    return KorvaneCopy(language).filledText(
        "", cpu ? "{0} uses {1} of total CPU capacity" : "{0} uses {1} of total physical memory", name,
        resourceReliefShareText(share, language));
}

namespace {

QString resultMessage(ResourceReliefActionStatus status, const QString& name, AppLanguage language) {
    const KorvaneCopy copy(language);
    using enum ResourceReliefActionStatus;
    switch (status) {
    case requestSent:
        return copy.filledText("{0}에 정상 종료 요청을 보냈습니다.", "Sent a normal quit request to {0}.",
                               name);
    case failedToSend:
        return copy.filledText("{0}에 종료 요청을 보내지 못했습니다.",
                               "Could not send a quit request to {0}.", name);
    case unavailableInSandbox:
        return copy.filledText("샌드박스 제한으로 {0}을 직접 종료할 수 없습니다.",
                               "Sandbox limits prevent directly quitting {0}.", name);
    case alreadyExited: return copy.filledText("{0}은 이미 종료되었습니다.", "{0} already exited.", name);
    case protected_:
        return copy.filledText("{0}은 Korvane 보호 정책상 종료 요청 대상이 아닙니다.",
                               "{0} is protected by Korvane policy.", name);
    case staleCandidate:
        return copy.filledText("{0}의 실행 상태가 바뀌어 종료 요청을 건너뛰었습니다.",
                               "{0} changed state, so the quit request was skipped.", name);
    }
    Q_UNREACHABLE();
}

} // namespace

QString resourceReliefResultMessage(const ResourceReliefActionResult& result, AppLanguage language) {
    // The name keeps its own direction, and the sentence its order, whatever script the name is in.
    return resultMessage(result.status, isolatedName(QString::fromStdString(result.displayName)), language);
}

QString resourceReliefResultSpokenMessage(const ResourceReliefActionResult& result, AppLanguage language) {
    return resultMessage(result.status, QString::fromStdString(result.displayName), language);
}

} // namespace korvane

#include "KorvaneUI/Views/System/SystemAnalysisPresenter.h"

#include "KorvaneUI/Copy/KorvaneCopy.h"
#include "KorvaneUI/State/Insights/MacInsightsViewModel.h"
#include "KorvaneUI/Views/Frame/DashboardDisplayCopy.h"
#include "KorvaneUI/Views/Frame/DashboardPresenter.h"

#include <cmath>

namespace korvane {
namespace {

using Level = MacDashboardUsageLevel;
using Trend = MacDashboardMetricTrend;

constexpr std::chrono::seconds pollInterval{5};

double clamped(double value) {
    if (std::isnan(value))
        return 0;
    return std::clamp(value, 0.0, 1.0);
}

QVariantList seriesOf(const std::vector<double>& samples) {
    QVariantList list;
    for (const double sample : samples)
        list.append(sample);
    return list;
}

struct Card {
    QString title, value, subtitle;
    std::optional<double> progress;
    QString tint;
    std::vector<double> series;
    QString seriesLabel, seriesValue;
};

QVariantMap cardMap(const Card& card, const KorvaneCopy& copy) {
    return {{u"title"_qs, card.title},
            {u"value"_qs, card.value},
            {u"subtitle"_qs, card.subtitle},
            {u"hasProgress"_qs, card.progress.has_value()},
            {u"progress"_qs, clamped(card.progress.value_or(0))},
            // The bar is heard with the figure that the cards draw, rounded as they round it.
            {u"progressText"_qs, card.progress ? wholePercentText(*card.progress) : QString()},
            {u"tint"_qs, card.tint},
            {u"series"_qs, seriesOf(card.series)},
            {u"hasChart"_qs, card.series.size() >= 2},
            {u"pill"_qs, card.series.size() >= 2 ? copy.text("평균", "Trend") : copy.text("현재", "Now")},
            {u"seriesLabel"_qs, card.seriesLabel},
            {u"seriesValue"_qs, card.seriesValue}};
}

// "CPU Load trend": the title as shown, then the suffix, worded once more as a whole.
QString seriesLabel(const QString& koreanTitle, const QString& englishTitle, const KorvaneCopy& copy) {
    if (copy.language() == AppLanguage::korean)
        return koreanTitle + u" 추세"_qs;
    return copy.text({}, copy.text(koreanTitle, englishTitle) + u" trend"_qs);
}

QString levelName(Level level) {
    switch (level) {
    case Level::nominal: return u"nominal"_qs;
    case Level::elevated: return u"elevated"_qs;
    case Level::high: return u"high"_qs;
    }
    Q_UNREACHABLE();
}

QString levelTint(Level level) {
    switch (level) {
    case Level::nominal: return u"accent"_qs;
    case Level::elevated: return u"heatmapMid"_qs;
    case Level::high: return u"caution"_qs;
    }
    Q_UNREACHABLE();
}

QString levelPillKind(Level level) {
    switch (level) {
    case Level::nominal: return u"accent"_qs;
    case Level::elevated: return u"depth"_qs;
    case Level::high: return u"caution"_qs;
    }
    Q_UNREACHABLE();
}

QString trendTint(Trend trend) {
    switch (trend) {
    case Trend::falling: return u"safe"_qs;
    case Trend::rising: return u"caution"_qs;
    case Trend::collecting:
    case Trend::stable: return u"accent"_qs;
    }
    Q_UNREACHABLE();
}

QString thermalTint(const std::string& label) {
    if (label == "Critical" || label == "Serious")
        return u"caution"_qs;
    return label == "Fair" ? u"heatmapMid"_qs : u"accent"_qs;
}

QVariantMap interpretationCard(const QString& title, const QString& symbol, const QString& tint,
                               const QString& text, const QStringList& rows) {
    return {{u"title"_qs, title},
            {u"symbol"_qs, symbol},
            {u"tint"_qs, tint},
            {u"text"_qs, text},
            {u"rows"_qs, rows}};
}

} // namespace

SystemAnalysisFigures SystemAnalysisFigures::of(const SystemResourceSnapshot& snapshot,
                                                const SystemMetricHistory& history) {
    SystemAnalysisFigures figures;
    figures.cpuUsageFraction = clamped(snapshot.normalizedCPULoad);
    if (snapshot.physicalMemoryBytes > 0)
        figures.memoryUsageFraction =
            static_cast<double>(std::min(snapshot.usedMemoryBytes, snapshot.physicalMemoryBytes)) /
            static_cast<double>(snapshot.physicalMemoryBytes);
    figures.loadPerCore =
        clamped(snapshot.cpuLoadAverage /
                static_cast<double>(std::max<std::int64_t>(snapshot.activeProcessorCount, 1)));
    figures.activeCoreShare =
        clamped(static_cast<double>(std::max<std::int64_t>(snapshot.activeProcessorCount, 0)) /
                static_cast<double>(std::max<std::int64_t>(snapshot.processorCount, 1)));
    figures.cpuLevel = usageLevel(figures.cpuUsageFraction);
    figures.memoryLevel = pressureLevel(snapshot.memoryPressure, figures.memoryUsageFraction);
    figures.cpuHistoryDelta = trendDelta(history.cpuLoad);
    figures.memoryHistoryDelta = trendDelta(history.memoryUsage);
    figures.freeMemoryBytes = snapshot.physicalMemoryBytes > snapshot.usedMemoryBytes
                                  ? snapshot.physicalMemoryBytes - snapshot.usedMemoryBytes
                                  : 0;
    return figures;
}

SystemAnalysisPresenter::SystemAnalysisPresenter(QObject* parent) : QObject(parent) {
    loop_.setInterval(pollInterval);
    connect(&loop_, &QTimer::timeout, this, &SystemAnalysisPresenter::refreshSystemMetrics);
}

void SystemAnalysisPresenter::setDashboard(DashboardPresenter* dashboard) {
    if (dashboard_ == dashboard)
        return;
    for (const auto& connection : {snapshotConnection_, historyConnection_, languageConnection_})
        disconnect(connection);
    dashboard_ = dashboard;
    if (dashboard_) {
        MacInsightsViewModel& insights = dashboard_->insights();
        snapshotConnection_ = connect(&insights, &MacInsightsViewModel::currentSystemSnapshotChanged, this,
                                      &SystemAnalysisPresenter::update);
        historyConnection_ = connect(&insights, &MacInsightsViewModel::systemMetricHistoryChanged, this,
                                     &SystemAnalysisPresenter::update);
        languageConnection_ =
            connect(dashboard_, &DashboardPresenter::languageChanged, this, &SystemAnalysisPresenter::update);
    }
    emit dashboardChanged();
    update();
    updatePolling();
}

void SystemAnalysisPresenter::setKind(const QString& kind) {
    if (kind_ != kind) {
        kind_ = kind;
        update();
    }
}

void SystemAnalysisPresenter::setPolling(bool polling) {
    if (polling_ != polling) {
        polling_ = polling;
        emit pollingChanged();
        updatePolling();
    }
}

void SystemAnalysisPresenter::updatePolling() {
    const bool shouldPoll = polling_ && dashboard_;
    if (shouldPoll == loop_.isActive())
        return;
    if (shouldPoll) {
        refreshSystemMetrics();
        loop_.start();
    } else {
        loop_.stop();
    }
}

void SystemAnalysisPresenter::refreshSystemMetrics() {
    if (dashboard_)
        dashboard_->insights().refreshSystemSnapshot();
}

void SystemAnalysisPresenter::update() {
    if (!dashboard_)
        return;
    const AppLanguage language = dashboard_->appLanguage();
    const KorvaneCopy copy(language);
    const SystemResourceSnapshot& snapshot = dashboard_->insights().currentSystemSnapshot();
    const SystemMetricHistory& history = dashboard_->insights().systemMetricHistory();
    const SystemAnalysisFigures figures = SystemAnalysisFigures::of(snapshot, history);
    // A reading that needs two lines breaks at the slash, never between a number and its unit.
    const QString used = memoryByteText(snapshot.usedMemoryBytes, language).replace(u' ', QChar(0x00A0));
    const QString physical =
        memoryByteText(snapshot.physicalMemoryBytes, language).replace(u' ', QChar(0x00A0));
    const QString pressure = QString::fromStdString(snapshot.memoryPressure);
    const QString loadSummary = MacDashboardSystemCopy::loadAverageSummary(
        snapshot.cpuLoadAverage, snapshot.activeProcessorCount, language);
    const QString processors = MacDashboardSystemCopy::processorSummary(
        snapshot.processorCount, snapshot.activeProcessorCount, language);
    using namespace MacDashboardMetricCopy;
    const QString cpuSeriesLabel = seriesLabel(u"CPU 부하"_qs, u"CPU Load"_qs, copy);
    const QString memorySeriesLabel = seriesLabel(u"메모리"_qs, u"Memory"_qs, copy);

    std::vector<Card> cards;
    pills_.clear();
    interpretationCards_.clear();
    if (kind_ == u"system") {
        title_ = copy.text("시스템 상태", "System Pulse");
        symbol_ = u"gauge.with.dots.needle.67percent"_qs;
        description_.clear();
        level_ = levelName(figures.cpuLevel);
        cards = {
            {copy.text("CPU 부하", "CPU Load"), wholePercentText(figures.cpuUsageFraction), loadSummary,
             figures.cpuUsageFraction, u"heatmapMid"_qs, history.cpuLoad, cpuSeriesLabel,
             sampleSummary(history.cpuLoad, language)},
            {copy.text("메모리", "Memory"), used + u" / "_qs + physical,
             MacDashboardSystemCopy::memoryUseEstimate(pressure, language), figures.memoryUsageFraction,
             u"heatmapMid"_qs, history.memoryUsage, memorySeriesLabel,
             sampleSummary(history.memoryUsage, language)},
            {copy.text("발열 상태", "Thermal State"),
             localizedThermalState(QString::fromStdString(snapshot.thermalState), language),
             copy.text("실측 온도 아님 · macOS 공개 API의 발열 단계",
                       "Not a sensor temperature · public thermal pressure level"),
             std::nullopt, thermalTint(snapshot.thermalState), history.thermalPressure,
             seriesLabel(u"발열 상태"_qs, u"Thermal State"_qs, copy),
             sampleSummary(history.thermalPressure, language)},
            {copy.text("시스템 가동 시간", "System Uptime"),
             uptimeText(snapshot.uptime, language),
             processors,
             std::nullopt,
             u"heatmapMid"_qs,
             {},
             {},
             {}},
        };
    } else {
        const bool cpu = kind_ == u"cpu";
        const Level level = cpu ? figures.cpuLevel : figures.memoryLevel;
        const auto delta = cpu ? figures.cpuHistoryDelta : figures.memoryHistoryDelta;
        const Trend trend = metricTrend(delta);
        level_ = levelName(level);
        pills_ = {
            QVariantMap{{u"text"_qs, copy.text("확인 전용", "Review only")}, {u"kind"_qs, u"neutral"_qs}},
            QVariantMap{{u"text"_qs, MacDashboardSystemCopy::levelTitle(level, language)},
                        {u"kind"_qs, levelPillKind(level)}},
            QVariantMap{{u"text"_qs, MacDashboardSystemCopy::trendLabel(trend, language)},
                        {u"kind"_qs, trend == Trend::rising ? u"caution"_qs : u"safe"_qs}},
            QVariantMap{{u"text"_qs, copy.text("안전 모드", "Safety mode")}, {u"kind"_qs, u"safe"_qs}}};
        const QString trendValue = MacDashboardSystemCopy::trendLabel(trend, language);
        const QString trendChange = MacDashboardSystemCopy::trendChangeText(delta, language);
        const QString localRow =
            copy.text("지표는 이 기기 안에서만 계산됩니다.", "Metrics are computed locally on this device.");
        if (cpu) {
            title_ = copy.text("CPU 분석 도구", "CPU Analysis Tool");
            symbol_ = u"cpu"_qs;
            description_ = copy.text("현재 CPU 사용률, 1분 부하 평균, 활성 코어, 최근 추세를 한 화면에서 "
                                     "해석합니다. 정리 작업과 분리된 읽기 전용 상태 분석입니다.",
                                     "Interpret current CPU usage, 1-minute load average, active cores, and "
                                     "recent trend in one read-only "
                                     "system analysis view.");
            const QString summary = sampleSummary(history.cpuLoad, language);
            cards = {
                {copy.text("CPU 부하", "CPU Load"), wholePercentText(figures.cpuUsageFraction), loadSummary,
                 figures.cpuUsageFraction, u"heatmapMid"_qs, history.cpuLoad, cpuSeriesLabel, summary},
                {copy.text("부하 평균", "Load Average"),
                 wholePercentText(figures.loadPerCore),
                 MacDashboardSystemCopy::loadAcrossCores(snapshot.cpuLoadAverage,
                                                         snapshot.activeProcessorCount, language),
                 figures.loadPerCore,
                 u"caution"_qs,
                 {},
                 {},
                 {}},
                {copy.text("활성 코어", "Active Cores"),
                 QString::number(snapshot.activeProcessorCount) + u" / "_qs +
                     QString::number(snapshot.processorCount),
                 processors,
                 figures.activeCoreShare,
                 u"safe"_qs,
                 {},
                 {},
                 {}},
                {copy.text("최근 추세", "Recent Trend"), trendValue, trendChange, std::nullopt,
                 trendTint(trend), history.cpuLoad, cpuSeriesLabel, summary},
            };
            interpretationCards_ = {
                interpretationCard(copy.text("해석", "Interpretation"), u"waveform.path.ecg"_qs,
                                   levelTint(level), MacDashboardSystemCopy::cpuGuidance(level, language),
                                   {MacDashboardSystemCopy::cpuAction(level, language),
                                    copy.text("Korvane은 CPU 사용량을 줄인다고 파일을 삭제하지 않습니다.",
                                              "Korvane does not delete files to reduce CPU load.")}),
                interpretationCard(
                    copy.text("측정 방식", "Measurement Method"), u"checkmark.seal"_qs, u"heatmapMid"_qs,
                    copy.text("macOS 공개 host CPU 통계와 load average를 사용합니다. 앱별 CPU 점유율이나 "
                              "사설 센서 데이터는 수집하지 않습니다.",
                              "Uses public macOS host CPU statistics and load average. It does not collect "
                              "per-app CPU "
                              "ownership or private sensor data."),
                    {localRow, copy.text("CPU 분석은 자동 정리를 실행하지 않습니다. 지원되는 환경에서만 "
                                         "사용자가 선택한 앱에 정상 종료 요청을 보냅니다.",
                                         "CPU analysis never starts cleanup automatically. It only sends "
                                         "user-confirmed normal quit "
                                         "requests when supported.")})};
        } else {
            title_ = copy.text("메모리 분석 도구", "Memory Analysis Tool");
            symbol_ = u"memorychip"_qs;
            description_ = copy.text(
                "사용 중인 메모리, 여유 메모리, 압박 단계, 최근 추세를 함께 보여줍니다. 메모리를 직접 "
                "조작하지 않고 안전한 상태 판단을 돕습니다.",
                "Review used memory, free memory, pressure level, and recent trend together. It guides safe "
                "interpretation without purging memory.");
            const QString summary = sampleSummary(history.memoryUsage, language);
            const QString estimate = MacDashboardSystemCopy::memoryUseEstimate(pressure, language);
            cards = {
                {copy.text("메모리", "Memory"), used + u" / "_qs + physical, estimate,
                 figures.memoryUsageFraction, u"heatmapMid"_qs, history.memoryUsage, memorySeriesLabel,
                 summary},
                {copy.text("여유 메모리", "Free Memory"),
                 memoryByteText(figures.freeMemoryBytes, language),
                 copy.text("현재 스냅샷 기준 추정치", "Estimated from the current snapshot"),
                 1 - figures.memoryUsageFraction,
                 u"heatmapMid"_qs,
                 {},
                 {},
                 {}},
                {copy.text("메모리 압박", "Memory Pressure"),
                 MacDashboardSystemCopy::memoryPressureTitle(pressure, language),
                 estimate,
                 std::nullopt,
                 levelTint(level),
                 {},
                 {},
                 {}},
                {copy.text("최근 추세", "Recent Trend"), trendValue, trendChange, std::nullopt,
                 trendTint(trend), history.memoryUsage, memorySeriesLabel, summary},
            };
            interpretationCards_ = {
                interpretationCard(copy.text("해석", "Interpretation"),
                                   u"gauge.with.dots.needle.67percent"_qs, levelTint(level),
                                   MacDashboardSystemCopy::memoryGuidance(level, language),
                                   {MacDashboardSystemCopy::memoryAction(level, language),
                                    copy.text("저장 공간 정리 항목을 휴지통으로 옮기는 작업은 디스크 여유 "
                                              "공간 검토용이며 메모리 압박을 직접 낮추지 않습니다.",
                                              "Moving storage candidates to Trash is for disk-space review; "
                                              "it does not reduce memory "
                                              "pressure directly.")}),
                interpretationCard(
                    copy.text("측정 방식", "Measurement Method"), u"checkmark.seal"_qs, u"heatmapMid"_qs,
                    copy.text(
                        "macOS 공개 VM 통계에서 active, wired, compressed 메모리를 합산해 사용량을 "
                        "추정합니다. 캐시 비우기 명령은 실행하지 않습니다.",
                        "Estimates usage from public macOS VM statistics by combining active, wired, and "
                        "compressed memory. It never runs purge commands."),
                    {localRow,
                     copy.text("메모리 분석은 캐시 강제 비우기(purge)나 앱 강제 종료를 실행하지 않습니다.",
                               "Memory analysis never purges memory or force-quits apps.")})};
        }
    }
    cards_.clear();
    for (const Card& card : cards)
        cards_.append(cardMap(card, copy));
    emit changed();
}

} // namespace korvane

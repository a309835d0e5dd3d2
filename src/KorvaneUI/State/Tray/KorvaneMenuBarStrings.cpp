#include "KorvaneUI/State/Tray/KorvaneMenuBarStrings.h"

#include "Host/LocalizedText.h"

#include <cmath>

namespace korvane {

QString menuBarPercentText(double fraction) {
    if (!std::isfinite(fraction))
        return QStringLiteral("—");
    const long long percent = fraction < 0 ? 0 : std::llround(std::min(fraction, 1.0) * 100);
    return QString::number(percent) + QLatin1Char('%');
}

QString localizedThermalState(std::string_view thermalState, AppLanguage language) {
    static constexpr struct {
        std::string_view label;
        const char* korean;
    } known[] = {{"Nominal", "정상"},
                 {"Fair", "보통"},
                 {"Serious", "높음"},
                 {"Critical", "위험"},
                 {"Unknown", "알 수 없음"}};
    for (const auto& state : known) {
        if (state.label == thermalState)
            return KorvaneCopy(language).text(QString::fromUtf8(state.korean),
                                              QString::fromUtf8(state.label));
    }
    return language == AppLanguage::korean ? QStringLiteral("알 수 없음") : QString::fromUtf8(thermalState);
}

QString KorvaneMenuBarStrings::reminderMessage(const KorvaneMenuBarReminder& reminder,
                                               const KorvaneMenuBarStatusSnapshot& snapshot) const {
    using Kind = KorvaneMenuBarReminder::Kind;
    switch (reminder.kind) {
    case Kind::lowDiskSpace:
        return copy().filledText(
            QStringLiteral("여유 공간 {0} · {1} 남음"), QStringLiteral("Free space {0} · {1} left"),
            menuBarPercentText(snapshot.diskFreeFraction()), copy().byteSizeText(snapshot.diskFreeBytes));
    case Kind::highMemoryPressure:
        return copy().text(QStringLiteral("메모리 압박 높음 · 메모리 분석에서 실행 중인 앱을 검토하세요"),
                           QStringLiteral("High memory pressure · review running apps in Memory Analysis"));
    case Kind::thermalPressure:
        return copy().filledText(QStringLiteral("열 압박 {0} · 작업을 잠시 줄이세요"),
                                 QStringLiteral("Thermal pressure {0} · pause heavy work"),
                                 localizedThermalState(snapshot.systemSnapshot.thermalState, language));
    }
    return {};
}

QString KorvaneMenuBarStrings::notificationTitle(std::span<const KorvaneMenuBarReminder> reminders) const {
    const bool critical = std::ranges::any_of(reminders, [](const KorvaneMenuBarReminder& reminder) {
        return reminder.severity == KorvaneMenuBarReminder::Severity::critical;
    });
    return critical
               ? copy().text(QStringLiteral("Korvane 긴급 상태"), QStringLiteral("Korvane Critical Status"))
               : copy().text(QStringLiteral("Korvane 확인 필요"), QStringLiteral("Korvane Needs Review"));
}

QString KorvaneMenuBarStrings::notificationBody(std::span<const KorvaneMenuBarReminder> reminders,
                                                const KorvaneMenuBarStatusSnapshot& snapshot) const {
    std::vector<std::string> messages;
    for (const KorvaneMenuBarReminder& reminder : reminders)
        messages.push_back(reminderMessage(reminder, snapshot).toStdString());
    const QString list = QString::fromStdString(localizedListText(messages, rawValue(language)));
    return copy().filledText(
        QStringLiteral("{0} · 검토 알림일 뿐이며 정리를 실행하지 않습니다."),
        QStringLiteral("{0} · Review only; Korvane does not clean anything from notifications."), list);
}

QString KorvaneMenuBarStrings::updatedText(const KorvaneMenuBarStatusSnapshot& snapshot) const {
    const QString time =
        QString::fromStdString(localizedSkeletonDateText(snapshot.capturedAt, rawValue(language), "jmm"));
    return copy().filledText(QStringLiteral("최근 갱신 {0}"), QStringLiteral("Updated {0}"), time);
}

QString KorvaneMenuBarStrings::freeSpaceText(const KorvaneMenuBarStatusSnapshot& snapshot) const {
    return copy().filledText(QStringLiteral("{0} · 여유 {1}"), QStringLiteral("{0} · {1} free"),
                             copy().byteSizeText(snapshot.diskFreeBytes),
                             menuBarPercentText(snapshot.diskFreeFraction()));
}

QString KorvaneMenuBarStrings::usedSpaceText(const KorvaneMenuBarStatusSnapshot& snapshot) const {
    return copy().filledText(QStringLiteral("{0} / {1} 사용"), QStringLiteral("{0} / {1} used"),
                             copy().byteSizeText(snapshot.diskUsedBytes()),
                             copy().byteSizeText(snapshot.diskTotalBytes));
}

QString KorvaneMenuBarStrings::reviewTitle(KorvaneMenuBarReminder::Kind kind) const {
    using Kind = KorvaneMenuBarReminder::Kind;
    switch (kind) {
    case Kind::lowDiskSpace:
        return copy().text(QStringLiteral("정리 항목 검토"), QStringLiteral("Review Cleanup"));
    case Kind::highMemoryPressure:
        return copy().text(QStringLiteral("메모리 분석 열기"), QStringLiteral("Open Memory Analysis"));
    case Kind::thermalPressure:
        return copy().text(QStringLiteral("시스템 상태 보기"), QStringLiteral("Review System Status"));
    }
    return {};
}

} // namespace korvane

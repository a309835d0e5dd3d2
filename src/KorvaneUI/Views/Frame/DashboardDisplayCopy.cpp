#include "KorvaneUI/Views/Frame/DashboardDisplayCopy.h"

#include "KorvaneUI/Copy/KorvaneCopy.h"

#include <cmath>

namespace korvane {
namespace {

// A fraction as a whole percentage; what is not a fraction counts as none, and more than all as all.
QString percentText(double sample) {
    const double fraction = std::isfinite(sample) && sample >= 0 ? std::min(sample, 1.0) : 0.0;
    // As "%.0f" rounds: an exact half goes to the even neighbour.
    return QString::number(static_cast<long long>(std::nearbyint(fraction * 100))) + u'%';
}

} // namespace

QString outcomeMessageNow(const QString& kept, AppLanguage language) {
    QString (KorvaneCopy::*const notices[])()
        const = {&KorvaneCopy::cleanupPartialFailureMessage, &KorvaneCopy::cleanupCancelledMessage,
                 &KorvaneCopy::restorePartialFailureMessage, &KorvaneCopy::restoreCancelledMessage};
    const KorvaneCopy now(language);
    QStringList lines = kept.split(u'\n');
    for (QString& line : lines)
        for (const AppLanguage then : allCases<AppLanguage>())
            for (const auto notice : notices)
                if (line == (KorvaneCopy(then).*notice)())
                    line = (now.*notice)();
    return lines.join(u'\n');
}

QString title(KorvaneAppearanceMode mode, AppLanguage language) {
    const KorvaneCopy copy(language);
    switch (mode) {
    case KorvaneAppearanceMode::system: return copy.text("시스템", "System");
    case KorvaneAppearanceMode::light: return copy.text("라이트", "Light");
    case KorvaneAppearanceMode::dark: return copy.text("다크", "Dark");
    }
    Q_UNREACHABLE();
}

QString title(KorvaneTextScale scale, AppLanguage language) {
    const KorvaneCopy copy(language);
    switch (scale) {
    case KorvaneTextScale::standard: return copy.text("표준", "Standard");
    case KorvaneTextScale::large: return copy.text("크게", "Large");
    case KorvaneTextScale::extraLarge: return copy.text("아주 크게", "Extra Large");
    }
    Q_UNREACHABLE();
}

QString textScalePreviewLabel(const QString& scaleName, AppLanguage language) {
    return KorvaneCopy(language).filledText("{0} 크기 미리보기", "Preview at {0} size", scaleName);
}

QString MacDashboardMetricCopy::sampleSummary(std::span<const double> samples, AppLanguage language) {
    const KorvaneCopy copy(language);
    if (samples.empty())
        return copy.text("샘플 없음", "No samples");
    const qsizetype count = std::ssize(samples);
    const QString first = percentText(samples.front());
    const QString last = percentText(samples.back());
    if (language == AppLanguage::korean)
        return count == 1 ? copy.filledText("1개 샘플, {0} 측정", "", first)
                          : copy.filledText("{0}개 샘플, {1}에서 {2}로 변화", "", count, first, last);
    // Worded whole, so that "to" is translated with the rest.
    return count == 1 ? copy.filledText("", "{0}, {1}", copy.text({}, "1 sample"), first)
                      : copy.filledText("", "{0} samples, {1} to {2}", count, first, last);
}

} // namespace korvane

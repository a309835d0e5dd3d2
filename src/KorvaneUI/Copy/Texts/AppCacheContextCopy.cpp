#include "Host/Text.h"
#include "KorvaneUI/Copy/KorvaneCopy.h"

namespace korvane {
namespace {

// Identifiers come from folder names, which need not be UTF-8.
QString shown(const std::string& name) {
    return QString::fromStdString(displayText(name));
}

QString containerPart(const KorvaneCopy& copy, const AppCacheContext& context) {
    const QString identifier = shown(context.containerIdentifier);
    return context.containerKind == AppCacheContainerKind::groupContainer
               ? copy.text("그룹 식별자 " + identifier, "Group identifier " + identifier)
               : copy.text("앱 컨테이너 " + identifier, "App container " + identifier);
}

std::optional<QString> bundlePart(const KorvaneCopy& copy, const AppCacheContext& context) {
    if (context.matchedRunningBundleIdentifier) {
        const QString bundle = shown(*context.matchedRunningBundleIdentifier);
        return copy.text("일치한 번들 " + bundle, "matched bundle " + bundle);
    }
    if (!context.possibleBundleIdentifier) {
        return std::nullopt;
    }
    const QString bundle = shown(*context.possibleBundleIdentifier);
    return context.containerKind == AppCacheContainerKind::groupContainer
               ? copy.text("일치 가능 번들 " + bundle, "possible matching bundle " + bundle)
               : copy.text("번들 " + bundle, "bundle " + bundle);
}

QString runningPart(const KorvaneCopy& copy, const AppCacheContext& context) {
    switch (context.runningState) {
    case AppCacheRunningState::running:
        if (const auto name = context.matchedRunningDisplayName ? context.matchedRunningDisplayName
                                                                : context.appContainerDisplayName()) {
            return copy.text(shown(*name) + " 실행 중", shown(*name) + " is running");
        }
        return copy.text("일치 앱 실행 중", "matching app is running");
    case AppCacheRunningState::notRunning:
        return copy.text("일치 앱 실행 중 아님", "matching app is not running");
    case AppCacheRunningState::unknown: return copy.text("실행 상태 알 수 없음", "running state unknown");
    }
    Q_UNREACHABLE();
}

} // namespace

std::optional<QString>
KorvaneCopy::appCacheContextDetail(const std::optional<AppCacheContext>& context) const {
    if (!context) {
        return std::nullopt;
    }
    QStringList parts{containerPart(*this, *context)};
    if (const auto bundle = bundlePart(*this, *context)) {
        parts.append(*bundle);
    }
    parts.append(runningPart(*this, *context));
    return parts.join(" · ");
}

} // namespace korvane

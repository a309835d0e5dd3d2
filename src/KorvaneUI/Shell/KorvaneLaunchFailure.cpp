#include "KorvaneUI/Shell/KorvaneLaunchFailure.h"

#include "Desktop/LaunchFailureWindow.h"
#include "Desktop/UserDefaults.h"
#include "KorvaneUI/Copy/KorvaneCopy.h"
#include "KorvaneUI/Shell/ApplicationIcon.h"

#include <cstdio>

namespace korvane::KorvaneLaunchFailure {

QString unusableLockMessage(SingleInstance::UnusableLock problem, const QString& lockPath,
                            AppLanguage language) {
    const KorvaneCopy copy(language);
    switch (problem) {
    case SingleInstance::UnusableLock::folder:
        return copy.filledText(
            "Korvane을 시작할 수 없습니다. 잠금 파일 {0}이(가) 폴더여서 어떤 Korvane도 사용할 수 "
            "없습니다. 지우거나 이름을 바꾼 뒤 Korvane을 다시 시작하세요.",
            "Korvane cannot start: its lock {0} is a folder, so no Korvane can hold it. Remove "
            "or rename it, then start Korvane again.",
            lockPath);
    case SingleInstance::UnusableLock::link:
        return copy.filledText(
            "Korvane을 시작할 수 없습니다. 잠금 파일 {0}이(가) 링크여서 어떤 Korvane도 사용할 수 "
            "없습니다. 지우거나 이름을 바꾼 뒤 Korvane을 다시 시작하세요.",
            "Korvane cannot start: its lock {0} is a link, so no Korvane can hold it. Remove "
            "or rename it, then start Korvane again.",
            lockPath);
    case SingleInstance::UnusableLock::notAPlainFile:
    case SingleInstance::UnusableLock::none: break;
    }
    return copy.filledText(
        "Korvane을 시작할 수 없습니다. 잠금 파일 {0}이(가) 일반 파일이 아니어서 어떤 Korvane도 "
        "사용할 수 없습니다. 지우거나 이름을 바꾼 뒤 Korvane을 다시 시작하세요.",
        "Korvane cannot start: its lock {0} is not a plain file, so no Korvane can hold it. "
        "Remove or rename it, then start Korvane again.",
        lockPath);
}

QString unansweredMessage(AppLanguage language) {
    return KorvaneCopy(language).text("Korvane이 이미 실행 중이지만 응답하지 않았습니다.",
                                      "Korvane is already running, but did not answer.");
}

AppLanguage language(const HomeLayout& layout) {
    UserDefaults stored;
    if (const auto code =
            UserDefaults::storedString(UserDefaults::defaultFileURL(layout), languageStorageKey))
        stored.set(languageStorageKey, *code);
    return currentLanguage(stored);
}

int tell(const HomeLayout& layout, const std::function<QString(AppLanguage)>& message) {
    std::fprintf(stderr, "%s\n", message(AppLanguage::english).toLocal8Bit().constData());
    const KorvaneCopy copy(language(layout));
    installApplicationIcon();
    showLaunchFailureWindow(copy.text("Korvane을 시작할 수 없음", "Korvane Cannot Start"),
                            message(copy.language()), copy.text("확인", "OK"));
    return 1;
}

} // namespace korvane::KorvaneLaunchFailure

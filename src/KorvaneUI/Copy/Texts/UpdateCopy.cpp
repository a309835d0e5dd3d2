#include "KorvaneUI/Copy/KorvaneCopy.h"

namespace korvane {

QString KorvaneCopy::installedVersionMessage(const QString& version) const {
    if (version.isEmpty()) {
        return text(
            "이 Korvane이 설치된 버전입니다. 업데이트는 시스템의 패키지 관리자를 통해 제공됩니다.",
            "This Korvane is the installed version. Updates come from your system's package manager.");
    }
    return filledText(
        "실행 중인 Korvane {0}이 설치된 버전입니다. 업데이트는 시스템의 패키지 관리자를 통해 제공됩니다.",
        "Korvane {0}, which is running, is the installed version. Updates come from your system's "
        "package manager.",
        version);
}

} // namespace korvane

#include "KorvaneUI/Copy/KorvaneCopy.h"

namespace korvane {

QString KorvaneCopy::ignoreListLoadFailure(const QString& message) const {
    return filledText(
        "숨긴 항목 목록을 불러오지 못했습니다. 손상된 목록은 백업 후 초기화했습니다: {0}",
        "Could not load ignored cleanup items. The saved ignore list was backed up and reset: {0}", message);
}

QString KorvaneCopy::ignoreListSaveFailure(const QString& message) const {
    return filledText("숨긴 항목 목록을 저장하지 못했습니다: {0}",
                      "Could not save ignored cleanup items: {0}", message);
}

QString KorvaneCopy::customFoldersLoadFailure(const QString& message) const {
    return filledText(
        "사용자 지정 스캔 폴더를 불러오지 못했습니다. 손상된 목록은 백업 후 초기화했습니다: {0}",
        "Could not load custom scan folders. The saved folder list was backed up and reset: {0}", message);
}

QString KorvaneCopy::customFoldersSaveFailure(const QString& message) const {
    return filledText("사용자 지정 스캔 폴더를 저장하지 못했습니다: {0}",
                      "Could not save custom scan folders: {0}", message);
}

QString KorvaneCopy::homeAccessExpiredMessage() const {
    return text("홈 폴더 접근 권한이 만료되어 자동 해제됐습니다. 다시 허용하세요.",
                "Home folder access bookmark expired and was cleared. Grant access again.");
}

QString KorvaneCopy::homeAccessSaveFailure(const QString& message) const {
    return filledText("홈 폴더 접근 권한을 저장하지 못했습니다: {0}",
                      "Could not save home folder access bookmark: {0}", message);
}

QString KorvaneCopy::homeAccessLoadFailure(const QString& message) const {
    return filledText(
        "홈 폴더 접근 권한을 불러오지 못했습니다. 손상된 데이터는 백업 후 초기화했습니다: {0}",
        "Could not load home folder access bookmark. The saved bookmark was backed up and reset: {0}",
        message);
}

QString KorvaneCopy::homeAccessResolveFailure(const QString& message) const {
    return filledText("홈 폴더 접근 권한을 복원하지 못해 자동 해제했습니다. 다시 허용하세요: {0}",
                      "Could not resolve home folder access bookmark and cleared it. Grant access again: {0}",
                      message);
}

} // namespace korvane

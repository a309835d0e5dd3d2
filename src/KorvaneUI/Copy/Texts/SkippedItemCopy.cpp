#include "CleanerCore/Scan/SkippedItem.h"
#include "Host/Text.h"
#include "KorvaneUI/Copy/FolderAccessSkipReason.h"
#include "KorvaneUI/Copy/KorvaneCopy.h"

#include <algorithm>
#include <functional>

namespace korvane {
namespace {

struct KnownReason {
    const char* reason;
    const char* korean;
};

constexpr auto knownReasons = std::to_array<KnownReason>({
    {StorageScannerSkipReason::folderDoesNotExist, "폴더가 없거나 폴더가 아닙니다."},
    {StorageScannerSkipReason::symbolicLinkSkipped, "안전을 위해 심볼릭 링크는 건너뜁니다."},
    {StorageScannerSkipReason::protectedUserDataPath, "보호된 사용자 데이터 경로입니다."},
    {StorageScannerSkipReason::containsProtectedUserData, "보호된 사용자 데이터가 포함되어 있습니다."},
    {StorageScannerSkipReason::recentlyModified, "최근에 수정되어 건너뜁니다."},
    {StorageScannerSkipReason::emptyItem, "비어 있는 항목입니다."},
    {StorageScannerSkipReason::folderInventoryLimitExceeded,
     "한 번에 안전하게 확인할 수 있는 항목 수를 초과해 건너뜁니다."},
    {StorageScannerSkipReason::duplicateHashBudgetExceeded,
     "중복 확인을 위해 한 번에 해시할 수 있는 파일 크기를 초과해 건너뜁니다."},
    {StorageScannerSkipReason::duplicateFingerprintBudgetExceeded,
     "중복 확인을 위해 한 번에 샘플링할 수 있는 파일 수나 용량을 초과해 건너뜁니다."},
    {StorageScannerSkipReason::couldNotEnumerateFolder, "폴더 내용을 확인할 수 없습니다."},
    {StorageScannerSkipReason::scanRootNotCandidate, "스캔을 시작한 최상위 폴더는 정리할 항목이 아닙니다."},
    {StorageScannerSkipReason::couldNotEnumeratePackage, "패키지 내용을 확인할 수 없습니다."},
    {FolderAccessSkipReason::customFolder, "사용자 지정 폴더에 접근할 수 없습니다. 폴더를 다시 추가하거나 "
                                           "파일 및 폴더 또는 전체 디스크 접근 권한을 확인하세요."},
    {FolderAccessSkipReason::homeFolder,
     "홈 폴더에 접근할 수 없습니다. 설정에서 홈 폴더 접근을 해제한 뒤 다시 허용하고 스캔하세요."},
});

} // namespace

QString KorvaneCopy::accessSkippedCount(qint64 count) const {
    return filledText("접근 권한 때문에 {0}개 항목을 건너뛰었습니다",
                      "{0} {1} skipped due to access permissions", count,
                      countedNoun(count, "item", "items"));
}

QString KorvaneCopy::skippedAccessAdvice() const {
    return text("건너뛴 경로와 이유는 검토 자료에서 확인할 수 있습니다. 시스템 설정에서 필요한 권한을 직접 "
                "조정한 뒤 다시 스캔하세요.",
                "Review the skipped paths and reasons in Review & Evidence. Adjust the needed access "
                "yourself in System Settings, then scan again.");
}

QString KorvaneCopy::reviewSkippedItemsTitle() const {
    return text("건너뛴 항목 검토", "Review Skipped Items");
}

QString KorvaneCopy::scanAgainTitle() const {
    return text("다시 스캔", "Scan Again");
}

QString KorvaneCopy::skippedTitle() const {
    return text("건너뜀", "Skipped");
}

QString KorvaneCopy::itemCount(qint64 count) const {
    return filledText("{0}개", count == 1 ? "1 item" : "{0} items", count);
}

QString KorvaneCopy::notSelectedNote(qint64 count) const {
    return filledText("{0}개 항목은 정리 대상으로 선택되지 않았습니다. 보호 경로, 최근 작업, 링크, "
                      "접근/메타데이터 문제, 스캔 예산 초과를 먼저 이유별로 확인하세요.",
                      count == 1 ? "1 item was not selected for cleanup. Review the safety reason before "
                                   "changing permissions, moving files, or rescanning."
                                 : "{0} items were not selected for cleanup. Review the safety reasons "
                                   "before changing permissions, moving files, or rescanning.",
                      count);
}

QString KorvaneCopy::skippedReasonsSentence(const std::vector<SkippedItem>& items) const {
    // Each reason once, the most frequent first; what could not be read says so in its own words, which may
    // hold a path, and is counted as one reason.
    std::vector<std::pair<QString, qint64>> reasons;
    bool anyRecent = false;
    for (const SkippedItem& item : items) {
        const bool isKnown = std::ranges::any_of(
            knownReasons, [&](const KnownReason& known) { return item.reason == known.reason; });
        anyRecent = anyRecent || item.reason == StorageScannerSkipReason::recentlyModified;
        QString label =
            isKnown ? skipReasonText(item.reason)
                    : text("접근 권한이나 속성을 읽을 수 없음", "Access or attributes could not be read");
        while (label.endsWith(u'.') || label.endsWith(u'。'))
            label.chop(1);
        const auto place = std::ranges::find(reasons, label, &std::pair<QString, qint64>::first);
        if (place == reasons.end())
            reasons.emplace_back(label, 1);
        else
            ++place->second;
    }
    std::ranges::stable_sort(reasons, std::greater{}, &std::pair<QString, qint64>::second);
    QStringList named;
    for (const auto& [label, count] : reasons)
        named.append(items.size() == 1 ? label : label + " (" + QString::number(count) + ')');
    const QString list = named.join(u" · ");
    QString sentence = items.size() == 1 ? text("1개 항목을 검토에서 제외했습니다. 이유: " + list + '.',
                                                "1 item was left out of review. Reason: " + list + '.')
                                         : filledText("{0}개 항목을 검토에서 제외했습니다. 이유: {1}.",
                                                      "{0} items were left out of review. Reasons: {1}.",
                                                      qint64(items.size()), list);
    if (anyRecent)
        sentence +=
            ' ' + text("최근 수정된 항목은 권한 오류가 아니며, 시간이 지난 뒤 다시 스캔하면 목록에 나타날 "
                       "수 있습니다.",
                       "Recently modified items are not permission errors; they may be listed once they "
                       "are older and you scan again.");
    return sentence;
}

QString KorvaneCopy::skipReasonText(std::string_view reason) const {
    for (const KnownReason& known : knownReasons) {
        if (reason == known.reason) {
            return text(known.korean, known.reason);
        }
    }
    // Any other reason may hold a path, which no template may reword.
    return QString::fromStdString(displayText(reason));
}

QString KorvaneCopy::stepProgress(qint64 step, qint64 total) const {
    return filledText("{1}단계 중 {0}단계", "Step {0} of {1}", step, total);
}

QString KorvaneCopy::samplePathsTitle(qint64 count) const {
    return filledText("샘플 경로 {0}개", "Sample paths ({0})", count);
}

QString KorvaneCopy::examplePaths(const QStringList& paths) const {
    return filledText("예: {0}", "Examples: {0}", paths.join(" · "));
}

QString KorvaneCopy::copyPathsTitle() const {
    return text("경로 복사", "Copy paths");
}

QString KorvaneCopy::copyablePathList(const QStringList& paths) const {
    return paths.join(u'\n');
}

QString KorvaneCopy::permissionStepsTitle() const {
    return text("권한 해결 단계", "Access Guidance");
}

QString KorvaneCopy::permissionStepsIntro() const {
    return text("권한은 직접 허용해야 합니다. 읽지 못한 경로를 확인하고, 필요한 macOS 권한 또는 폴더 접근을 "
                "허용한 뒤 다시 스캔하세요.",
                "Review skipped paths, update the needed macOS permission or folder bookmark yourself, then "
                "scan again. Korvane cannot grant access automatically.");
}

QString KorvaneCopy::openPrivacySettingsTitle() const {
    return text("개인정보 보호 설정 열기", "Open Privacy Settings");
}

} // namespace korvane

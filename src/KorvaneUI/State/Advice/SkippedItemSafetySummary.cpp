#include "KorvaneUI/State/Advice/SkippedItemSafetySummary.h"

#include "KorvaneUI/Copy/FolderAccessSkipReason.h"
#include "KorvaneUI/Copy/KorvaneCopy.h"

#include <algorithm>
#include <utility>

namespace korvane {
namespace {

namespace Reason = StorageScannerSkipReason;
using Kind = SkippedItemSafetySummary::Bucket::Kind;

constexpr std::pair<std::string_view, Kind> kindsByReason[] = {
    {Reason::protectedUserDataPath, Kind::protectedData},
    {Reason::containsProtectedUserData, Kind::protectedData},
    {Reason::recentlyModified, Kind::recentWork},
    {Reason::symbolicLinkSkipped, Kind::symbolicLinks},
    {Reason::couldNotEnumerateFolder, Kind::accessOrMetadata},
    {Reason::couldNotEnumeratePackage, Kind::accessOrMetadata},
    {FolderAccessSkipReason::customFolder, Kind::accessOrMetadata},
    {FolderAccessSkipReason::homeFolder, Kind::accessOrMetadata},
    {Reason::emptyItem, Kind::emptyOrMissing},
    {Reason::folderDoesNotExist, Kind::emptyOrMissing},
    {Reason::folderInventoryLimitExceeded, Kind::scanBudget},
    {Reason::duplicateHashBudgetExceeded, Kind::scanBudget},
    {Reason::duplicateFingerprintBudgetExceeded, Kind::scanBudget},
    {Reason::scanRootNotCandidate, Kind::scanRootBoundary},
};

} // namespace

SkippedItemSafetySummary SkippedItemSafetySummary::of(std::span<const SkippedItem> skippedItems) {
    SkippedItemSafetySummary summary{.totalCount = std::ssize(skippedItems)};
    for (const Kind kind : allCases<Kind>()) {
        summary.buckets.push_back({.kind = kind});
    }
    for (const SkippedItem& item : skippedItems) {
        ++summary.buckets[static_cast<std::size_t>(kindForReason(item.reason))].count;
    }
    std::erase_if(summary.buckets, [](const Bucket& bucket) { return bucket.count == 0; });
    return summary;
}

Kind SkippedItemSafetySummary::kindForReason(std::string_view reason) {
    for (const auto& [knownReason, kind] : kindsByReason) {
        if (reason == knownReason) {
            return kind;
        }
    }
    return Kind::other;
}

std::int64_t SkippedItemSafetySummary::count(Kind kind) const {
    const auto bucket = std::ranges::find(buckets, kind, &Bucket::kind);
    return bucket == buckets.end() ? 0 : bucket->count;
}

QString skipBucketTitle(Kind kind, AppLanguage language) {
    const KorvaneCopy copy(language);
    switch (kind) {
    case Kind::protectedData: return copy.text("보호된 데이터", "Protected data");
    case Kind::recentWork: return copy.text("최근 작업", "Recent work");
    case Kind::symbolicLinks: return copy.text("심볼릭 링크", "Symbolic links");
    case Kind::accessOrMetadata: return copy.text("접근/메타데이터", "Access or metadata");
    case Kind::emptyOrMissing: return copy.text("없거나 빈 항목", "Empty or missing");
    case Kind::scanBudget: return copy.text("스캔 예산", "Scan budget");
    case Kind::scanRootBoundary: return copy.text("스캔 경계", "Scan boundary");
    case Kind::other: return copy.text("기타 이유", "Other reason");
    }
    Q_UNREACHABLE();
}

QString skipBucketExplanation(Kind kind, AppLanguage language) {
    const KorvaneCopy copy(language);
    switch (kind) {
    case Kind::protectedData:
        return copy.text("iCloud, 사진, 키체인, Mail/Messages 같은 보호 데이터는 후보에서 제외합니다.",
                         "Protected locations such as iCloud, Photos, Keychain, Mail, and Messages stay out "
                         "of cleanup candidates.");
    case Kind::recentWork:
        return copy.text("최근 수정된 항목은 진행 중인 작업일 수 있어 보류합니다.",
                         "Recently changed items are held back because they may be active work.");
    case Kind::symbolicLinks:
        return copy.text("링크 대상이 안전 범위를 벗어날 수 있어 따라가지 않습니다.",
                         "Links are not followed because their targets can leave the reviewed safety scope.");
    case Kind::accessOrMetadata:
        return copy.text("권한이나 속성 정보를 확인하지 못해 보수적으로 제외했습니다.",
                         "Korvane could not confirm access or file metadata, so it left the item out.");
    case Kind::emptyOrMissing:
        return copy.text("정리할 바이트가 없거나 더 이상 존재하지 않는 항목입니다.",
                         "The item has no cleanup bytes or no longer exists at the scanned path.");
    case Kind::scanBudget:
        return copy.text("대화형 스캔에서 안전한 시간/크기 예산을 넘겨 보류했습니다.",
                         "The interactive scan reached a safe time or size budget and held the item back.");
    case Kind::scanRootBoundary:
        return copy.text("사용자가 고른 최상위 스캔 폴더 자체는 정리 후보가 아닙니다.",
                         "The top-level folder you chose to scan is context, not a cleanup candidate.");
    case Kind::other:
        return copy.text("원시 이유를 확인한 뒤 다시 스캔하거나 범위를 조정하세요.",
                         "Review the raw reason before rescanning or changing scope.");
    }
    Q_UNREACHABLE();
}

} // namespace korvane

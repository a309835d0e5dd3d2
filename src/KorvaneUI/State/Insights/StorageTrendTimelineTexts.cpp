#include "KorvaneUI/State/Insights/StorageTrendTimelineTexts.h"

#include "KorvaneUI/Copy/KorvaneCopy.h"

namespace korvane {
namespace {

using Kind = StorageTrendTimeline::Point::Kind;
using Assessment = CleanupReappearanceObservation::Assessment;

// A point without an assessment has not been compared yet.
Assessment assessmentOf(const StorageTrendTimeline::Point& point) {
    return point.reappearanceAssessment.value_or(Assessment::awaitingFollowupScan);
}

// The page that a point names, also when it has no link.
QString pageTitle(const StorageTrendTimeline::Point& point, MacDashboardSection fallback,
                  AppLanguage language) {
    return sectionTitle(point.action ? point.action->destination : fallback, language);
}

} // namespace

QString trendPointTitle(const StorageTrendTimeline::Point& point, AppLanguage language) {
    const KorvaneCopy copy(language);
    switch (point.kind) {
    case Kind::currentStorage: return copy.text("현재 여유 공간", "Current free space");
    case Kind::lowDiskReminder: return copy.text("여유 공간 낮음", "Low free-space reminder");
    case Kind::cleanupScanEstimate: return copy.text("정리 가능 용량", "Cleanup scan estimate");
    case Kind::insightReviewOpportunity: return copy.text("추가 검토 항목", "Review opportunity");
    case Kind::movedToTrashPending: return copy.text("휴지통 이동 기록", "Trash move recorded");
    case Kind::recoveredSpace: return copy.text("확보된 여유 공간", "Space recovered record");
    case Kind::recordedCleanupReappearance: break;
    }
    switch (assessmentOf(point)) {
    case Assessment::noRecentCleanup:
    case Assessment::awaitingFollowupScan: return copy.text("후속 스캔 대기", "Awaiting follow-up scan");
    case Assessment::noRecordedCleanedItems:
        return copy.text("정리 항목 비교 불가", "Cleanup comparison unavailable");
    case Assessment::ambiguousAfterRestore: return copy.text("복원 가능성 있음", "Restore may explain it");
    case Assessment::noSamePathReappearance:
        return copy.text("같은 경로 재관측 없음", "No same-path reappearance");
    case Assessment::partialReappearance:
    case Assessment::substantialReappearance:
        return copy.text("정리 항목 재관측", "Cleanup item observed again");
    }
    Q_UNREACHABLE();
}

QString trendPointSubtitle(const StorageTrendTimeline::Point& point, AppLanguage language) {
    const KorvaneCopy copy(language);
    const std::int64_t count = point.itemCount;
    switch (point.kind) {
    case Kind::currentStorage:
    case Kind::lowDiskReminder: return copy.text("현재 스냅샷", "Current snapshot");
    case Kind::cleanupScanEstimate:
        return copy.filledText("{0}개 항목 · 검토 필요", "{0} candidates · review required", count);
    case Kind::insightReviewOpportunity:
        return copy.filledText("{0}개 항목 · 추가 검토", "{0} items · review opportunity", count);
    case Kind::movedToTrashPending:
        return copy.filledText("{0}개 항목 · 확보 전", "{0} items · pending recovery", count);
    case Kind::recoveredSpace: return copy.filledText("{0}개 항목 · 확보됨", "{0} items · recovered", count);
    case Kind::recordedCleanupReappearance: break;
    }
    switch (assessmentOf(point)) {
    case Assessment::noRecentCleanup:
    case Assessment::awaitingFollowupScan: return copy.text("후속 스캔 대기", "Awaiting follow-up scan");
    case Assessment::noRecordedCleanedItems:
        return copy.text("항목 원장 없음 · 로컬 기록", "No item ledger · local record");
    case Assessment::ambiguousAfterRestore:
        return copy.text("복원 가능성 있음 · 로컬 기록", "Restore may explain it · local record");
    case Assessment::noSamePathReappearance:
        return copy.text("0개 항목 · 같은 경로 없음", "0 items · no same path");
    case Assessment::partialReappearance:
    case Assessment::substantialReappearance:
        return copy.filledText("{0}개 항목 · 로컬 스캔 증거", "{0} items · local scan evidence", count);
    }
    Q_UNREACHABLE();
}

QString trendPointDetail(const StorageTrendTimeline::Point& point, AppLanguage language) {
    const KorvaneCopy copy(language);
    const QString a = copy.byteSizeText(point.bytes);
    const QString b = copy.byteSizeText(point.secondaryBytes);
    switch (point.kind) {
    case Kind::currentStorage:
        return copy.filledText("{0} 여유, {1} 사용 중인 현재 스냅샷입니다.",
                               "{0} free, {1} used. This is the current snapshot.", a, b);
    case Kind::lowDiskReminder:
        return copy.filledText(
            "여유 공간이 낮습니다. {0}에서 항목을 검토하세요. 자동 정리는 실행하지 않습니다.",
            "Free space is low. Open {0} to review candidates. Nothing runs automatically.",
            pageTitle(point, MacDashboardSection::cleanup, language));
    case Kind::cleanupScanEstimate:
        return copy.filledText("{0}는 최근 정리 스캔에서 찾은 정리 가능 용량입니다. 항목을 확인하기 전에는 "
                               "휴지통으로 이동하지 않습니다.",
                               "{0} is the latest cleanup scan estimate that still needs review. Nothing is "
                               "moved to Trash before you choose items.",
                               a);
    case Kind::insightReviewOpportunity: {
        const QString page = pageTitle(point, MacDashboardSection::largeFiles, language);
        return copy.filledText(
            "{1}에서 {0} 규모의 추가 검토 항목을 찾았습니다. 다른 예상치와 합산하지 않습니다.",
            "{0} review opportunity in {1}. It is not added to scan estimates as one "
            "recovery total.",
            a, page);
    }
    case Kind::movedToTrashPending:
        return copy.filledText("{0}를 휴지통으로 옮긴 기록입니다. 아직 확보된 여유 공간은 아니며, 실제 여유 "
                               "공간은 휴지통을 비운 뒤 늘어납니다.",
                               "{0} was moved to Trash. It is pending recovery; free space increases after "
                               "Trash is emptied.",
                               a);
    case Kind::recoveredSpace:
        return copy.filledText("{0}의 여유 공간이 실제로 확보된 기록입니다. 아직 처리하지 않은 예상치는 "
                               "{1}입니다.",
                               "{0} was recovered by a cleanup record. Remaining estimate is {1}.", a, b);
    case Kind::recordedCleanupReappearance: break;
    }
    switch (assessmentOf(point)) {
    case Assessment::noRecentCleanup:
    case Assessment::awaitingFollowupScan:
        return copy.text(
            "아직 비교할 후속 로컬 스캔 증거가 없습니다. 이 카드는 정리 실행을 시작하지 않습니다.",
            "There is no follow-up local scan evidence to compare yet. This card does not start "
            "cleanup.");
    case Assessment::noRecordedCleanedItems:
        return copy.text("최근 정리 기록은 있지만 항목별 원장 정보가 없어 같은 경로 비교를 만들 수 없습니다. "
                         "이 카드는 안내용입니다.",
                         "A recent cleanup was recorded, but item-level ledger details are unavailable, so "
                         "same-path comparison is not possible. This card is informational.");
    case Assessment::ambiguousAfterRestore:
        return copy.filledText(
            "나중에 복원한 기록이 있어 {0} 재관측은 복원 때문일 수 있습니다. 새 정리 기회로 "
            "단정하지 않습니다.",
            "A later restore may explain {0} observed again. It is not treated as a new "
            "cleanup opportunity.",
            a);
    case Assessment::noSamePathReappearance:
        return copy.text("최근 로컬 스캔에서 이전 정리 기록과 같은 경로가 다시 보이지 않았습니다. 분류별 "
                         "용량은 별도 참고 정보입니다.",
                         "No same recorded cleanup paths were seen again in the latest local scan. Category "
                         "bytes remain separate context.");
    case Assessment::partialReappearance:
        return copy.filledText("이전 정리 기록 {1} 중 {0}가 최근 로컬 스캔에서 같은 경로로 다시 보였습니다. "
                               "검토 참고이며 자동으로 이동하지 않습니다.",
                               "{0} from a prior {1} cleanup record was seen again at the same path in the "
                               "latest local scan. It is review evidence only; nothing moves automatically.",
                               a, b);
    case Assessment::substantialReappearance:
        return copy.filledText("이전 정리 기록 {1} 중 큰 비중인 {0}가 최근 로컬 스캔에서 같은 경로로 다시 "
                               "보였습니다. 원인을 검토하세요.",
                               "A large share of a prior {1} cleanup record, {0}, was seen again at the same "
                               "path in the latest local scan. Review the cause before choosing any action.",
                               a, b);
    }
    Q_UNREACHABLE();
}

QString trendPointSymbol(const StorageTrendTimeline::Point& point) {
    switch (point.kind) {
    case Kind::currentStorage: return QStringLiteral("internaldrive");
    case Kind::lowDiskReminder: return QStringLiteral("exclamationmark.triangle.fill");
    case Kind::cleanupScanEstimate: return QStringLiteral("magnifyingglass.circle.fill");
    case Kind::insightReviewOpportunity: return QStringLiteral("list.bullet.rectangle.fill");
    case Kind::movedToTrashPending: return QStringLiteral("trash.circle.fill");
    case Kind::recoveredSpace: return QStringLiteral("checkmark.circle.fill");
    case Kind::recordedCleanupReappearance: return QStringLiteral("arrow.clockwise.circle.fill");
    }
    Q_UNREACHABLE();
}

QString trendPointTint(const StorageTrendTimeline::Point& point) {
    switch (point.kind) {
    case Kind::currentStorage:
    case Kind::recoveredSpace: return QStringLiteral("safe");
    case Kind::lowDiskReminder:
    case Kind::movedToTrashPending: return QStringLiteral("caution");
    case Kind::cleanupScanEstimate:
    case Kind::insightReviewOpportunity: return QStringLiteral("accent");
    case Kind::recordedCleanupReappearance:
        return point.reappearanceAssessment == Assessment::noSamePathReappearance ? QStringLiteral("safe")
                                                                                  : QStringLiteral("caution");
    }
    Q_UNREACHABLE();
}

} // namespace korvane

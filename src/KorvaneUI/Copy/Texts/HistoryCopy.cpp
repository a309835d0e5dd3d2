#include "Host/LocalizedText.h"
#include "KorvaneUI/Copy/Catalog/CopyTranslation.h"
#include "KorvaneUI/Copy/KorvaneCopy.h"

namespace korvane {

QString KorvaneCopy::cleanupHistoryTitle() const {
    return text("정리 기록", "Cleanup History");
}

QString KorvaneCopy::cleanupHistoryEmptyText() const {
    return text("아직 기록된 정리 작업이 없습니다.", "No cleanup activity has been recorded yet.");
}

QString KorvaneCopy::cleanupHistoryLoadingText() const {
    return text("정리 기록을 불러오는 중…", "Loading cleanup history…");
}

QString KorvaneCopy::showAllHistoryTitle() const {
    return text("전체 기록 보기", "Show All History");
}

QString KorvaneCopy::showRecentHistoryTitle() const {
    return text("최근 기록만 보기", "Show Recent History");
}

QString KorvaneCopy::auditOperationTitle(CleanupAuditOperation operation) const {
    switch (operation) {
    case CleanupAuditOperation::clean: return text("정리", "Clean");
    case CleanupAuditOperation::restore: return text("복원", "Restore");
    }
    Q_UNREACHABLE();
}

QString KorvaneCopy::auditSourceTitle(CleanupAuditSource source) const {
    switch (source) {
    case CleanupAuditSource::cleanupDashboard: return text("정리 대시보드", "Cleanup dashboard");
    case CleanupAuditSource::macInsights: return text("저장 공간 분석", "Mac insights");
    case CleanupAuditSource::iOSSandbox: return text("iOS 샌드박스", "iOS sandbox");
    }
    Q_UNREACHABLE();
}

QString KorvaneCopy::auditEntrySummary(const CleanupAuditEntry& entry, const QString& sizeText) const {
    const QString cancelled = entry.wasCancelled ? text(" · 취소됨", " · cancelled") : QString();
    return filledText("{0}개 성공, {1}개 실패 · {2}{3}", "{0} succeeded, {1} failed · {2}{3}",
                      entry.succeededItemCount, entry.failedItemCount, sizeText, cancelled);
}

QString KorvaneCopy::auditEntryAccessibilityLabel(const CleanupAuditEntry& entry, const QString& sizeText,
                                                  const QString& dateText) const {
    const QString cancelled = entry.wasCancelled ? text(", 취소됨", ", cancelled") : QString();
    return filledText("{0}, {1}, {2}, {3}개 성공, {4}개 실패, {5}{6}",
                      "{0}, {1}, {2}, {3} succeeded, {4} failed, {5}{6}",
                      auditOperationTitle(entry.operation), auditSourceTitle(entry.source), dateText,
                      entry.succeededItemCount, entry.failedItemCount, sizeText, cancelled);
}

QString KorvaneCopy::unsavedAuditEntryNote() const {
    return text("정리 기록에 아직 저장하지 못함", "Not saved to the cleanup history yet");
}

QString KorvaneCopy::auditIntegrityStatus(const CleanupAuditChainReport& report, qint64 waiting) const {
    const qint64 checked = report.verifiedEntryCount + report.unverifiableEntryCount;
    // What waits to be saved has no link yet, and is not a record that lost one.
    if (waiting > 0 && checked == 0 && report.status != CleanupAuditChainStatus::broken) {
        return waiting == 1
                   ? text("기록 무결성: 작업 1건이 아직 저장을 기다리고 있어 확인하지 않았습니다.",
                          "Record integrity: 1 operation waits to be saved, so it is not checked yet.")
                   : filledText(
                         "기록 무결성: 작업 {0}건이 아직 저장을 기다리고 있어 확인하지 않았습니다.",
                         "Record integrity: {0} operations wait to be saved, so they are not checked yet.",
                         waiting);
    }
    QString status;
    switch (report.status) {
    case CleanupAuditChainStatus::intact:
        status =
            report.verifiedEntryCount == 1
                ? text("기록 무결성: 확인한 1건에서 바뀌거나 빠진 항목이 없습니다. 서명이 아니라 연결 "
                       "검사라서, "
                       "기록 전체를 다시 만든 위조까지 가려내지는 못합니다.",
                       "Record integrity: no entry was changed or removed in the 1 checked record. This is a "
                       "link check, not a signature, so a log rewritten in full would not be caught.")
                : filledText(
                      "기록 무결성: 확인한 {0}건에서 바뀌거나 빠진 항목이 없습니다. 서명이 아니라 연결 "
                      "검사라서, 기록 전체를 다시 만든 위조까지 가려내지는 못합니다.",
                      "Record integrity: no entry was changed or removed across the {0} checked "
                      "records. This is a link check, not a signature, so a log rewritten in full "
                      "would not be caught.",
                      report.verifiedEntryCount);
        break;
    case CleanupAuditChainStatus::unverifiable:
        status =
            report.unverifiableEntryCount == 1
                ? text("기록 무결성: 1건은 연결 정보가 없어 확인할 수 없습니다.",
                       "Record integrity: 1 record carries no link information, so it cannot be checked.")
                : filledText("기록 무결성: {0}건은 연결 정보가 없어 확인할 수 없습니다.",
                             "Record integrity: {0} records carry no link information, so they cannot be "
                             "checked.",
                             report.unverifiableEntryCount);
        break;
    case CleanupAuditChainStatus::broken:
        status =
            text("기록 무결성: 항목이 바뀌었거나 빠졌습니다. 이 기록은 더 이상 남겨진 그대로가 아닙니다.",
                 "Record integrity: an entry was changed or removed. This log no longer matches what was "
                 "written.");
        break;
    }
    if (waiting == 1)
        status += ' ' + text("작업 1건은 아직 저장을 기다리고 있어 확인하지 않았습니다.",
                             "1 more operation waits to be saved, and is not checked yet.");
    else if (waiting > 1)
        status += ' ' + filledText("작업 {0}건은 아직 저장을 기다리고 있어 확인하지 않았습니다.",
                                   "{0} more operations wait to be saved, and are not checked yet.", waiting);
    return status;
}

QString KorvaneCopy::keptAsideAuditLogStatus(const QStringList& paths) const {
    const QString list = paths.join(u", ");
    if (paths.size() == 1)
        return text(
            "기록 무결성: 이전 정리 기록 파일을 읽을 수 없어 따로 보관했습니다. 그 기록은 표시하거나 "
            "확인하지 않습니다: " +
                list,
            "Record integrity: an earlier cleanup history file could not be read, and was kept aside. "
            "Its records are neither listed nor checked: " +
                list);
    return text(
        "기록 무결성: 이전 정리 기록 파일을 읽을 수 없어 따로 보관했습니다. 그 기록은 표시하거나 "
        "확인하지 않습니다: " +
            list,
        "Record integrity: earlier cleanup history files could not be read, and were kept aside. Their "
        "records are neither listed nor checked: " +
            list);
}

QString KorvaneCopy::unreadableAuditLogStatus(bool isKeptAside) const {
    if (isKeptAside)
        return text(
            "기록 무결성: 이전 정리 기록 파일을 읽을 수 없어 이 기록 옆에 따로 보관했습니다. 그 항목은 "
            "표시하거나 확인하지 않습니다.",
            "Record integrity: the earlier cleanup history file could not be read, so it was kept aside "
            "next to this one. Its records are neither listed nor checked.");
    return text(
        "기록 무결성: 정리 기록 파일을 읽을 수 없어 그 항목을 표시하거나 확인하지 않습니다. 다음에 저장할 "
        "때 따로 보관됩니다.",
        "Record integrity: the cleanup history file could not be read, so its records are neither listed "
        "nor checked. It will be kept aside at the next save.");
}

QString KorvaneCopy::historyDateText(Date date) const {
    return QString::fromStdString(localizedSkeletonDateText(date, locale(), "yMMMdjmm"));
}

QString KorvaneCopy::activityRowAccessibilityLabel(const CleanupAuditEntry& entry, const QString& sizeText,
                                                   const QString& dateText) const {
    return auditEntryAccessibilityLabel(entry, sizeText, dateText);
}

QString KorvaneCopy::purgeableSpaceNote(const QString& sizeText) const {
    if (language_ == AppLanguage::korean)
        return "여유 공간 중 " + sizeText +
               "는 macOS가 자리가 필요할 때 스스로 비우는 몫입니다. 로컬 Time Machine 스냅샷이나 캐시된 "
               "iCloud 파일이 여기 들어가며, Korvane은 이 영역을 지우지 않습니다.";
    return translateCopy(sizeText +
                             " of the free space is what macOS reclaims on its own when it needs room. "
                             "Local Time Machine snapshots and cached iCloud files sit here, and Korvane "
                             "does not remove them.",
                         language_);
}

} // namespace korvane

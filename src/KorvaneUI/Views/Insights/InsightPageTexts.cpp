#include "KorvaneUI/Views/Insights/InsightPageTexts.h"

#include "Host/LocalizedText.h"

#include <cmath>

namespace korvane::insightpages {
namespace {

constexpr std::string_view duplicateDetailPrefix = "Duplicate set · ";

bool isKorean(const KorvaneCopy& copy) {
    return copy.language() == AppLanguage::korean;
}

// The engine's English labels of security findings, as Korean reads them.
QString koreanDetail(const std::string& detail) {
    static const std::pair<std::string_view, const char*> table[] = {
        {"Large file", "대용량 파일"},
        {"Downloads item", "다운로드 항목"},
        {"Installer package", "설치 패키지"},
        {"Disk image", "디스크 이미지"},
        {"Configuration profile", "구성 프로파일"},
        {"Executable command script", "실행 가능한 명령 스크립트"},
        {"Shell script", "셸 스크립트"},
        {"Application bundle", "앱 번들"},
        {"Automation workflow", "자동화 워크플로"},
        {"Web shortcut", "웹 바로가기"},
        {"Suspicious filename pattern", "검토가 필요한 파일명 패턴"},
    };
    for (const auto& [english, korean] : table) {
        if (detail == english)
            return QString::fromUtf8(korean);
    }
    return QString::fromStdString(detail);
}

QString modifiedAgeText(const QString& label, const std::optional<Date>& modified, Date reference,
                        const KorvaneCopy& copy) {
    if (!modified)
        return label;
    const QString age = relativeAgeText(*modified, reference, copy);
    return copy.filledText("{0} · {1} 전 수정", "{0} · modified {1} ago", label, age);
}

} // namespace

QString sectionTitle(MacInsightFileSection section, const KorvaneCopy& copy) {
    switch (section) {
    case MacInsightFileSection::largeFiles: return copy.text("대용량 파일", "Large File Candidates");
    case MacInsightFileSection::downloads: return copy.text("다운로드 폴더", "Downloads Folder");
    case MacInsightFileSection::duplicates: return copy.text("중복 파일", "Duplicate Candidates");
    case MacInsightFileSection::security:
        return copy.text("설치/스크립트 검토", "Installers & Scripts Review");
    }
    Q_UNREACHABLE();
}

QString emptyStateMessage(MacInsightFileSection section, const KorvaneCopy& copy) {
    switch (section) {
    case MacInsightFileSection::largeFiles:
        return copy.text(
            "표시할 오래된 대용량 파일이 없거나 최근 수정된 파일은 검토 목록에서 보류되었습니다.",
            "No older large files matched, or recently modified files are being held back from "
            "this review list.");
    case MacInsightFileSection::downloads:
        return copy.text(
            "표시할 오래된 다운로드 항목이 없거나 최근 다운로드는 검토 목록에서 보류되었습니다.",
            "No older Downloads items matched, or recent downloads are being held back from this "
            "review list.");
    case MacInsightFileSection::duplicates:
        return copy.text("해시가 같은 중복 묶음이 없거나 현재 선택 가능한 추가 사본이 없습니다.",
                         "No hash-confirmed duplicate groups were found, or no extra copies are currently "
                         "selectable.");
    case MacInsightFileSection::security:
        return copy.text("스캔 범위에 해당 항목이 없거나 접근 권한이 없어 건너뛰었습니다.",
                         "No matching candidates were found or accessible in the scan scope.");
    }
    Q_UNREACHABLE();
}

QString emptyStateSymbol(MacInsightFileSection section) {
    switch (section) {
    case MacInsightFileSection::largeFiles: return QStringLiteral("internaldrive.fill");
    case MacInsightFileSection::downloads: return QStringLiteral("arrow.down.circle.fill");
    case MacInsightFileSection::duplicates: return QStringLiteral("doc.on.doc.fill");
    case MacInsightFileSection::security: return QStringLiteral("checkmark.shield.fill");
    }
    Q_UNREACHABLE();
}

QString sectionGuidance(MacInsightFileSection section, const KorvaneCopy& copy) {
    switch (section) {
    case MacInsightFileSection::largeFiles:
        return copy.text(
            "오래된 대용량 파일만 표시하고 최근 수정된 파일은 보류합니다. 경로와 파일명을 확인한 뒤 선택한 "
            "항목만 휴지통으로 이동하세요.",
            "Only older large files are listed; recently modified files are held back. Review paths "
            "and names before moving selected items to Trash.");
    case MacInsightFileSection::downloads:
        return copy.text(
            "오래된 다운로드 항목만 표시하고 최근 다운로드는 보류합니다. 크기와 수정 시점을 검토한 뒤 선택한 "
            "항목만 휴지통으로 이동하세요.",
            "Only older Downloads items are listed; recent downloads are held back. Review size and "
            "modified date before moving selected items to Trash.");
    case MacInsightFileSection::duplicates:
        return copy.text(
            "중복 후보는 전체 파일 SHA-256 해시가 같은 파일만 표시합니다. 남겨 둘 항목은 문서/미디어 위치와 "
            "오래된 사본을 우선하며, 추가 사본만 선택할 수 있습니다.",
            "Duplicate candidates share the same full-file SHA-256 hash. The keeper favors "
            "document/media locations and older copies; only extras are selectable.");
    case MacInsightFileSection::security:
        return copy.text(
            "설치 파일, 스크립트, 구성 프로파일을 검토용으로 표시합니다. 이 탭에서는 삭제 대신 Finder에서 "
            "직접 확인하세요.",
            "Installers, scripts, and configuration profiles are shown for review. This tab is "
            "reveal-only; inspect items in Finder before deleting.");
    }
    Q_UNREACHABLE();
}

QStringList reviewSteps(const KorvaneCopy& copy) {
    return {copy.text("경로와 파일명 검토", "Review path and file name"),
            copy.text("최근 작업이 아닌지 확인", "Confirm it is not recent work"),
            copy.text("선택한 항목만 휴지통으로 이동", "Move selected items to Trash only")};
}

QString heldBackItemsNote(qint64 count, const KorvaneCopy& copy) {
    return copy.filledText(
        "{0}개 항목은 최근 수정되어 오래된 파일 검토에서 보류되었거나, macOS 권한 또는 읽기 제한 때문에 "
        "건너뛰었습니다. 최근 보류 항목은 권한 오류가 아니며, 충분히 시간이 지난 뒤 다시 스캔하면 검토 "
        "목록에 "
        "나타날 수 있습니다.",
        "{0} items were held back from older-file review because they were recently modified, or skipped "
        "because "
        "access/attributes could not be read. Recent holdbacks are not permission errors and may appear "
        "after "
        "they age, then you scan again.",
        count);
}

QString relativeAgeText(Date modified, Date reference, const KorvaneCopy& copy) {
    double seconds = reference - modified;
    if (!(seconds >= 0))
        seconds = 0;
    double value = 0;
    int unit = 0;
    if (seconds >= 86'400) {
        value = std::trunc(seconds / 86'400), unit = 2;
    } else if (seconds >= 3'600) {
        value = std::trunc(seconds / 3'600), unit = 1;
    } else {
        value = std::trunc(seconds / 60);
    }
    const qint64 count = value >= 2 ? static_cast<qint64>(value) : 1;
    static const char* const korean[] = {"{0}분", "{0}시간", "{0}일"};
    static const char* const singular[] = {"{0} minute", "{0} hour", "{0} day"};
    static const char* const plural[] = {"{0} minutes", "{0} hours", "{0} days"};
    return copy.filledText(QString::fromUtf8(korean[unit]),
                           QString::fromLatin1(count == 1 ? singular[unit] : plural[unit]), count);
}

QString fileDetailText(const FileInsight& file, const std::optional<DuplicateKeeperRecommendation>& keeper,
                       Date referenceDate, const KorvaneCopy& copy) {
    switch (file.kind) {
    case FileInsightKind::largeFile:
        return modifiedAgeText(copy.text("대용량 파일", "Large file"), file.lastModified, referenceDate,
                               copy);
    case FileInsightKind::download:
        return modifiedAgeText(copy.text("다운로드 항목", "Downloads item"), file.lastModified, referenceDate,
                               copy);
    case FileInsightKind::duplicate:
    case FileInsightKind::securitySignal: break;
    }
    const QString detail = QString::fromStdString(file.detail);
    if (file.detail.starts_with(duplicateDetailPrefix)) {
        QString copies = detail;
        copies.remove(QString::fromUtf8(duplicateDetailPrefix)).remove(QStringLiteral(" copies"));
        if (keeper) {
            const QString reasons = copy.keeperRecommendation(*keeper);
            return isKorean(copy) ? QStringLiteral("중복 묶음 · %1개 사본 · %2").arg(copies, reasons)
                                  : copy.text(QString(), detail + QStringLiteral(" · ") + reasons);
        }
        return isKorean(copy) ? QStringLiteral("중복 묶음 · %1개 사본").arg(copies) : detail;
    }
    return isKorean(copy) ? koreanDetail(file.detail) : detail;
}

QString fileAccessibilityLabel(const std::vector<std::optional<QString>>& parts, const KorvaneCopy& copy) {
    std::vector<std::string> items;
    for (const auto& part : parts) {
        if (part && !part->trimmed().isEmpty())
            items.push_back(part->trimmed().toStdString());
    }
    const std::string joined = localizedListText(items, copy.locale());
    if (!joined.empty() || items.empty())
        return QString::fromStdString(joined);
    QStringList list;
    for (const std::string& item : items)
        list.append(QString::fromStdString(item));
    return list.join(QStringLiteral(", "));
}

QString safetyName(CleanupSafety safety, const KorvaneCopy& copy) {
    const bool korean = isKorean(copy);
    switch (safety) {
    case CleanupSafety::safe: return korean ? QStringLiteral("안전") : QStringLiteral("Safe");
    case CleanupSafety::caution: return korean ? QStringLiteral("주의") : QStringLiteral("Caution");
    case CleanupSafety::manualReview:
        return korean ? QStringLiteral("수동 확인") : QStringLiteral("Manual Review");
    }
    Q_UNREACHABLE();
}

QString duplicateSummaryText(qint64 groups, qint64 files, const KorvaneCopy& copy) {
    return copy.filledText("{0}개 중복 묶음 · {1}개 파일", "{0} duplicate groups · {1} files", groups, files);
}

QString duplicateGroupTitle(qint64 number, qint64 copies, const KorvaneCopy& copy) {
    return copy.filledText("중복 묶음 {0} · {1}개 사본", "Duplicate group {0} · {1} copies", number, copies);
}

QString duplicateExtraBytesText(const QString& total, const QString& selectable, const KorvaneCopy& copy) {
    return copy.filledText("추가 사본 총량 {0} · 현재 선택 가능 {1}",
                           "Total extra-copy bytes {0} · currently selectable {1}", total, selectable);
}

QString duplicateHardLinkExclusionText(const QString& size, const KorvaneCopy& copy) {
    return copy.filledText(
        "하드링크로 블록을 공유하는 추가 사본 {0}는 회수 예상량에서 제외했습니다. 이 경로를 지워도 "
        "공간은 회수되지 않습니다.",
        "Excluded {0} of extra copies that share blocks through hardlinks. Deleting those paths "
        "recovers no space.",
        size);
}

QString duplicateGroupSelectionText(qint64 selected, qint64 selectable, qint64 extras,
                                    DuplicateGroupSelectionState state, const KorvaneCopy& copy) {
    switch (state) {
    case DuplicateGroupSelectionState::unavailable:
        return copy.filledText("추가 사본 {0}개 · 현재 선택 가능한 항목 없음",
                               "{0} extra copies · none currently selectable", extras);
    case DuplicateGroupSelectionState::none:
        return copy.filledText("선택 0개 / 선택 가능 {0}개 · 추가 사본 {1}개",
                               "0 selected / {0} selectable · {1} extra copies", selectable, extras);
    case DuplicateGroupSelectionState::partial:
        return copy.filledText("일부 선택: {0}개 / 선택 가능 {1}개 · 추가 사본 {2}개",
                               "Partially selected: {0} / {1} selectable · {2} extra copies", selected,
                               selectable, extras);
    case DuplicateGroupSelectionState::all:
        return copy.filledText("선택 가능한 추가 사본 {0}개 모두 선택됨 · 추가 사본 {1}개",
                               "All {0} selectable extras selected · {1} extra copies", selectable, extras);
    }
    Q_UNREACHABLE();
}

QString duplicateTrashCountText(qint64 count, const KorvaneCopy& copy) {
    if (count == 1)
        return copy.text("선택한 추가 사본 1개가 휴지통으로 이동됩니다",
                         "1 selected extra will be moved to Trash");
    return copy.filledText("선택한 추가 사본 {0}개가 휴지통으로 이동됩니다",
                           "{0} selected extras will be moved to Trash", count);
}

QString cleanConfirmationTitle(std::optional<MacInsightFileSection> section, const KorvaneCopy& copy) {
    return section == MacInsightFileSection::duplicates
               ? copy.text("선택한 추가 사본을 휴지통으로 이동할까요?",
                           "Move selected duplicate extras to Trash?")
               : copy.text("선택 항목을 휴지통으로 이동할까요?", "Move selected items to Trash?");
}

QString cleanConfirmationButtonTitle(std::optional<MacInsightFileSection> section, const KorvaneCopy& copy) {
    return section == MacInsightFileSection::duplicates
               ? copy.text("선택한 추가 사본 휴지통으로 이동", "Move selected extras to Trash")
               : copy.text("선택 항목을 휴지통으로 이동", "Move Selected to Trash");
}

QString cleanConfirmationMessage(std::optional<MacInsightFileSection> section, qint64 count,
                                 std::int64_t bytes, const KorvaneCopy& copy) {
    const QString size = copy.byteSizeText(bytes);
    if (section == MacInsightFileSection::duplicates)
        return copy.filledText(
            "선택한 중복 추가 사본 {0}개({1})만 휴지통으로 이동합니다. 남겨 둘 항목은 선택되지 않은 "
            "상태로 남아 있으며, 경로를 다시 확인한 뒤 계속하세요.",
            "This will move {0} selected duplicate extras ({1}) to Trash. Keeper files remain "
            "unselected; continue only after reviewing paths.",
            count, size);
    return copy.trashConfirmationMessage(count, size);
}

} // namespace korvane::insightpages

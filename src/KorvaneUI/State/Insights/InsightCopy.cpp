#include "KorvaneUI/State/Insights/InsightCopy.h"

#include "Host/LocalizedText.h"
#include "KorvaneUI/State/Insights/MacInsightsViewModel.h"

#include <cmath>
#include <map>

namespace korvane {
namespace {

using Section = MacInsightFileSection;

bool isKorean(const KorvaneCopy& copy) {
    return copy.language() == AppLanguage::korean;
}

const QString duplicateSetPrefix = QStringLiteral("Duplicate set · ");

} // namespace

QString insightCleanConfirmationTitle(std::optional<Section> section, const KorvaneCopy& copy) {
    return section == Section::duplicates
               ? copy.text("선택한 추가 사본을 휴지통으로 이동할까요?",
                           "Move selected duplicate extras to Trash?")
               : copy.text("선택 항목을 휴지통으로 이동할까요?", "Move selected items to Trash?");
}

QString insightCleanConfirmationButtonTitle(std::optional<Section> section, const KorvaneCopy& copy) {
    return section == Section::duplicates
               ? copy.text("선택한 추가 사본 휴지통으로 이동", "Move selected extras to Trash")
               : copy.text("선택 항목을 휴지통으로 이동", "Move Selected to Trash");
}

QString insightCleanConfirmationMessage(std::optional<Section> section, const MacInsightsViewModel& insights,
                                        const KorvaneCopy& copy) {
    const std::vector<FileInsight> files =
        section ? insights.selectedFiles(*section) : std::vector<FileInsight>();
    std::int64_t total = 0;
    for (const FileInsight& file : files) {
        total += file.sizeBytes;
    }
    const auto count = std::ssize(files);
    const QString size = copy.byteSizeText(total);
    return section == Section::duplicates ? duplicateCleanConfirmationMessage(count, size, copy)
                                          : copy.trashConfirmationMessage(count, size);
}

QString insightFileAccessibilityLabel(const std::vector<std::optional<QString>>& parts,
                                      const KorvaneCopy& copy) {
    std::vector<std::string> items;
    QStringList texts;
    for (const auto& part : parts) {
        if (part && !part->trimmed().isEmpty()) {
            items.push_back(part->trimmed().toStdString());
            texts.append(part->trimmed());
        }
    }
    const std::string joined = localizedListText(items, copy.locale());
    return joined.empty() ? texts.join(", ") : QString::fromStdString(joined);
}

QString insightSectionTitle(Section section, const KorvaneCopy& copy) {
    switch (section) {
    case Section::largeFiles: return copy.text("대용량 파일", "Large File Candidates");
    case Section::downloads: return copy.text("다운로드 폴더", "Downloads Folder");
    case Section::duplicates: return copy.text("중복 파일", "Duplicate Candidates");
    case Section::security: break;
    }
    return copy.text("설치/스크립트 검토", "Installers & Scripts Review");
}

QString insightEmptyStateMessage(Section section, const KorvaneCopy& copy) {
    switch (section) {
    case Section::largeFiles:
        return copy.text(
            "표시할 오래된 대용량 파일이 없거나 최근 수정된 파일은 검토 목록에서 보류되었습니다.",
            "No older large files matched, or recently modified files are being held back from this "
            "review list.");
    case Section::downloads:
        return copy.text(
            "표시할 오래된 다운로드 항목이 없거나 최근 다운로드는 검토 목록에서 보류되었습니다.",
            "No older Downloads items matched, or recent downloads are being held back from this "
            "review list.");
    case Section::duplicates:
        return copy.text("해시가 같은 중복 묶음이 없거나 현재 선택 가능한 추가 사본이 없습니다.",
                         "No hash-confirmed duplicate groups were found, or no extra copies are currently "
                         "selectable.");
    case Section::security: break;
    }
    return copy.text("스캔 범위에 해당 항목이 없거나 접근 권한이 없어 건너뛰었습니다.",
                     "No matching candidates were found or accessible in the scan scope.");
}

QString insightSectionExplanation(Section section, const KorvaneCopy& copy) {
    switch (section) {
    case Section::largeFiles:
        return copy.text(
            "오래된 대용량 파일만 표시하고 최근 수정된 파일은 보류합니다. 경로와 파일명을 확인한 뒤 "
            "선택한 항목만 휴지통으로 이동하세요.",
            "Only older large files are listed; recently modified files are held back. Review paths "
            "and names before moving selected items to Trash.");
    case Section::downloads:
        return copy.text(
            "오래된 다운로드 항목만 표시하고 최근 다운로드는 보류합니다. 크기와 수정 시점을 검토한 뒤 "
            "선택한 항목만 휴지통으로 이동하세요.",
            "Only older Downloads items are listed; recent downloads are held back. Review size and "
            "modified date before moving selected items to Trash.");
    case Section::duplicates:
        return copy.text(
            "중복 후보는 전체 파일 SHA-256 해시가 같은 파일만 표시합니다. 남겨 둘 항목은 문서/미디어 "
            "위치와 오래된 사본을 우선하며, 추가 사본만 선택할 수 있습니다.",
            "Duplicate candidates share the same full-file SHA-256 hash. The keeper favors "
            "document/media locations and older copies; only extras are selectable.");
    case Section::security: break;
    }
    return copy.text(
        "설치 파일, 스크립트, 구성 프로파일을 검토용으로 표시합니다. 이 탭에서는 삭제 대신 Finder에서 "
        "직접 확인하세요.",
        "Installers, scripts, and configuration profiles are shown for review. This tab is "
        "reveal-only; inspect items in Finder before deleting.");
}

QStringList insightReviewSteps(const KorvaneCopy& copy) {
    return {copy.text("경로와 파일명 검토", "Review path and file name"),
            copy.text("최근 작업이 아닌지 확인", "Confirm it is not recent work"),
            copy.text("선택한 항목만 휴지통으로 이동", "Move selected items to Trash only")};
}

QString insightFileDetailText(const FileInsight& file,
                              const std::optional<DuplicateKeeperRecommendation>& keeperRecommendation,
                              Date referenceDate, const KorvaneCopy& copy) {
    if (file.kind == FileInsightKind::largeFile || file.kind == FileInsightKind::download) {
        const QString label = file.kind == FileInsightKind::largeFile
                                  ? copy.text("대용량 파일", "Large file")
                                  : copy.text("다운로드 항목", "Downloads item");
        return modifiedAgeText(label, file.lastModified, referenceDate, copy);
    }
    const QString detail = QString::fromStdString(file.detail);
    if (detail.startsWith(duplicateSetPrefix)) {
        const QString copies = QString(detail).remove(duplicateSetPrefix).remove(QStringLiteral(" copies"));
        if (isKorean(copy)) {
            QString text = "중복 묶음 · " + copies + "개 사본";
            return keeperRecommendation ? text + " · " + copy.keeperRecommendation(*keeperRecommendation)
                                        : text;
        }
        // The recommendation is worded in the language first; the sentence around it takes it as it is.
        return keeperRecommendation
                   ? copy.text({}, detail + " · " + copy.keeperRecommendation(*keeperRecommendation))
                   : detail;
    }
    if (!isKorean(copy)) {
        return detail;
    }
    static const std::map<QString, QString> korean{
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
    const auto found = korean.find(detail);
    return found == korean.end() ? detail : found->second;
}

QString modifiedAgeText(const QString& label, std::optional<Date> lastModified, Date referenceDate,
                        const KorvaneCopy& copy) {
    if (!lastModified) {
        return label;
    }
    if (isKorean(copy)) {
        return label + " · " + relativeAgeText(*lastModified, referenceDate, copy) + " 전 수정";
    }
    // The age is worded whole, from English, so that no translation takes the label in as it comes.
    const QString age = relativeAgeText(*lastModified, referenceDate, KorvaneCopy(AppLanguage::english));
    return label + " · " + copy.text({}, "modified " + age + " ago");
}

QString relativeAgeText(Date from, Date to, const KorvaneCopy& copy) {
    double seconds = to - from;
    if (!(seconds >= 0)) {
        seconds = 0;
    }
    enum Unit { minute, hour, day };
    const Unit unit = seconds >= 86'400 ? day : seconds >= 3'600 ? hour : minute;
    const double length = unit == day ? 86'400 : unit == hour ? 3'600 : 60;
    const auto value = static_cast<std::int64_t>(std::trunc(seconds / length));
    const std::int64_t count = value >= 2 ? value : 1;
    static const char* const koreanUnits[] = {"분", "시간", "일"};
    static const char* const englishUnits[] = {"minute", "hour", "day"};
    if (isKorean(copy)) {
        return QString::number(count) + QString::fromUtf8(koreanUnits[unit]);
    }
    return copy.text({}, QString::number(count) + " " + englishUnits[unit] + (count == 1 ? "" : "s"));
}

QString duplicateSummaryText(std::int64_t groups, std::int64_t files, const KorvaneCopy& copy) {
    return copy.filledText("{0}개 중복 묶음 · {1}개 파일", "{0} duplicate groups · {1} files", groups, files);
}

QString duplicateGroupTitle(std::int64_t number, std::int64_t copies, const KorvaneCopy& copy) {
    return copy.filledText("중복 묶음 {0} · {1}개 사본", "Duplicate group {0} · {1} copies", number, copies);
}

QString duplicateExtraBytesText(const QString& total, const QString& selectable, const KorvaneCopy& copy) {
    return copy.filledText("추가 사본 총량 {0} · 현재 선택 가능 {1}",
                           "Total extra-copy bytes {0} · currently selectable {1}", total, selectable);
}

QString duplicateHardLinkExclusionText(const QString& size, const KorvaneCopy& copy) {
    return copy.filledText("하드링크로 블록을 공유하는 추가 사본 {0}는 회수 예상량에서 제외했습니다. 이 "
                           "경로를 지워도 공간은 회수되지 "
                           "않습니다.",
                           "Excluded {0} of extra copies that share blocks through hardlinks. Deleting those "
                           "paths recovers no space.",
                           size);
}

QString duplicateGroupSelectionText(std::int64_t selected, std::int64_t selectable, std::int64_t extras,
                                    DuplicateGroupSelectionState state, const KorvaneCopy& copy) {
    using State = DuplicateGroupSelectionState;
    switch (state) {
    case State::unavailable:
        return copy.filledText("추가 사본 {0}개 · 현재 선택 가능한 항목 없음",
                               "{0} extra copies · none currently selectable", extras);
    case State::none:
        return copy.filledText("선택 0개 / 선택 가능 {0}개 · 추가 사본 {1}개",
                               "0 selected / {0} selectable · {1} extra copies", selectable, extras);
    case State::partial:
        return copy.filledText("일부 선택: {0}개 / 선택 가능 {1}개 · 추가 사본 {2}개",
                               "Partially selected: {0} / {1} selectable · {2} extra copies", selected,
                               selectable, extras);
    case State::all: break;
    }
    return copy.filledText("선택 가능한 추가 사본 {0}개 모두 선택됨 · 추가 사본 {1}개",
                           "All {0} selectable extras selected · {1} extra copies", selectable, extras);
}

QString duplicateTrashCountText(std::int64_t count, const KorvaneCopy& copy) {
    return count == 1 ? copy.filledText("선택한 추가 사본 {0}개가 휴지통으로 이동됩니다",
                                        "1 selected extra will be moved to Trash", count)
                      : copy.filledText("선택한 추가 사본 {0}개가 휴지통으로 이동됩니다",
                                        "{0} selected extras will be moved to Trash", count);
}

QString duplicateCleanConfirmationMessage(std::int64_t count, const QString& size, const KorvaneCopy& copy) {
    return copy.filledText(
        "선택한 중복 추가 사본 {0}개({1})만 휴지통으로 이동합니다. 남겨 둘 항목은 선택되지 않은 "
        "상태로 남아 있으며, 경로를 다시 확인한 뒤 계속하세요.",
        "This will move {0} selected duplicate extras ({1}) to Trash. Keeper files remain "
        "unselected; continue only after reviewing paths.",
        count, size);
}

QString scannedItemCountText(std::int64_t count, const KorvaneCopy& copy) {
    return copy.filledText("{0}개 항목 스캔", "{0} items scanned", count);
}

} // namespace korvane

#include "KorvaneUI/Copy/Catalog/CopyTranslation.h"
#include "KorvaneUI/Copy/Catalog/Placeholders.h"
#include "KorvaneUI/Copy/KorvaneCopy.h"

namespace korvane {

QString KorvaneCopy::reviewBasis(const QString& safety, const QString& category, const QString& location,
                                 const QString& size, const std::optional<QString>& appContext,
                                 const std::optional<QString>& developerGuidance) const {
    const auto piece = [this](const QString& english) { return translateCopy(english, language_); };
    const QString sentence =
        language_ == AppLanguage::korean
            ? fillPlaceholders(
                  u"검토 기준: 안전 등급 {0} · {1} · {2} · 위치 {3}. 선택한 항목만 휴지통으로 이동됩니다.",
                  {safety, category, size, location})
            : fillPlaceholders(u"{0} {1} {2} · {3} · {4} · {5} {6}. {7}",
                               {piece("Review basis:"), piece("Safety"), safety, category, size,
                                piece("location"), location,
                                piece("Only selected reviewed items move to Trash.")});

    const auto isPresent = [](const std::optional<QString>& value) {
        return value && !value->trimmed().isEmpty();
    };
    const auto note = reviewContextNote(isPresent(appContext), isPresent(developerGuidance));
    return note ? sentence + ' ' + *note : sentence;
}

std::optional<QString> KorvaneCopy::reviewContextNote(bool hasAppContext, bool hasDeveloperGuidance) const {
    if (hasAppContext && hasDeveloperGuidance) {
        return text("앱 컨텍스트와 개발자 안내를 함께 확인하세요",
                    "App context and developer guidance are included for review");
    }
    if (hasAppContext) {
        return text("앱 컨텍스트를 함께 확인하세요", "App context is included for review");
    }
    if (hasDeveloperGuidance) {
        return text("개발자 안내를 함께 확인하세요", "Developer guidance is included for review");
    }
    return std::nullopt;
}

QString KorvaneCopy::proofCardTitle() const {
    return text("정책 증명 카드", "Policy Proof Card");
}

QString KorvaneCopy::proofCardSummary(CleanupProofRecommendationState state) const {
    switch (state) {
    case CleanupProofRecommendationState::reviewReady:
        return text("현재 후보 정보와 정책상 검토 준비가 된 후보입니다. 실행 전에는 정책을 다시 검증합니다.",
                    "Current candidate policy checks are ready for review. Cleanup still revalidates policy "
                    "before acting.");
    case CleanupProofRecommendationState::manualReviewRequired:
        return text("현재 후보 정보와 정책상 정리 작업 전에 수동 검토가 필요합니다.",
                    "Current candidate policy checks require manual review before any cleanup action.");
    case CleanupProofRecommendationState::blockedByPolicy:
        return text("현재 후보 정보와 정책상 이 경로는 정리 검토에서 차단됩니다.",
                    "Current candidate policy checks block this path from cleanup review.");
    }
    Q_UNREACHABLE();
}

QString KorvaneCopy::proofCheckLine(const CleanupProofCheck& check) const {
    switch (check.kind) {
    case CleanupProofCheckKind::directNoTouchPath:
        return check.state == CleanupProofCheckState::blocked
                   ? text("보호 경로 정책이 이 후보를 차단함", "Blocked by protected-path policy")
                   : text("보호 경로 직접 일치 없음", "No direct protected-path match");
    case CleanupProofCheckKind::manualReviewPolicy:
        return check.state == CleanupProofCheckState::needsReview
                   ? text("수동 검토 정책: 검토 필요", "Manual-review policy requires review")
                   : text("수동 검토 정책 통과", "Manual-review policy passed");
    case CleanupProofCheckKind::cleanupTimeRevalidation:
        return text("실행 전 정책 재검증 필요", "Cleanup-time policy revalidation is required");
    }
    Q_UNREACHABLE();
}

QString KorvaneCopy::proofCardRevalidationNote() const {
    return text(
        "macOS 대시보드는 선택·검토한 항목을 휴지통 우선으로 정리하며, 이동 전 정책을 다시 검증합니다.",
        "This macOS dashboard uses Trash-first cleanup for selected reviewed items; Korvane revalidates "
        "policy again before moving anything.");
}

QString KorvaneCopy::candidateAccessibilityLabel(const QString& name, const QString& safety,
                                                 const QString& location, const QString& category,
                                                 const QString& size, const QString& reason,
                                                 const QString& action,
                                                 const std::optional<QString>& appContext,
                                                 const std::optional<QString>& developerGuidance) const {
    QStringList parts{
        filledText("정리할 항목 {0}.", "Cleanup candidate {0}.", name),
        filledText("안전 등급은 {0}입니다.", "Safety: {0}.", safety),
        filledText("크기는 {0}입니다.", "Size: {0}.", size),
        filledText("위치는 {0}입니다.", "Location: {0}.", location),
        filledText("분류는 {0}입니다.", "Category: {0}.", category),
    };
    if (appContext) {
        parts.append(filledText("앱 컨텍스트: {0}.", "App context: {0}.", *appContext));
    }
    // The guidance and the reason end with their own full stop, which the sentence around them has too.
    const auto unstopped = [](QString sentence) {
        while (sentence.endsWith(u'.') || sentence.endsWith(u'。'))
            sentence.chop(1);
        return sentence;
    };
    if (developerGuidance) {
        parts.append(filledText("개발자 정리 안내: {0}.", "Developer cleanup guidance: {0}.",
                                unstopped(*developerGuidance)));
    }
    parts.append(filledText("이유: {0}.", "Reason: {0}.", unstopped(reason)));
    parts.append(filledText("추천 조치: {0}", "Recommended action: {0}", action));
    // Japanese puts no blank between sentences.
    return parts.join(text(" ", " "));
}

} // namespace korvane

#include "Host/LocalizedText.h"
#include "KorvaneUI/Copy/KorvaneCopy.h"

namespace korvane {

QString KorvaneCopy::keeperReasonLabel(DuplicateKeeperRecommendationReason reason) const {
    switch (reason) {
    case DuplicateKeeperRecommendationReason::preferredLocation: return text("권장 위치", "preferred folder");
    case DuplicateKeeperRecommendationReason::olderModificationDate:
        return text("더 오래된 파일", "older copy");
    case DuplicateKeeperRecommendationReason::deterministicPathTieBreak:
        return text("경로 기준 선택", "stable path order");
    }
    Q_UNREACHABLE();
}

QString KorvaneCopy::keeperRecommendation(const DuplicateKeeperRecommendation& recommendation) const {
    std::vector<std::string> labels;
    labels.reserve(recommendation.reasons.size());
    for (const auto reason : recommendation.reasons) {
        labels.push_back(keeperReasonLabel(reason).toStdString());
    }
    return filledText("남겨 둘 이유: {0}", "Keeper recommendation: {0}",
                      QString::fromStdString(localizedListText(labels, locale())));
}

} // namespace korvane

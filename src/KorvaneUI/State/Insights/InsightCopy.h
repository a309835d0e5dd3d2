#pragma once

#include "CleanerCore/Insights/FileInsight.h"
#include "KorvaneUI/Copy/KorvaneCopy.h"
#include "KorvaneUI/State/Insights/DuplicateReview.h"
#include "KorvaneUI/State/Insights/MacInsightFileSection.h"

#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

// The texts of the insights pages and of their move to the Trash. Sizes come formatted, except in the
// confirmation message.
namespace korvane {

class MacInsightsViewModel;

// The confirmation of a move to the Trash; without a section, the general wording and nothing selected.
QString insightCleanConfirmationTitle(std::optional<MacInsightFileSection> section, const KorvaneCopy& copy);
QString insightCleanConfirmationButtonTitle(std::optional<MacInsightFileSection> section,
                                            const KorvaneCopy& copy);
QString insightCleanConfirmationMessage(std::optional<MacInsightFileSection> section,
                                        const MacInsightsViewModel& insights, const KorvaneCopy& copy);
/// The parts that are given and not blank, as a list in the language.
QString insightFileAccessibilityLabel(const std::vector<std::optional<QString>>& parts,
                                      const KorvaneCopy& copy);

QString insightSectionTitle(MacInsightFileSection section, const KorvaneCopy& copy);
QString insightEmptyStateMessage(MacInsightFileSection section, const KorvaneCopy& copy);
QString insightSectionExplanation(MacInsightFileSection section, const KorvaneCopy& copy);
QStringList insightReviewSteps(const KorvaneCopy& copy);

/// Ages are counted to the scan, not to now.
QString insightFileDetailText(const FileInsight& file,
                              const std::optional<DuplicateKeeperRecommendation>& keeperRecommendation,
                              Date referenceDate, const KorvaneCopy& copy);
QString modifiedAgeText(const QString& label, std::optional<Date> lastModified, Date referenceDate,
                        const KorvaneCopy& copy);
QString relativeAgeText(Date from, Date to, const KorvaneCopy& copy);

QString duplicateSummaryText(std::int64_t groups, std::int64_t files, const KorvaneCopy& copy);
QString duplicateGroupTitle(std::int64_t number, std::int64_t copies, const KorvaneCopy& copy);
QString duplicateExtraBytesText(const QString& total, const QString& selectable, const KorvaneCopy& copy);
QString duplicateHardLinkExclusionText(const QString& size, const KorvaneCopy& copy);
QString duplicateGroupSelectionText(std::int64_t selected, std::int64_t selectable, std::int64_t extras,
                                    DuplicateGroupSelectionState state, const KorvaneCopy& copy);
QString duplicateTrashCountText(std::int64_t count, const KorvaneCopy& copy);
QString duplicateCleanConfirmationMessage(std::int64_t count, const QString& size, const KorvaneCopy& copy);
QString scannedItemCountText(std::int64_t count, const KorvaneCopy& copy);

} // namespace korvane

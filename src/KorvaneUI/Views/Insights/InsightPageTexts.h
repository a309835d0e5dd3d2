#pragma once

#include "CleanerCore/Insights/FileInsight.h"
#include "KorvaneUI/Copy/KorvaneCopy.h"
#include "KorvaneUI/State/Insights/DuplicateReview.h"
#include "KorvaneUI/State/Insights/MacInsightFileSection.h"

#include <QString>
#include <QStringList>

#include <optional>

namespace korvane::insightpages {

QString sectionTitle(MacInsightFileSection section, const KorvaneCopy& copy);
QString emptyStateMessage(MacInsightFileSection section, const KorvaneCopy& copy);
QString emptyStateSymbol(MacInsightFileSection section);
QString sectionGuidance(MacInsightFileSection section, const KorvaneCopy& copy);
QStringList reviewSteps(const KorvaneCopy& copy);
QString heldBackItemsNote(qint64 count, const KorvaneCopy& copy);
/// The line under a file's path. Ages count back from the scan, not from now.
QString fileDetailText(const FileInsight& file, const std::optional<DuplicateKeeperRecommendation>& keeper,
                       Date referenceDate, const KorvaneCopy& copy);
QString relativeAgeText(Date modified, Date reference, const KorvaneCopy& copy);
/// The parts that are not blank, in the language's list style.
QString fileAccessibilityLabel(const std::vector<std::optional<QString>>& parts, const KorvaneCopy& copy);
/// Fixed words: English in every language but Korean.
QString safetyName(CleanupSafety safety, const KorvaneCopy& copy);

QString duplicateSummaryText(qint64 groups, qint64 files, const KorvaneCopy& copy);
QString duplicateGroupTitle(qint64 number, qint64 copies, const KorvaneCopy& copy);
QString duplicateExtraBytesText(const QString& total, const QString& selectable, const KorvaneCopy& copy);
QString duplicateHardLinkExclusionText(const QString& size, const KorvaneCopy& copy);
QString duplicateGroupSelectionText(qint64 selected, qint64 selectable, qint64 extras,
                                    DuplicateGroupSelectionState state, const KorvaneCopy& copy);
QString duplicateTrashCountText(qint64 count, const KorvaneCopy& copy);

QString cleanConfirmationTitle(std::optional<MacInsightFileSection> section, const KorvaneCopy& copy);
QString cleanConfirmationButtonTitle(std::optional<MacInsightFileSection> section, const KorvaneCopy& copy);
QString cleanConfirmationMessage(std::optional<MacInsightFileSection> section, qint64 count,
                                 std::int64_t bytes, const KorvaneCopy& copy);

} // namespace korvane::insightpages

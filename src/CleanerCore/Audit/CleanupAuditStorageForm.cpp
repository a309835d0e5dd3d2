#include "CleanerCore/Audit/CleanupAuditStorageForm.h"

#include "CleanerCore/Audit/CleanupAuditEntry.h"
#include "CleanerCore/Export/ReportExportRedaction.h"
#include "Host/Text.h"

#include <algorithm>
#include <iterator>

namespace korvane {
namespace {

bool isBoundary(char32_t scalar) {
    constexpr std::u32string_view delimiters = U"\"'`\u201C\u201D\u2018\u2019([{<,:;=";
    return isWhitespace(scalar) || delimiters.find(scalar) != std::u32string_view::npos;
}

bool isPathNameCharacter(char32_t scalar) {
    return isAlphanumeric(scalar) || scalar == U'.' || scalar == U'_' || scalar == U'-';
}

bool startsWithAbsolutePath(std::u32string_view text) {
    return text.size() > 1 && text[0] == U'/' && isPathNameCharacter(text[1]);
}

bool startsWithHomeRelativePath(std::u32string_view text) {
    if (!text.starts_with(U'~')) {
        return false;
    }
    text.remove_prefix(1);
    const auto afterUserName = std::find_if_not(text.begin(), text.end(), isPathNameCharacter);
    return afterUserName == text.begin() ? startsWithAbsolutePath(text)
                                         : afterUserName != text.end() && *afterUserName == U'/';
}

bool matchesAtBoundary(std::u32string_view text, bool (*matches)(std::u32string_view)) {
    for (std::size_t position = 0; position < text.size(); ++position) {
        if ((position == 0 || isBoundary(text[position - 1])) && matches(text.substr(position))) {
            return true;
        }
    }
    return false;
}

bool revealsPath(std::string_view reason) {
    const std::u32string scalars = unicodeScalars(reason);
    return lowercased(reason).find("file://") != std::string::npos || containsHomeRelativePath(scalars) ||
           containsAbsolutePath(scalars);
}

} // namespace

bool containsHomeRelativePath(std::u32string_view scalars) {
    return matchesAtBoundary(scalars, startsWithHomeRelativePath);
}

bool containsAbsolutePath(std::u32string_view scalars) {
    return matchesAtBoundary(scalars, startsWithAbsolutePath);
}

CleanupAuditEntry CleanupAuditEntry::sanitizedForStorage() const {
    ReportExportRedactionMemo memo;
    return sanitizedForStorage(memo);
}

CleanupAuditEntry CleanupAuditEntry::sanitizedForStorage(ReportExportRedactionMemo& memo) const {
    CleanupAuditEntry stored = *this;
    stored.samplePaths.clear();
    for (std::string& reason : stored.failureReasons) {
        reason = revealsPath(reason) ? textRedactionToken(reason, "audit-failure-reason", memo)
                                     : displayText(reason);
    }
    stored.cleanedItems = storableCleanedItems();
    return make(std::move(stored));
}

std::vector<CleanedItem> CleanupAuditEntry::storableCleanedItems() const {
    std::vector<CleanedItem> items;
    if (operation == CleanupAuditOperation::clean && mode != CleaningMode::deletePermanently) {
        std::ranges::copy_if(cleanedItems, std::back_inserter(items), &CleanedItem::wasMovedToTrash);
    }
    return items;
}

} // namespace korvane

#include "CleanerCore/Audit/CleanupAuditLogCoding.h"

#include "Host/JsonCoding.h"

#include <algorithm>

// The library parses and frees a document without recursion, but copies, compares and prints it with. A
// file can nest to any depth, so none of those three is ever done to what was parsed.
namespace korvane {
namespace {

class DiscardedJSONBudget {
public:
    /// Charges for a value and all that it holds; nulls are free. False when that is too much or too deep.
    bool consume(const Json& value, int depth) {
        if (value.is_null()) {
            return true;
        }
        if (depth > maximumDepth || remainingValues_ == 0) {
            return false;
        }
        --remainingValues_;
        return !value.is_structured() || std::all_of(value.begin(), value.end(), [&](const Json& child) {
            return consume(child, depth + 1);
        });
    }

private:
    static constexpr int maximumDepth = 64;
    int remainingValues_ = 10'000;
};

std::optional<CleanupAuditEntry> decodeEntry(const Json& element) {
    // Nulls are outside the budget, so they must not cost an exception each.
    if (!element.is_object()) {
        return std::nullopt;
    }
    try {
        return decode<CleanupAuditEntry>(element);
    } catch (const DecodingError&) {
        return std::nullopt;
    }
}

// Whether every element and every member but a null one has its place in `kept`. Goes no deeper than `kept`.
bool isCovered(const Json& read, const Json& kept) {
    if (read.is_array()) {
        return kept.is_array() && std::equal(read.begin(), read.end(), kept.begin(), kept.end(), isCovered);
    }
    if (!read.is_object()) {
        return !kept.is_structured();
    }
    for (const auto& [key, value] : read.items()) {
        if (!value.is_null() && !(kept.contains(key) && isCovered(value, kept[key]))) {
            return false;
        }
    }
    return true;
}

std::size_t memberCountOfDocument(const Json& document) {
    std::size_t count = 0;
    for (std::vector<const Json*> pending{&document}; !pending.empty();) {
        const Json& value = *pending.back();
        pending.pop_back();
        count += value.is_object() ? value.size() : 0;
        for (const Json& child : value) {
            if (child.is_structured()) {
                pending.push_back(&child);
            }
        }
    }
    return count;
}

// In well-formed JSON, one for each colon outside the strings.
std::size_t memberCountOfText(std::string_view text) {
    std::size_t count = 0;
    bool isInString = false;
    for (std::size_t position = 0; position < text.size(); ++position) {
        switch (text[position]) {
        case '\\': ++position; break;
        case '"': isInString = !isInString; break;
        case ':': count += isInString ? 0 : 1; break;
        default: break;
        }
    }
    return count;
}

} // namespace

std::optional<LossyCleanupAuditEntryList> decodeAuditEntries(std::string_view bytes) {
    // The parser would take a NUL for the end, and never see the rest.
    if (bytes.find('\0') != std::string_view::npos) {
        return std::nullopt;
    }
    const Json document = Json::parse(bytes, nullptr, /*allow_exceptions=*/false);
    if (!document.is_array()) {
        return std::nullopt;
    }

    LossyCleanupAuditEntryList list;
    DiscardedJSONBudget budget;
    for (const Json& element : document) {
        if (auto entry = decodeEntry(element)) {
            list.entries.push_back(std::move(*entry));
        } else if (!budget.consume(element, 1)) {
            return std::nullopt;
        }
    }
    if (list.entries.empty() && !document.empty()) {
        return std::nullopt;
    }
    // The counts differ when the parser dropped a member for a later one of the same name.
    list.didDropAnything = !isCovered(document, Json(list.entries)) ||
                           memberCountOfDocument(document) != memberCountOfText(bytes);
    return list;
}

EncodedCleanupAuditEntries encodeAuditEntries(const std::vector<CleanupAuditEntry>& entries,
                                              std::size_t maximumBytes) {
    constexpr std::string_view closing = "\n]";
    EncodedCleanupAuditEntries encoded;
    for (const CleanupAuditEntry& entry : entries) {
        // An array of one gives the entry its indentation. Its opening bracket then serves, or turns into
        // the comma.
        std::string text = Json::array({Json(entry)}).dump(2, ' ', false, Json::error_handler_t::replace);
        if (encoded.bytes.size() + text.size() > maximumBytes) {
            break;
        }
        text.front() = encoded.entryCount == 0 ? '[' : ',';
        encoded.bytes.append(text, 0, text.size() - closing.size());
        ++encoded.entryCount;
    }
    encoded.bytes += encoded.entryCount == 0 ? "[]" : closing;
    return encoded;
}

} // namespace korvane

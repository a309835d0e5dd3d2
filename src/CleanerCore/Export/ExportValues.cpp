#include "CleanerCore/Export/ExportValues.h"

namespace korvane {

std::string ExportValues::path(const std::string& value, std::string_view label) {
    return isFull() ? value : pathRedactionToken(value, label, memo_);
}

std::string ExportValues::name(const std::string& value, std::string_view label) {
    return isFull() ? value : nameRedactionToken(value, label, memo_);
}

std::string ExportValues::id(const std::string& value, std::string_view label) {
    return isFull() ? value : idRedactionToken(value, label, memo_);
}

std::string ExportValues::text(const std::string& value, std::string_view label) {
    return isFull() ? value : textRedactionToken(value, label, memo_);
}

std::vector<std::string> ExportValues::paths(std::vector<std::string> values, std::string_view label) {
    for (std::string& value : values) {
        value = path(value, label);
    }
    return values;
}

std::vector<std::string> ExportValues::texts(std::vector<std::string> values, std::string_view label) {
    for (std::string& value : values) {
        value = text(value, label);
    }
    return values;
}

} // namespace korvane

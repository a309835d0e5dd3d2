#include "CleanerCore/Export/CSVWriter.h"

#include "Host/Text.h"

namespace korvane {
namespace {

bool isControl(char32_t scalar) {
    return scalar < 0x20 || (scalar >= 0x7F && scalar <= 0x9F);
}

// A spreadsheet may drop white space and control characters before it looks at a cell.
bool looksLikeFormula(std::string_view cell) {
    for (const char32_t scalar : unicodeScalars(cell)) {
        if (!isWhitespace(scalar) && !isControl(scalar)) {
            return scalar == U'=' || scalar == U'+' || scalar == U'-' || scalar == U'@';
        }
    }
    return false;
}

void appendCell(std::string& data, std::string_view cell) {
    if (cell.find_first_of(",\"\n\r") == std::string_view::npos) {
        data += cell;
        return;
    }
    data += '"';
    for (const char byte : cell) {
        data.append(byte == '"' ? 2 : 1, byte);
    }
    data += '"';
}

} // namespace

std::string csvData(const std::vector<CSVRow>& rows) {
    std::string data;
    for (const CSVRow& row : rows) {
        for (const std::string& cell : row) {
            data += &cell == &row.front() ? "" : ",";
            appendCell(data, formulaSafeCSVCell(displayText(cell)));
        }
        data += '\n';
    }
    return data;
}

std::string formulaSafeCSVCell(std::string_view cell) {
    return (looksLikeFormula(cell) ? "'" : "") + std::string(cell);
}

std::string joined(const std::vector<std::string>& values, std::string_view separator) {
    std::string text;
    for (const std::string& value : values) {
        text += &value == &values.front() ? "" : separator;
        text += value;
    }
    return text;
}

} // namespace korvane

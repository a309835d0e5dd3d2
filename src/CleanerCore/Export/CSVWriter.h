#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace korvane {

using CSVRow = std::vector<std::string>;

/// The file's bytes: valid UTF-8 whatever the cells hold, with no cell that a spreadsheet would run.
std::string csvData(const std::vector<CSVRow>& rows);

/// With an apostrophe in front if a spreadsheet would take the cell for a formula.
std::string formulaSafeCSVCell(std::string_view cell);

inline std::string booleanCell(bool value) {
    return value ? "true" : "false";
}

/// A separator inside a value is not escaped.
std::string joined(const std::vector<std::string>& values, std::string_view separator);

} // namespace korvane

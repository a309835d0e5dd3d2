#include "CleanerCore/Export/JSONWriter.h"

#include "Host/JsonCoding.h"
#include "Host/Text.h"

#include <cmath>
#include <stdexcept>

namespace korvane {
namespace {

// The library would throw on a file name that is not UTF-8, and quietly write null for infinity.
void makeWritable(Json& value) {
    if (value.is_structured()) {
        for (Json& element : value) {
            makeWritable(element);
        }
    } else if (value.is_string()) {
        auto& text = value.get_ref<std::string&>();
        text = displayText(text);
    } else if (value.is_number_float() && !std::isfinite(value.get<double>())) {
        throw std::domain_error("A number that is not finite cannot be written as JSON");
    }
}

} // namespace

std::string jsonData(Json document) {
    makeWritable(document);
    std::string data;
    // Outside its strings JSON has no slash.
    for (const char byte : document.dump(2)) {
        if (byte == '/') {
            data += '\\';
        }
        data += byte;
    }
    return data;
}

} // namespace korvane

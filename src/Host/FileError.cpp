#include "Host/FileError.h"

#include <cstring>
#include <utility>

namespace korvane {
namespace {

// Unlike strerror, this is never translated.
std::string_view englishReason(int errorNumber) {
    const char* reason = strerrordesc_np(errorNumber);
    return reason ? reason : "Unknown error";
}

} // namespace

FileError::FileError(int errorNumber, FileURL url)
    : FileError(errorNumber, englishReason(errorNumber), std::move(url)) {}

FileError::FileError(int errorNumber, std::string_view reason, FileURL url)
    : std::runtime_error(std::string(reason) + ": " + url.text()), errorNumber_(errorNumber),
      url_(std::move(url)) {}

} // namespace korvane

#pragma once

#include "Host/FileURL.h"

#include <stdexcept>
#include <system_error>

namespace korvane {

/// A failed file operation. Its text is `reason: /path`, in English whatever the locale.
class FileError : public std::runtime_error {
public:
    FileError(int errorNumber, FileURL url);
    FileError(int errorNumber, std::string_view reason, FileURL url);

    bool is(std::errc condition) const { return errorNumber_ == static_cast<int>(condition); }
    int errorNumber() const { return errorNumber_; }
    const FileURL& url() const { return url_; }

private:
    int errorNumber_;
    FileURL url_;
};

} // namespace korvane

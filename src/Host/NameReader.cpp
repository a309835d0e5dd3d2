#include "Host/NameReader.h"

#include "Host/Text.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstring>
#include <utility>

#include <dirent.h>

namespace korvane {

std::string_view NameReader::next(int descriptor) {
    while (position_ == names_.size()) {
        if (isAtEnd_) {
            return {};
        }
        names_.clear();
        position_ = 0;
        readMore(descriptor);
    }
    const std::string_view name(names_.data() + position_);
    position_ += name.size() + 1;
    return name;
}

void NameReader::readAhead(int descriptor) {
    while (!isAtEnd_) {
        readMore(descriptor);
    }
}

void NameReader::sort(int descriptor) {
    readAhead(descriptor);
    const std::string unsorted = std::exchange(names_, {});
    auto names = split(unsorted, '\0');
    std::sort(names.begin(), names.end());
    names_.reserve(unsorted.size());
    for (const std::string_view name : names) {
        names_.append(name.data(), name.size() + 1);
    }
}

void NameReader::abandon(int errorNumber) {
    if (!isAtEnd_ || position_ < names_.size()) {
        errorNumber_ = errorNumber;
    }
    position_ = names_.size();
    isAtEnd_ = true;
}

void NameReader::readMore(int descriptor) {
    std::array<char, 32768> buffer;
    const auto length = getdents64(descriptor, buffer.data(), buffer.size());
    if (length <= 0) {
        if (length == 0 || errno != EINTR) {
            errorNumber_ = length == 0 ? 0 : errno;
            isAtEnd_ = true;
        }
        return;
    }
    for (const char* record = buffer.data(); record < buffer.data() + length;) {
        const std::string_view name(record + offsetof(dirent64, d_name));
        if (name != "." && name != "..") {
            names_.append(name.data(), name.size() + 1);
        }
        decltype(dirent64::d_reclen) recordLength = 0;
        std::memcpy(&recordLength, record + offsetof(dirent64, d_reclen), sizeof recordLength);
        record += recordLength;
    }
}

} // namespace korvane

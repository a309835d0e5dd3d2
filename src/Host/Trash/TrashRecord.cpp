#include "Host/Trash/TrashRecord.h"

#include "Host/Files.h"
#include "Host/Uuid.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <climits>
#include <cmath>
#include <ctime>

#include <fcntl.h>
#include <unistd.h>

namespace korvane::TrashRecord {
namespace {

constexpr std::string_view suffix = ".trashinfo";

std::string localTimeText(Date date) {
    const auto seconds = static_cast<std::time_t>(std::floor(date.unixSeconds()));
    std::tm parts{};
    localtime_r(&seconds, &parts);
    std::array<char, 32> text{};
    return {text.data(), std::strftime(text.data(), text.size(), "%Y-%m-%dT%H:%M:%S", &parts)};
}

std::size_t longestName(const Directory& info) {
    constexpr long shortestLimit = 64;
    const long limit = fpathconf(info.descriptor(), _PC_NAME_MAX);
    return (limit < shortestLimit ? NAME_MAX : std::min<long>(limit, NAME_MAX)) - suffix.size();
}

// Cuts between two characters, so that a name that was UTF-8 stays so.
std::string shortened(const std::string& name, std::size_t length) {
    constexpr std::size_t longestTail = 3;
    for (std::size_t step = 0; step < longestTail && length < name.size() && (name[length] & 0xC0) == 0x80;
         ++step) {
        --length;
    }
    return name.substr(0, length);
}

// Counting up would make each of many items of one name try all the names before it.
std::string nameWithRandomTag(const std::string& name, std::size_t length) {
    constexpr std::size_t longestExtension = 16;
    std::string ending = '.' + Uuid::random().uuidString().substr(0, 8);
    std::string stem = name;
    if (const auto extension = pathExtension(name);
        !extension.empty() && extension.size() <= longestExtension) {
        ending += '.' + std::string(extension);
        stem.resize(name.size() - extension.size() - 1);
    }
    return shortened(stem, length - ending.size()) + ending;
}

// False when the name is taken.
bool claim(const TrashFolder& trash, const std::string& name, std::string_view text) {
    if (FileStatus::at(trash.files.descriptor(), name.c_str())) {
        return false;
    }
    const std::string recordName = name + std::string(suffix);
    const FileDescriptor record(
        openat(trash.info.descriptor(), recordName.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600));
    if (record && writeAll(record.get(), text)) {
        return true;
    }
    const int error = errno;
    if (record) {
        remove(trash.info, name);
    } else if (error == EEXIST) {
        return false;
    }
    throw FileError(error, trash.info.url().appending(recordName));
}

} // namespace

std::string create(const TrashFolder& trash, const FileURL& original, Date deletionDate) {
    const std::string text = "[Trash Info]\nPath=" +
                             percentEncoded(trash.top ? original.relativePath(*trash.top) : original.path()) +
                             "\nDeletionDate=" + localTimeText(deletionDate) + '\n';
    const std::size_t length = longestName(trash.info);
    const std::string ownName = original.lastPathComponent();

    constexpr int attempts = 32;
    for (int attempt = 0; attempt < attempts; ++attempt) {
        std::string name =
            attempt == 0 && ownName.size() <= length ? ownName : nameWithRandomTag(ownName, length);
        if (claim(trash, name, text)) {
            return name;
        }
    }
    throw FileError(EEXIST, trash.files.url().appending(ownName));
}

void remove(const Directory& info, const std::string& name) {
    unlinkat(info.descriptor(), (name + std::string(suffix)).c_str(), 0);
}

} // namespace korvane::TrashRecord

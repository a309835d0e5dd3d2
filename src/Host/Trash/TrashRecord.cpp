#include "Host/Trash/TrashRecord.h"

#include "Host/Files.h"
#include "Host/Text.h"
#include "Host/Uuid.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <climits>
#include <cmath>
#include <ctime>
#include <span>

#include <fcntl.h>
#include <unistd.h>

namespace korvane::TrashRecord {
namespace {

constexpr std::string_view suffix = ".trashinfo";
constexpr std::string_view header = "[Trash Info]";
constexpr std::string_view pathKey = "Path=";
constexpr std::string_view dateKey = "DeletionDate=";
constexpr const char* dateFormat = "%Y-%m-%dT%H:%M:%S";
// A record holds one path, which the system keeps far below this.
constexpr std::size_t longestRecord = 64 * 1024;

std::string localTimeText(Date date) {
    const auto seconds = static_cast<std::time_t>(std::floor(date.unixSeconds()));
    std::tm parts{};
    localtime_r(&seconds, &parts);
    std::array<char, 32> text{};
    return {text.data(), std::strftime(text.data(), text.size(), dateFormat, &parts)};
}

// The local time as `localTimeText` writes it. In the hour that the end of summer time repeats, it may be
// either of the two instants.
std::optional<Date> localTimeDate(const std::string& text) {
    std::tm parts{};
    if (!strptime(text.c_str(), dateFormat, &parts)) {
        return std::nullopt;
    }
    parts.tm_isdst = -1;
    errno = 0;
    const std::time_t seconds = std::mktime(&parts);
    if (seconds == -1 && errno != 0) {
        return std::nullopt;
    }
    return Date::fromUnixSeconds(static_cast<double>(seconds));
}

// A path without a leading slash counts from `top`.
std::optional<FileURL> pathOf(std::string_view value, const FileURL& top) {
    const auto path = percentDecoded(value);
    if (!path || path->empty() || path->find('\0') != std::string::npos) {
        return std::nullopt;
    }
    return path->starts_with('/') ? FileURL(*path) : top.appending(*path);
}

std::optional<Entry> entryOf(std::string name, std::string_view text, const FileURL& top, Date recorded) {
    const auto lines = split(text, '\n');
    if (lines.empty() || trimmed(lines.front()) != header) {
        return std::nullopt;
    }
    std::optional<FileURL> original;
    std::optional<Date> deletionDate;
    for (const std::string_view line : std::span(lines).subspan(1)) {
        if (line.starts_with('[')) {
            break;
        }
        if (!original && line.starts_with(pathKey)) {
            original = pathOf(trimmed(line.substr(pathKey.size())), top);
        } else if (!deletionDate && line.starts_with(dateKey)) {
            deletionDate = localTimeDate(std::string(trimmed(line.substr(dateKey.size()))));
        }
    }
    if (!original || !deletionDate) {
        return std::nullopt;
    }
    return Entry{std::move(name), std::move(*original), *deletionDate, recorded};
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
    // The folder is what refused or is full; the name was only just made up.
    throw FileError(error, trash.info.url());
}

// The `info` folder beside a `files` folder.
struct RecordsOf {
    explicit RecordsOf(const FileURL& filesFolder)
        : info(Directory::open(filesFolder.parent()).openChild(TrashFolder::infoName)),
          // A Trash on another volume is `.Trash-<uid>`, or `<uid>` in `.Trash`, at the top of that volume.
          top(filesFolder.parent().parent().lastPathComponent() == ".Trash"
                  ? filesFolder.parent().parent().parent()
                  : filesFolder.parent().parent()) {}

    std::optional<Entry> read(const std::string& name) const {
        try {
            const std::string recordName = name + std::string(suffix);
            const auto status = FileStatus::at(info.descriptor(), recordName.c_str());
            if (!status) {
                return std::nullopt;
            }
            return entryOf(name, readFile(info.url().appending(recordName), longestRecord), top,
                           status->modified.date());
        } catch (const FileError&) {
            return std::nullopt;
        }
    }

    Directory info;
    FileURL top;
};

} // namespace

std::string create(const TrashFolder& trash, const FileURL& original, Date deletionDate,
                   const std::function<void(const std::string&)>& naming) {
    const std::string text = "[Trash Info]\nPath=" +
                             percentEncoded(trash.top ? original.relativePath(*trash.top) : original.path()) +
                             "\nDeletionDate=" + localTimeText(deletionDate) + '\n';
    const std::size_t length = longestName(trash.info);
    const std::string ownName = original.lastPathComponent();

    constexpr int attempts = 32;
    for (int attempt = 0; attempt < attempts; ++attempt) {
        std::string name =
            attempt == 0 && ownName.size() <= length ? ownName : nameWithRandomTag(ownName, length);
        if (naming) {
            naming(name);
        }
        if (claim(trash, name, text)) {
            return name;
        }
    }
    throw FileError(EEXIST, trash.files.url().appending(ownName));
}

void remove(const Directory& info, const std::string& name) {
    unlinkat(info.descriptor(), (name + std::string(suffix)).c_str(), 0);
}

std::vector<Entry> list(const FileURL& filesFolder) {
    const RecordsOf trash(filesFolder);
    std::vector<Entry> entries;
    for (const std::string& recordName : trash.info.list().names) {
        if (recordName.size() > suffix.size() && recordName.ends_with(suffix)) {
            if (auto entry = trash.read(recordName.substr(0, recordName.size() - suffix.size()))) {
                entries.push_back(std::move(*entry));
            }
        }
    }
    return entries;
}

void forgetUnwritten(const FileURL& filesFolder, Date since) {
    const RecordsOf trash(filesFolder);
    const Directory files = Directory::open(filesFolder);
    for (const std::string& recordName : trash.info.list().names) {
        if (recordName.size() <= suffix.size() || !recordName.ends_with(suffix)) {
            continue;
        }
        const auto record = FileStatus::at(trash.info.descriptor(), recordName.c_str());
        const std::string name = recordName.substr(0, recordName.size() - suffix.size());
        if (record && record->kind == FileKind::regular && record->size == 0 &&
            record->modified.date() >= since && !FileStatus::at(files.descriptor(), name.c_str())) {
            remove(trash.info, name);
        }
    }
}

void forgetWithoutItem(const FileURL& filesFolder, const std::string& name) {
    const RecordsOf trash(filesFolder);
    if (!FileStatus::at(Directory::open(filesFolder).descriptor(), name.c_str())) {
        remove(trash.info, name);
    }
}

std::optional<Entry> read(const FileURL& filesFolder, const std::string& name) {
    return RecordsOf(filesFolder).read(name);
}

} // namespace korvane::TrashRecord

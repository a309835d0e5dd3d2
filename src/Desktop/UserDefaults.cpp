#include "Desktop/UserDefaults.h"

#include "Host/Files.h"
#include "Host/Links.h"
#include "Host/Text.h"

#include <array>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <limits>

// The file has one `key=value` a line. QSettings is not used: it gives no reason for a failed write, and
// after one damaged line it no longer reports the failure at all.
namespace korvane {
namespace {

std::string escaped(std::string_view value) {
    std::string text;
    for (const char byte : value) {
        if (byte == '\\' || byte == '\n') {
            text += '\\';
        }
        text += byte == '\n' ? 'n' : byte;
    }
    return text;
}

std::string unescaped(std::string_view text) {
    std::string value;
    for (std::size_t index = 0; index < text.size(); ++index) {
        const std::string_view pair = text.substr(index, 2);
        value += pair == "\\n" ? '\n' : text[index];
        index += pair == "\\n" || pair == "\\\\" ? 1 : 0;
    }
    return value;
}

} // namespace

FileURL UserDefaults::defaultFileURL(const HomeLayout& layout) {
    return layout.configFolder.appending("Korvane/Korvane.conf");
}

std::optional<std::string> UserDefaults::storedString(const FileURL& fileURL, std::string_view key) {
    std::optional<std::string> value;
    try {
        const std::string bytes =
            readFile(resolvingSymbolicLinks(fileURL), std::numeric_limits<std::size_t>::max());
        for (const std::string_view line : split(bytes, '\n')) {
            // The last line of a key counts, as when the whole file is read.
            if (const auto equals = line.find('=');
                equals != std::string_view::npos && line.substr(0, equals) == key) {
                value = unescaped(line.substr(equals + 1));
            }
        }
    } catch (const FileError&) {
        return std::nullopt;
    }
    return value;
}

UserDefaults::UserDefaults(std::optional<FileURL> fileURL, QObject* parent) : QObject(parent) {
    if (!fileURL) {
        return;
    }
    // People link their settings from a folder of dotfiles, and a write must not replace that link.
    fileURL_ = resolvingSymbolicLinks(*fileURL);
    try {
        const std::string bytes = readFile(*fileURL_, std::numeric_limits<std::size_t>::max());
        bool damaged = false;
        for (const std::string_view line : split(bytes, '\n')) {
            if (const auto equals = line.find('='); equals != std::string_view::npos) {
                values_[std::string(line.substr(0, equals))] = unescaped(line.substr(equals + 1));
            } else if (!line.empty() && line != "[General]") {
                damaged = true;
            }
        }
        // A line that is not a setting may still be the user's: the file as it was is kept beside it, now
        // or, if that fails, before the next write replaces it.
        if (damaged) {
            pendingBackup_ = bytes;
            try {
                writeBackup();
            } catch (const FileError&) {
                // Kept in memory; the next write makes the backup first, or fails.
            }
        }
    } catch (const FileError& error) {
        if (!error.is(std::errc::no_such_file_or_directory)) {
            setAsideUnreadableFile(error);
        }
    }
}

FileURL UserDefaults::backupFileURL() const {
    return fileURL_->parent().appending(fileURL_->lastPathComponent() + ".malformedBackup");
}

void UserDefaults::writeBackup() {
    if (pendingBackup_) {
        writeFileAtomically(backupFileURL(), *pendingBackup_, FileAccess::ownerOnly);
        pendingBackup_.reset();
    }
}

void UserDefaults::setAsideUnreadableFile(const FileError& error) {
    // Moved, not copied, since it cannot be read; the settings then start afresh beside it.
    if (std::rename(fileURL_->path().c_str(), backupFileURL().path().c_str()) != 0) {
        // Writing over a file that could not be read would lose every setting in it.
        readError_ = error;
    }
}

std::optional<std::string> UserDefaults::string(std::string_view key) const {
    const auto found = values_.find(key);
    return found == values_.end() ? std::nullopt : std::optional(found->second);
}

std::optional<double> UserDefaults::number(std::string_view key) const {
    const std::string text = string(key).value_or("");
    double number = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    const bool isNumber = error == std::errc() && end == text.data() + text.size() && std::isfinite(number);
    return isNumber ? std::optional(number) : std::nullopt;
}

void UserDefaults::apply(const std::vector<Change>& changes) {
    Values values = values_;
    std::vector<QString> changedKeys;
    for (const auto& [key, value] : changes) {
        if (value != string(key)) {
            changedKeys.push_back(QString::fromStdString(key));
        }
        if (value) {
            values[key] = *value;
        } else {
            values.erase(key);
        }
    }
    if (fileURL_ && !changedKeys.empty()) {
        write(*fileURL_, values);
    }
    values_ = std::move(values);
    for (const QString& key : changedKeys) {
        emit changed(key);
    }
}

void UserDefaults::set(std::string_view key, std::string_view value) {
    apply({{std::string(key), std::string(value)}});
}

void UserDefaults::setNumber(std::string_view key, double value) {
    std::array<char, 32> digits{};
    set(key, {digits.data(), std::to_chars(digits.begin(), digits.end(), value).ptr});
}

void UserDefaults::remove(std::string_view key) {
    apply({{std::string(key), std::nullopt}});
}

void UserDefaults::write(const FileURL& url, const Values& values) {
    if (readError_) {
        throw FileError(*readError_);
    }
    writeBackup();
    std::string bytes = "[General]\n";
    for (const auto& [key, value] : values) {
        bytes += key + '=' + escaped(value) + '\n';
    }
    createDirectories(url.parent(), FileAccess::ownerOnly);
    writeFileAtomically(url, bytes, FileAccess::ownerOnly);
}

} // namespace korvane

#pragma once

#include "Host/FileError.h"
#include "Host/HomeLayout.h"

#include <QObject>

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace korvane {

/// The settings: one text for each key. They are read once, and a change is on the disk before it is
/// announced. A file with lines that are no setting, or that cannot be read at all, is kept beside it as
/// `<name>.malformedBackup`.
class UserDefaults : public QObject {
    Q_OBJECT

public:
    struct Change {
        std::string key;
        /// None removes the key.
        std::optional<std::string> value;
    };

    static FileURL defaultFileURL(const HomeLayout& layout);

    /// Without a file, the settings last as long as this object.
    explicit UserDefaults(std::optional<FileURL> fileURL = std::nullopt, QObject* parent = nullptr);
    /// One setting, read from the file and nothing else done: for a launch that must leave the settings to
    /// the program that runs. None when it is missing or the file cannot be read.
    static std::optional<std::string> storedString(const FileURL& fileURL, std::string_view key);

    std::optional<std::string> string(std::string_view key) const;
    /// None unless the text is a finite number.
    std::optional<double> number(std::string_view key) const;

    // Each of these makes its whole change, or throws FileError and makes none.
    void apply(const std::vector<Change>& changes);
    void set(std::string_view key, std::string_view value);
    void setNumber(std::string_view key, double value);
    void remove(std::string_view key);

signals:
    void changed(const QString& key);

private:
    using Values = std::map<std::string, std::string, std::less<>>;

    void write(const FileURL& url, const Values& values);
    /// `Korvane.conf.malformedBackup` beside the file.
    FileURL backupFileURL() const;
    void writeBackup();
    void setAsideUnreadableFile(const FileError& error);

    std::optional<FileURL> fileURL_;
    Values values_;
    std::optional<FileError> readError_;
    /// The file as it was read, with lines that are no setting, until it is kept beside it.
    std::optional<std::string> pendingBackup_;
};

} // namespace korvane

#pragma once

#include "CleanerCore/Insights/MacStorageInsightScanner.h"
#include "Support/TemporaryHome.h"

#include <gmock/gmock.h>

#include <filesystem>

namespace korvane::testing {

/// Tells a test of each read of a file's content, just before it happens and on the thread that reads.
class WatchedFiles : public FileManager {
public:
    using Watcher = std::function<void(const FileURL& url, std::int64_t offset, std::size_t length)>;

    WatchedFiles(HomeLayout layout, Watcher watcher)
        : FileManager(std::move(layout)), watcher_(std::move(watcher)) {}

    std::unique_ptr<FileReader> openFile(const FileURL& url, const FileStatus& expected) const override {
        return std::make_unique<Reader>(url, expected, watcher_);
    }

private:
    class Reader : public FileReader {
    public:
        Reader(const FileURL& url, const FileStatus& expected, const Watcher& watcher)
            : FileReader(url, expected), url_(url), watcher_(watcher) {}

        void read(std::int64_t offset, std::span<char> buffer) const override {
            if (watcher_) {
                watcher_(url_, offset, buffer.size());
            }
            FileReader::read(offset, buffer);
        }

    private:
        FileURL url_;
        const Watcher& watcher_;
    };

    Watcher watcher_;
};

/// Scans a temporary home two days from now, when everything in it is old enough to be listed.
class InsightFixture : public ::testing::Test {
protected:
    using Paths = std::vector<std::string>;

    static constexpr std::size_t mebibyte = 1 << 20;

    MacStorageInsightReport scan(Executor* executor = nullptr) const {
        const WatchedFiles files(HomeLayout::make(home.url(), variables), beforeRead);
        return MacStorageInsightScanner(
                   files, configuration, executor, [this] { return now; },
                   [] { return SystemResourceSnapshot(); })
            .scan(stop.get_token());
    }

    void hardLink(std::string_view existing, std::string_view name) const {
        std::filesystem::create_directories(home.url(name).parent().path());
        std::filesystem::create_hard_link(home.url(existing).path(), home.url(name).path());
    }

    std::int64_t allocatedSize(std::string_view path) const {
        return FileManager(home.layout()).status(home.url(path)).value().allocatedSize;
    }

    /// Relative to the home.
    Paths paths(const auto& items) const {
        Paths result;
        for (const auto& item : items) {
            result.push_back(item.url.relativePath(home.url()));
        }
        return result;
    }

    std::vector<Paths> groups(const MacStorageInsightReport& report) const {
        std::vector<Paths> result;
        for (const DuplicateFileGroup& group : report.duplicateGroups) {
            result.push_back(paths(group.files));
        }
        return result;
    }

    /// Each as "path: reason", without the path that an error's text ends in.
    Paths skips(const MacStorageInsightReport& report) const {
        Paths result = paths(report.skippedItems);
        for (std::size_t index = 0; index < result.size(); ++index) {
            const std::string& reason = report.skippedItems[index].reason;
            result[index] += ": " + reason.substr(0, reason.find(": /"));
        }
        return result;
    }

    const TemporaryHome home;
    HomeLayout::Variables variables;
    MacStorageInsightScanner::Configuration configuration;
    Date now = Date::now() + 2 * day;
    std::stop_source stop;
    WatchedFiles::Watcher beforeRead;
};

} // namespace korvane::testing

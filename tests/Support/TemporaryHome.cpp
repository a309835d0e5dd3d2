#include "Support/TemporaryHome.h"

#include "Host/Date.h"
#include "Host/FileDescriptor.h"
#include "Host/FileError.h"
#include "Host/Files.h"
#include "Support/Programs.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <cmath>
#include <filesystem>
#include <thread>

#include <fcntl.h>
#include <sys/stat.h>

namespace korvane::testing {
namespace {

namespace fs = std::filesystem;

void check(bool succeeded, const FileURL& url) {
    if (!succeeded) {
        throw FileError(errno, url);
    }
}

void writeAt(int folder, const FileURL& url, const char* name, std::string_view content) {
    const FileDescriptor file(openat(folder, name, O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644));
    check(file && writeAll(file.get(), content), url);
}

} // namespace

TemporaryHome::TemporaryHome() {
    std::string pattern = fs::canonical(fs::temp_directory_path()) / "korvane-XXXXXX";
    check(mkdtemp(pattern.data()) != nullptr, FileURL(pattern));
    home_ = FileURL(pattern).appending("home");
    folder({});
}

TemporaryHome::~TemporaryHome() {
    // Unlike std::filesystem, these two manage a tree that is deeper than the longest path.
    const std::string top = home_.parent().path();
    if (runProgram({"rm", "-rf", "--one-file-system", top}).exitCode != 0) {
        runProgram({"chmod", "-R", "u+rwx", top});
        runProgram({"rm", "-rf", "--one-file-system", top});
    }
}

FileURL TemporaryHome::folder(std::string_view relativePath) const {
    fs::create_directories(url(relativePath).path());
    return url(relativePath);
}

FileURL TemporaryHome::write(std::string_view relativePath, std::string_view content) const {
    FileURL target = url(relativePath);
    fs::create_directories(target.parent().path());
    writeAt(AT_FDCWD, target, target.path().c_str(), content);
    return target;
}

FileURL TemporaryHome::file(std::string_view relativePath, std::size_t size) const {
    return write(relativePath, std::string(size, 'x'));
}

FileURL TemporaryHome::link(std::string_view relativePath, const FileURL& target) const {
    fs::create_directories(url(relativePath).parent().path());
    fs::create_symlink(target.path(), url(relativePath).path());
    return url(relativePath);
}

FileURL TemporaryHome::deepFolder(std::string_view relativePath, std::size_t depth) const {
    FileURL top = folder(relativePath);
    FileDescriptor current(open(top.path().c_str(), O_PATH | O_CLOEXEC));
    for (std::size_t level = 0; level < depth; ++level) {
        check(mkdirat(current.get(), "d", 0755) == 0, top);
        current = FileDescriptor(openat(current.get(), "d", O_PATH | O_CLOEXEC));
    }
    writeAt(current.get(), top, "leaf", std::string(4096, 'x'));
    return top;
}

void TemporaryHome::setModified(std::string_view relativePath, double unixSeconds) const {
    const double whole = std::floor(unixSeconds);
    const timespec time{static_cast<time_t>(whole), static_cast<long>((unixSeconds - whole) * 1e9)};
    const std::array times{time, time};
    const auto touch = [&](const fs::path& path) {
        check(utimensat(AT_FDCWD, path.c_str(), times.data(), AT_SYMLINK_NOFOLLOW) == 0,
              FileURL(path.native()));
    };
    const fs::path top = url(relativePath).path();
    touch(top);
    if (fs::is_directory(fs::symlink_status(top))) {
        // A folder that a test made unreadable is aged itself, though without root its contents cannot be.
        for (const auto& entry :
             fs::recursive_directory_iterator(top, fs::directory_options::skip_permission_denied)) {
            touch(entry.path());
        }
    }
}

void TemporaryHome::makeOld(std::string_view relativePath) const {
    setModified(relativePath, std::floor(Date::now().unixSeconds()) - 30 * day);
}

void TemporaryHome::awaitNextTick() const {
    const auto stamp = [this] { return fs::last_write_time(file("../tick", 1).path()); };
    for (const auto start = stamp(); stamp() == start;) {
        std::this_thread::yield();
    }
}

void TemporaryHome::remove(std::string_view relativePath) const {
    fs::remove_all(url(relativePath).path());
}

void TemporaryHome::rename(std::string_view from, std::string_view to) const {
    fs::rename(url(from).path(), url(to).path());
}

bool TemporaryHome::exists(std::string_view relativePath) const {
    return fs::exists(fs::symlink_status(url(relativePath).path()));
}

std::string TemporaryHome::read(std::string_view relativePath) const {
    return readFile(url(relativePath), std::string::npos);
}

std::vector<std::string> TemporaryHome::names(std::string_view relativePath) const {
    std::vector<std::string> result;
    std::error_code missing;
    for (const auto& entry : fs::directory_iterator(url(relativePath).path(), missing)) {
        result.push_back(entry.path().filename());
    }
    std::sort(result.begin(), result.end());
    return result;
}

} // namespace korvane::testing

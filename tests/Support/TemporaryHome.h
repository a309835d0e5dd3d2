#pragma once

#include "Host/FileURL.h"
#include "Host/HomeLayout.h"

#include <cstddef>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

namespace korvane {

inline void PrintTo(const FileURL& url, std::ostream* stream) {
    *stream << url.text();
}

} // namespace korvane

namespace korvane::testing {

inline constexpr double day = 86'400;

/// A real home folder of its own, removed with this object. Paths are relative to it; "../x" lies beside it.
class TemporaryHome {
public:
    TemporaryHome();
    TemporaryHome(const TemporaryHome&) = delete;
    ~TemporaryHome();

    FileURL url(std::string_view relativePath = {}) const { return home_.appending(relativePath); }
    HomeLayout layout() const { return HomeLayout::forHome(home_); }

    // These make any missing parent folders.
    FileURL folder(std::string_view relativePath) const;
    FileURL write(std::string_view relativePath, std::string_view content) const;
    FileURL file(std::string_view relativePath, std::size_t size = 4096) const;
    FileURL link(std::string_view relativePath, const FileURL& target) const;
    /// A chain of `depth` folders named "d", with a file of 4,096 bytes at its end.
    FileURL deepFolder(std::string_view relativePath, std::size_t depth) const;

    /// Sets the modification time of the item and of everything in it.
    void setModified(std::string_view relativePath, double unixSeconds) const;
    void makeOld(std::string_view relativePath = {}) const;
    /// File times move in ticks of some milliseconds. What is made after this call is born in a later one.
    void awaitNextTick() const;
    void remove(std::string_view relativePath) const;
    void rename(std::string_view from, std::string_view to) const;

    /// A dangling link exists.
    bool exists(std::string_view relativePath) const;
    std::string read(std::string_view relativePath) const;
    /// Sorted; empty for a missing folder.
    std::vector<std::string> names(std::string_view relativePath) const;

private:
    FileURL home_;
};

} // namespace korvane::testing

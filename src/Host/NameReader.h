#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace korvane {

/// Hands out the names in one open folder, a kernel buffer at a time, without "." and "..".
class NameReader {
public:
    /// Empty at the end. The name is followed by a NUL, and lasts until the next call.
    std::string_view next(int descriptor);

    /// Reads the rest now, so that the descriptor can be closed.
    void readAhead(int descriptor);

    /// Reads them all now, to hand them out in byte order. Call it before `next`.
    void sort(int descriptor);

    /// Ends the listing early. That is an error only if names were still to come.
    void abandon(int errorNumber);

    /// Why the listing ended early, or 0.
    int errorNumber() const { return errorNumber_; }

private:
    void readMore(int descriptor);

    std::string names_;
    std::size_t position_ = 0;
    bool isAtEnd_ = false;
    int errorNumber_ = 0;
};

} // namespace korvane

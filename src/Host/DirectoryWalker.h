#pragma once

#include "Host/Directory.h"
#include "Host/NameReader.h"

#include <cstddef>
#include <string_view>
#include <vector>

namespace korvane {

/// Walks a tree depth first, one step a call, however deep it is.
///
/// It works relative to open folders, reads each entry once, and builds a path only when asked. It enters
/// only the folders that it is told to, and never a link or a mount point.
class DirectoryWalker {
public:
    enum class Event {
        entry,
        /// An entry whose status could not be read; see `error()`.
        unreadableEntry,
        /// A folder that could not be listed, or not to its end; see `error()`.
        listingFailed,
        /// A folder that was entered is finished.
        leftFolder,
    };

    struct Step {
        Event event = Event::entry;
        /// Followed by a NUL. Empty when the listing of the top folder itself failed.
        std::string_view name;
        /// 1 for the top folder's own entries.
        std::size_t depth = 0;
        /// For `entry` only.
        FileStatus status;
    };

    enum class HiddenEntries { include, skip };
    /// Name order makes a walk that stops early repeatable, but holds all of a folder's names in memory.
    enum class Order { asListed, byName };

    /// Throws FileError when `top` cannot be listed.
    explicit DirectoryWalker(const Directory& top, HiddenEntries hiddenEntries = HiddenEntries::include,
                             Order order = Order::asListed);

    /// Null at the end. A step lasts until the next call.
    const Step* next();

    /// Makes the entries of the current step's folder come next. Does nothing for any other item.
    void descend();

    FileURL url() const;
    FileError error() const { return {errorNumber_, url()}; }

    /// For the host layer: the folder that holds the current step's item.
    int parentDescriptor() const { return levels_.back().descriptor.get(); }

private:
    struct Level {
        FileDescriptor descriptor;
        std::string name;
        FileStatus status;
        NameReader names;
        bool didReportError = false;
    };

    void push(Level level);
    const Step* enter();
    const Step* leave();
    const Step* fail(Event event, int errorNumber);

    FileURL topURL_;
    HiddenEntries hiddenEntries_;
    Order order_;
    std::vector<Level> levels_;
    Step step_;
    std::string finishedName_;
    int errorNumber_ = 0;
    bool shouldDescend_ = false;
};

} // namespace korvane

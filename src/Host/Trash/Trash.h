#pragma once

#include "Host/Date.h"
#include "Host/FileStatus.h"
#include "Host/HomeLayout.h"

#include <functional>
#include <string>

// The freedesktop.org Trash. Both functions throw FileError.
namespace korvane {

struct TrashedItem {
    FileURL url;
    /// Right after the move.
    FileStatus status;
};

/// Whenever the process stops, the item is in its place, or in the Trash with its record.
/// `naming` hears the name of each record before it is made, and may throw to stop there.
TrashedItem moveToTrash(const FileURL& url, const FileStatus& expected, const HomeLayout& layout,
                        const Clock& clock, const std::function<void(const std::string&)>& naming = {});

/// The record plays no part in where the item goes; it is only removed afterwards.
void restoreFromTrash(const FileURL& trashedURL, const FileURL& destination, const FileStatus& expected);

/// Removes what a restore that was cut short between the move and the removal of the record left: the
/// record of an item that is no longer at `trashedURL`, if the record names `destination`.
void forgetRestoredItem(const FileURL& trashedURL, const FileURL& destination);

} // namespace korvane

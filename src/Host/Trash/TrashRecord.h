#pragma once

#include "Host/Date.h"
#include "Host/Trash/TrashFolder.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

// The `.trashinfo` files from which file managers learn where an item came from.
namespace korvane::TrashRecord {

/// Writes the record of an item that is about to be moved, and gives the name that it has claimed:
/// one that is free in both `files` and `info`. Throws FileError, and then leaves no record.
/// `naming` hears each name before a record of it is made, and may throw to stop there.
std::string create(const TrashFolder& trash, const FileURL& original, Date deletionDate,
                   const std::function<void(const std::string&)>& naming = {});
/// Removes the record `name` beside `filesFolder` where that folder holds no item of the name, whatever is in
/// the record, even nothing.
void forgetWithoutItem(const FileURL& filesFolder, const std::string& name);

void remove(const Directory& info, const std::string& name);

/// What a record says of the item of its name in the `files` folder.
struct Entry {
    std::string name;
    FileURL original;
    /// Local time without a zone, as the format has it: the same record reads another instant elsewhere.
    Date deletionDate;
    /// When the record's own file was last written, which no zone shifts.
    Date recorded;
};

/// The records of the Trash that `filesFolder` belongs to, less those that cannot be read. Throws FileError
/// when there is no `info` folder beside it that can be listed.
std::vector<Entry> list(const FileURL& filesFolder);
/// Removes what a process killed between making a record and writing it left: an empty record, made at or
/// after `since`, whose item is not in `filesFolder`. Throws FileError as `list` does.
void forgetUnwritten(const FileURL& filesFolder, Date since);
/// The record of one name, if it can be read. Throws FileError as `list` does.
std::optional<Entry> read(const FileURL& filesFolder, const std::string& name);

} // namespace korvane::TrashRecord

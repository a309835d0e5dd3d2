#pragma once

#include "Host/Date.h"
#include "Host/Trash/TrashFolder.h"

#include <string>

// The `.trashinfo` files from which file managers learn where an item came from.
namespace korvane::TrashRecord {

/// Writes the record of an item that is about to be moved, and gives the name that it has claimed:
/// one that is free in both `files` and `info`. Throws FileError, and then leaves no record.
std::string create(const TrashFolder& trash, const FileURL& original, Date deletionDate);

void remove(const Directory& info, const std::string& name);

} // namespace korvane::TrashRecord

// Saved games (.SAV): the puzzle's record size, plain, one per puzzle, written whole.
#pragma once

#include <string>

namespace shell {

// Reads the named .SAV (plain) into `record`. False, with the record unchanged, when there is
// no such file, it cannot be read, or it is shorter than the record: a short saved game is
// ignored and the puzzle starts from its .PUZ.
bool ReadSavedRecord(const std::string& fileName, std::string& record);

// Writes the record as the whole named .SAV: to a temporary file that then replaces the old
// one, so a failed save leaves the previous save intact. True on success.
bool WriteSavedRecord(const std::string& fileName, const std::string& record);

// WriteSavedRecord, telling the player in a message box when the save failed.
bool SaveGame(const std::string& fileName, const std::string& record);

}  // namespace shell
